#include <gmock/gmock.h>

#include <cstddef>

#include "QelUtils/system/Modules.h"
#include "QelUtils/version/QelVersionControl.h"
#include "support/TempFolder.h"

namespace {

using namespace std::string_view_literals;

// The languages of Translated.rc, this program's own version resource, after its neutral one.
constexpr std::uint32_t kFirstLanguage = 0x0436;
constexpr std::uint32_t kLastLanguage = 0x0018;

template <class T>
std::string Bytes(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Utf16(std::wstring_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)};
}

/// A copy of this program's file with a changed version resource.
class ChangedProgram {
public:
    /// Overwrites the bytes that lie `offset` behind the start of `landmark` in the resource.
    ChangedProgram& Put(const std::string& landmark, int offset, const std::string& bytes) {
        const std::size_t position = image.find(landmark, resource);
        image.replace(position + offset, bytes.size(), bytes);
        return *this;
    }

    ChangedProgram& PutFixed(std::size_t offset, DWORD value) {
        return Put(Bytes<DWORD>(VS_FFI_SIGNATURE), static_cast<int>(offset), Bytes(value));
    }

    QelVersionControl Read() const { return QelVersionControl(folder.Write("changed.exe", image)); }

private:
    TempFolder folder;
    std::string image = FileContents(ModuleName(nullptr, true));
    // The key with its terminator and padding, then the signature: nothing else in the file looks like that.
    std::size_t resource = image.find(Utf16(L"VS_VERSION_INFO\0\0"sv) + Bytes<DWORD>(VS_FFI_SIGNATURE));
};

TEST(VersionControl, ReadsTheFixedInformation) {
    const QelVersionControl version(nullptr);
    EXPECT_EQ(version.GetFileName(), ModuleName(nullptr, true));
    EXPECT_EQ(version.GetFileVersionText(), "1.2.3.4");
    EXPECT_EQ(version.GetProductVersionText(), "65535.6.7.8");
    EXPECT_TRUE(version.IsDebug() && version.IsPreRelease() && version.IsSpecialBuild());
    EXPECT_FALSE(version.IsPatched() || version.IsPrivateBuild() || version.IsInfoInferred());
    EXPECT_EQ(version.GetFileSubtype(), 5u);
    EXPECT_EQ(version.GetFileFlagsText(), "debug info, pre-release, special build");
    EXPECT_EQ(version.GetFileOSText(), "Win32, NT");
    EXPECT_EQ(version.GetFileTypeText(), "device driver");
}

TEST(VersionControl, DescribesFlagsSystemsAndTypes) {
    const struct {
        DWORD flags, system, type;
        std::string flagsText, systemText, typeText;
    } cases[] = {
        {0, 0, 0, "", "Unknown", "unknown"},
        {0x1E, 0x10001, 2, "version data maybe incorrect, patched, pre-release, private build",
         "Win16 on DOS", "dynamic-link library"},
        {0x40, 0x30003, 6, "", "OS2 32 PM32", ""},
        {0x04, 0x50005, 7, "patched", "", "static-link library"},
    };
    for (const auto& c : cases) {
        const QelVersionControl version = ChangedProgram()
                                              .PutFixed(offsetof(VS_FIXEDFILEINFO, dwFileFlags), c.flags)
                                              .PutFixed(offsetof(VS_FIXEDFILEINFO, dwFileOS), c.system)
                                              .PutFixed(offsetof(VS_FIXEDFILEINFO, dwFileType), c.type)
                                              .Read();
        EXPECT_EQ(version.GetFileFlagsText(), c.flagsText);
        EXPECT_EQ(version.GetFileOSText(), c.systemText);
        EXPECT_EQ(version.GetFileTypeText(), c.typeText);
    }
}

