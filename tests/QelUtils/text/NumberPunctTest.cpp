#include "QelUtils/text/NumberPunct.h"

#include <windows.h>

#include <array>
#include <stdexcept>
#include <thread>

#include "QelUtils/text/Fixtures.h"

namespace qelutils {
namespace {

using testing::_;
using testing::FieldsAre;

const auto kBuiltInPart = FieldsAre('.', ',', "3");
const auto kEmptyPart = FieldsAre('\0', '\0', "");

TEST(NumberPunct, HasBuiltInValuesForEachHalf) {
    EXPECT_THAT(*GetNumberPunct("C", true), FieldsAre(kBuiltInPart, kBuiltInPart, "true", "false", "", "-"));

    NumberPunct number;
    SetDefaultNumberPunct(number, 0);
    EXPECT_THAT(number, FieldsAre(kBuiltInPart, kEmptyPart, "true", "false", "", ""));
    NumberPunct money;
    SetDefaultNumberPunct(money, 1);
    EXPECT_THAT(money, FieldsAre(kEmptyPart, kBuiltInPart, "", "", "", "-"));
}

TEST(NumberPunct, ComesFromTheWindowsSettings) {
    const auto german = FieldsAre(',', '.', "3;0");
    EXPECT_THAT(*GetNumberPunct("DEU", true), FieldsAre(german, german, "true", "false", _, "-"));
}

TEST(NumberPunct, ThreadsShareOneRecordForAName) {
    std::array<const NumberPunct*, 4> records{};
    {
        std::vector<std::jthread> threads;
        for (const NumberPunct*& record : records) {
            threads.emplace_back([&record] { record = GetNumberPunct("ITA", false); });
        }
    }
    EXPECT_THAT(records, testing::Each(GetNumberPunct("ITA", false)));
}

TEST(NumberPunct, AnUnknownNameGivesTheUsersLanguage) {
    std::string language;
    EXPECT_EQ(DefaultLocaleLanguageName(language, true, /*iso639=*/true, true), "ro");
    EXPECT_EQ(DefaultLocaleLanguageName(language, true, /*iso639=*/false, true), "ROM");
    EXPECT_EQ(GetNumberPunct("Klingon_Kronos", true), GetNumberPunct("ROM", true));
    EXPECT_EQ(GetNumberPunct(nullptr, true), GetNumberPunct("ROM", true));
}

TEST(NumberPunct, OfAStandardLocaleGoesByItsName) {
    const NumberPunct* builtIn = GetNumberPunct("C", true);
    EXPECT_EQ(NumberPunctOf(&std::locale::classic(), "ignored"), builtIn);
    EXPECT_EQ(NumberPunctOf(nullptr, "C"), builtIn);
    EXPECT_EQ(NumberPunctOf(nullptr, nullptr), builtIn);
    EXPECT_THROW(NumberPunctOf(nullptr, "Klingon_Kronos"), std::runtime_error);
}

TEST(NumberPunct, SettingsAfterAFailedQueryKeepTheBuiltInValues) {
    // LocaleSettings.cpp gives Dutch a thousands separator of several characters.
    EXPECT_THAT([] { GetNumberPunct("NLD", true); }, Raises<QelExceptSys>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_THAT(*GetNumberPunct("NLD", false),
                FieldsAre(FieldsAre(',', ',', "3"), kBuiltInPart, "true", "false", "", "-"));
}

}  // namespace
}  // namespace qelutils
