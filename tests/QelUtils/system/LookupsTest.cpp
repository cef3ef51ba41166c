#include <gmock/gmock.h>

#include "QelUtils/system/Locales.h"
#include "QelUtils/system/Modules.h"
#include "support/Errors.h"

namespace {

using namespace qelutils;

constexpr LCID kRomanian = 0x0418;

TEST(Modules, AreFoundByAddressAndByName) {
    const HMODULE kernel = ModuleHandleByName("kernel32.dll", true);
    EXPECT_THAT(ModuleNameByObject(kernel, true), testing::EndsWith("kernel32.dll"));
    EXPECT_EQ(ModuleHandleByObject(nullptr, true), ModuleHandleByName("", true));
    EXPECT_THAT(ModuleName(nullptr, true), testing::EndsWith("system_test.exe"));
}

TEST(Modules, ThatAreNotLoadedRaiseOnlyOnRequest) {
    const int onTheStack = 0;
    EXPECT_EQ(ModuleNameByObject(&onTheStack, false), "");
    EXPECT_EQ(ModuleHandleByName("absent.dll", false), nullptr);
    EXPECT_THAT([] { ModuleHandleByName("absent.dll", true); }, Raises<QelExceptSys>(ERROR_MOD_NOT_FOUND));
}

TEST(Locales, AreFoundByEachFormOfName) {
    EXPECT_EQ(FindLocaleId(nullptr), 0x400U);
    EXPECT_EQ(FindLocaleId("rom"), kRomanian);
    EXPECT_EQ(FindLocaleId("ROM"), kRomanian);
    EXPECT_EQ(PRIMARYLANGID(FindLocaleId("de")), LANG_GERMAN);
    EXPECT_EQ(FindLocaleId("romanian_Romania.1250"), kRomanian);
    EXPECT_EQ(FindLocaleId("_Romania"), kRomanian);
    for (const char* unmatchedOrAmbiguous : {"German", "Klingon_Romania", "qqq", "x", ""}) {
        EXPECT_EQ(FindLocaleId(unmatchedOrAmbiguous), 0U) << unmatchedOrAmbiguous;
    }
}

TEST(Locales, GiveTheirSettings) {
    char point = 0;
    std::uint32_t codePage = 0;
    EXPECT_EQ(GetLocaleInfoChar(kRomanian, LOCALE_SDECIMAL, &point, true), 0U);
    EXPECT_EQ(GetLocaleInfoNumber(kRomanian, LOCALE_IDEFAULTANSICODEPAGE, &codePage, true), 0U);
    EXPECT_EQ(point, ',');
    EXPECT_EQ(codePage, 1250U);
    EXPECT_EQ(GetLocaleLanguageName(kRomanian, true, true), "ro");

    constexpr LCID kNoLocale = 0x1234;
    EXPECT_EQ(GetLocaleLanguageName(kNoLocale, true, false), "");
    EXPECT_THAT([] { GetLocaleLanguageName(kNoLocale, true, true); },
                Raises<QelExceptSys>(ERROR_INVALID_PARAMETER));
}

}  // namespace