TEST(VersionControl, ReadsOnlyTheStandardFieldsThatTheFlagsAllow) {
    const QelVersionControl version(nullptr);
    EXPECT_EQ(version.GetFileVersion(), "1, 2, 3, 4");
    EXPECT_EQ(version.GetLegalTradeMarks(), "marks");
    EXPECT_EQ(version.GetOriginalFileName(), "first.dll");
    EXPECT_EQ(version.GetSpecialBuild(), "special");
    for (const char* name : {"Comments", "CompanyName", "PrivateBuild", "Unusual", "fileversion"}) {
        EXPECT_EQ(version.GetValue(name), "") << name;
    }
}

TEST(VersionControl, TheFirstTranslationThatIsNotNeutralIsTheDefault) {
    const QelVersionControl version(nullptr);
    EXPECT_EQ(version.GetLanguage(), kFirstLanguage);
    EXPECT_EQ(version.GetCodePage(), 1252u);
    EXPECT_THAT(version.GetLanguageName(), testing::StartsWith("Afrikaans"));

    EXPECT_EQ(version.GetTranslationCount(), 3u);
    EXPECT_EQ(version.GetLanguageAt(1), kLastLanguage);
    EXPECT_EQ(version.GetLanguageAt(3), 0u);
    EXPECT_EQ(version.GetFileVersion(0), "neutral");
    EXPECT_EQ(version.GetFileVersion(kLastLanguage), "last");
    EXPECT_EQ(version.GetCodePage(kLastLanguage), 1250u);
    EXPECT_EQ(version.GetFileVersion(0x0407) + version.GetLanguageName(0x0407), "");
    EXPECT_EQ(version.GetCodePage(0x0407), 0u);
}

TEST(VersionControl, PrefersTheSystemLanguage) {
    const LANGID system = GetSystemDefaultLangID();
    const QelVersionControl version =
        ChangedProgram().Put(Bytes<DWORD>(MAKELONG(kLastLanguage, 1250)), 0, Bytes(system)).Read();
    EXPECT_EQ(version.GetLanguage(), system);
    EXPECT_EQ(version.GetCodePage(), 1250u);
}

TEST(VersionControl, WithoutTranslationsThereIsOnlyTheFixedInformation) {
    const QelVersionControl version = ChangedProgram().Put(Utf16(L"Translation"), 0, "X").Read();
    EXPECT_EQ(version.GetFileVersionText(), "1.2.3.4");
    EXPECT_EQ(version.GetTranslationCount(), 0u);
    EXPECT_EQ(version.GetFileVersion(), "");
}

TEST(VersionControl, StaysWithinTheLengthOfEachValue) {
    constexpr int kValueLength = -4;  // A value's length and type stand just before its key.
    const QelVersionControl version = ChangedProgram()
                                          .Put(Utf16(L"OriginalFilename"), kValueLength, Bytes<WORD>(5))
                                          .Put(Utf16(L"Translation"), kValueLength, Bytes<WORD>(11))
                                          .Read();
    EXPECT_EQ(version.GetTranslationCount(), 2u);
    EXPECT_EQ(version.GetOriginalFileName(), "first");
}

TEST(VersionControl, ACopyOutlivesTheNextLoad) {
    QelVersionControl version(nullptr);
    const QelVersionControl copy = version;
    EXPECT_TRUE(copy == version);

    version.LoadFile("missing.dll");
    EXPECT_EQ(version.GetFileName(), "missing.dll");
    EXPECT_EQ(version.GetFileVersion(), "");
    EXPECT_EQ(version.GetFileVersionText(), "0.0.0.0");
    EXPECT_EQ(version.GetFileFlags() + version.GetLanguage() + version.GetTranslationCount(), 0u);
    EXPECT_EQ(copy.GetFileVersion(), "1, 2, 3, 4");
    EXPECT_FALSE(copy.IsSameProduct(version));

    version.Load("");
    EXPECT_TRUE(copy == version);
    const QelVersionControl sameButElsewhere = ChangedProgram().Read();
    EXPECT_TRUE(copy != sameButElsewhere);
    EXPECT_TRUE(copy.IsSameProduct(sameButElsewhere));
}

}  // namespace
