#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

#include "QelUtils/errors/QelExcept.h"

/// Matches a function that raises an `Error` with this code:
///
///     EXPECT_THAT([&] { list.at(3); }, Raises(17));
template <class Error = QelExceptBase>
auto Raises(std::int32_t code) {
    return testing::Throws<Error>(testing::Property("code", &Error::GetErrorCode, code));
}

/// Matches a function that raises an `Error` with this code and these arguments.
template <class Error = QelExceptBaseArg>
auto RaisesWith(std::int32_t code, const std::vector<std::string>& args) {
    return testing::Throws<Error>(testing::AllOf(
        testing::Property("code", &Error::GetErrorCode, code),
        testing::Property("args", &Error::GetArgs, testing::Pointee(testing::ElementsAreArray(args)))));
}
