#pragma once

#include <gmock/gmock.h>

#include <cstdint>

#include "QelUtils/errors/QelExcept.h"

/// Matches a function that raises an `Error` with this code:
///
///     EXPECT_THAT([&] { list.at(3); }, Raises(17));
template <class Error = QelExceptBase>
auto Raises(std::int32_t code) {
    return testing::Throws<Error>(testing::Property("code", &Error::GetErrorCode, code));
}
