#include "QelUtils/errors/ResourceTexts.h"

#include <gmock/gmock.h>

#include <cerrno>

#include "QelUtils/errors/SystemTexts.h"
#include "support/AnsiText.h"
#include "support/Errors.h"

namespace {

using namespace qelutils;

constexpr std::uint32_t kMenuText = 100;
constexpr std::uint32_t kLongText = 101;
constexpr std::uint32_t kEmptyText = 102;
constexpr std::uint32_t kNoText = 5000;
constexpr HMODULE kHost = nullptr;

TEST(ResourceTexts, AreLoadedWholeWithOrWithoutAmpersands) {
    EXPECT_EQ(LoadResString(kMenuText, kHost, true, false, ""), "&Save && close&");
    EXPECT_EQ(LoadResString(kMenuText, kHost, true, true, ""), "Save & close");
    EXPECT_EQ(LoadResString(kLongText, kHost, true, true, "").size(), 300U);
}

TEST(ResourceTexts, AnEmptyEntryIsNoError) {
    std::string text = "kept";
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_EQ(LoadStringText(kEmptyText, kHost, &text, true), 0U);
    EXPECT_EQ(text, "kept");
}

TEST(ResourceTexts, FallBackOnTheHostProgramAndThenOnTheDefault) {
    const std::string module = "kernel32.dll";
    EXPECT_EQ(LoadResString(20008, "Missing object!", module, false, true, ""), Ansi(L"Obiectul  lipseşte!"));
    EXPECT_EQ(LoadResString(kNoText, "default", module, false, true, ""), "default");
    EXPECT_EQ(LoadResString(kNoText, kHost, false, true, ""), "");
    EXPECT_THAT(LoadResString(kNoText, "", kHost, false, true, ""), testing::EndsWith(" (1814)"));
    EXPECT_THAT([] { LoadResString(kNoText, kHost, true, true, ""); }, Raises<QelExceptSys>(1814));
}

TEST(ResourceTexts, ThatWereSetTakePrecedence) {
    SetResourceTexts("ENU", {{kMenuText, {{"ENU", "&Save"}, {"DEU", "&Speichern"}}}});
    EXPECT_EQ(LoadResString(kMenuText, "deu", true, true), "&Speichern");
    EXPECT_EQ(LoadResString(kMenuText, "FRA", true, true), "&Save");
    SetResourceTexts("", {});
    EXPECT_EQ(DefaultLanguageName().size(), 3U);
}

TEST(ResourceTexts, DescribeErrno) {
    int value = 0;
    errno = ENOENT;
    EXPECT_EQ(ErrnoText(&value), "Nu exista acest fisier in baza de date!");
    EXPECT_EQ(value, 2);
    EXPECT_EQ(ErrnoText(5), Ansi(L"Eroare necunoscută!"));
}

}  // namespace
