#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <locale>
#include <string>
#include <vector>

#include "support/Errors.h"

using Texts = std::vector<std::string>;

/// Matches a function that raises an error with this code and exactly these arguments.
inline auto RaisesWith(std::int32_t code, const Texts& args) {
    const auto argsOf = [](const QelExceptBaseArg& error) -> Texts { return *error.GetArgs(); };
    return testing::Throws<QelExceptBaseArg>(testing::AllOf(
        testing::Property("code", &QelExceptBaseArg::GetErrorCode, code), testing::ResultOf(argsOf, args)));
}

/// Gives the C run time a decimal comma and the letters of code page 1250 while it lives.
struct RomanianRunTime {
    RomanianRunTime() { EXPECT_NE(std::setlocale(LC_ALL, "Romanian"), nullptr); }
    ~RomanianRunTime() { std::setlocale(LC_ALL, "C"); }
};

/// A locale that shows when it is consulted: "x" is a digit, "#" is the capital of "a", and texts sort by
/// length. It has no name, so its punctuation is that of the user's language, Romanian in the tests, to which
/// LocaleSettings.cpp gives the decimal character "," for numbers and ";" for money.
inline std::locale OddLocale() {
    struct Classes : std::ctype<char> {
        Classes() : ctype(Table().data()) {}

        static const std::vector<mask>& Table() {
            static const std::vector<mask> kTable = [] {
                std::vector<mask> table(classic_table(), classic_table() + table_size);
                table['x'] = digit;
                return table;
            }();
            return kTable;
        }
        char do_toupper(char c) const override { return c == 'a' ? '#' : c; }
        char do_tolower(char c) const override { return c == '#' ? 'a' : c; }
        const char* do_toupper(char* first, const char* last) const override {
            std::replace(first, first + (last - first), 'a', '#');
            return last;
        }
        const char* do_tolower(char* first, const char* last) const override {
            std::replace(first, first + (last - first), '#', 'a');
            return last;
        }
    };
    struct ByLength : std::collate<char> {
        int do_compare(const char* a, const char* aEnd, const char* b, const char* bEnd) const override {
            return (aEnd - a) - (bEnd - b);
        }
    };
    return {std::locale(std::locale::classic(), new Classes), new ByLength};
}
