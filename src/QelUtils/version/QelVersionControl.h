#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>

#include "QelUtils/version/QelVersionNumber.h"

/// What the version resource of a module file says. Nothing here reports an error: whatever is missing or
/// cannot be read gives empty texts and zeros.
///
/// The default translation is the one in the system's language, or else the first that is not neutral.
class QelVersionControl {
public:
    using LanguageId = std::uint32_t;
    using LanguageNames = std::map<LanguageId, std::string>;

    explicit QelVersionControl(HMODULE module) { LoadModule(module); }
    explicit QelVersionControl(const std::string& fileName) { LoadFile(fileName); }
    QelVersionControl(const QelVersionControl&) = default;
    QelVersionControl& operator=(const QelVersionControl&) = default;
    virtual ~QelVersionControl() = default;

    /// Each load replaces all that was read before. A null module means the host program.
    void LoadModule(HMODULE module);
    void LoadFile(const std::string& name);
    /// Like LoadFile, but the empty name means the host program.
    void Load(const std::string& name);
    /// Forgets all but the file name.
    void Clear() { contents = {}; }

    /// One of the standard fields below, by its exact name, in a given or in the default translation. The two
    /// build descriptions are read only when the file's flags announce them.
    virtual std::string GetValue(const std::string& name, LanguageId language) const;
    virtual std::string GetValue(const std::string& name) const;

    std::string GetCompanyName() const { return GetValue("CompanyName"); }
    std::string GetCompanyName(LanguageId language) const { return GetValue("CompanyName", language); }
    std::string GetFileDescription() const { return GetValue("FileDescription"); }
    std::string GetFileDescription(LanguageId language) const {
        return GetValue("FileDescription", language);
    }
    std::string GetFileVersion() const { return GetValue("FileVersion"); }
    std::string GetFileVersion(LanguageId language) const { return GetValue("FileVersion", language); }
    std::string GetInternalName() const { return GetValue("InternalName"); }
    std::string GetInternalName(LanguageId language) const { return GetValue("InternalName", language); }
    std::string GetLegalCopyright() const { return GetValue("LegalCopyright"); }
    std::string GetLegalCopyright(LanguageId language) const { return GetValue("LegalCopyright", language); }
    std::string GetLegalTradeMarks() const { return GetValue("LegalTradeMarks"); }
    std::string GetLegalTradeMarks(LanguageId language) const {
        return GetValue("LegalTradeMarks", language);
    }
    std::string GetOriginalFileName() const { return GetValue("OriginalFileName"); }
    std::string GetOriginalFileName(LanguageId language) const {
        return GetValue("OriginalFileName", language);
    }
    std::string GetProductName() const { return GetValue("ProductName"); }
    std::string GetProductName(LanguageId language) const { return GetValue("ProductName", language); }
    std::string GetProductVersion() const { return GetValue("ProductVersion"); }
    std::string GetProductVersion(LanguageId language) const { return GetValue("ProductVersion", language); }
    std::string GetComments() const { return GetValue("Comments"); }
    std::string GetComments(LanguageId language) const { return GetValue("Comments", language); }
    std::string GetPrivateBuild() const { return GetValue("PrivateBuild"); }
    std::string GetPrivateBuild(LanguageId language) const { return GetValue("PrivateBuild", language); }
    std::string GetSpecialBuild() const { return GetValue("SpecialBuild"); }
    std::string GetSpecialBuild(LanguageId language) const { return GetValue("SpecialBuild", language); }

    /// The versions of the fixed information, which need not agree with the fields of the same name.
    QelVersionNumber GetProductVersionNumber() const { return contents.productVersion; }
    QelVersionNumber GetFileVersionNumber() const { return contents.fileVersion; }
    std::string GetProductVersionText() const { return contents.productVersion.ToString(); }
    std::string GetFileVersionText() const { return contents.fileVersion.ToString(); }

    /// The name of the file last loaded.
    std::string GetFileName() const { return fileName; }

    /// Without an argument these describe the default translation.
    LanguageId GetLanguage() const { return contents.defaultLanguage; }
    std::uint32_t GetCodePage() const { return contents.defaultCodePage; }
    std::uint32_t GetCodePage(LanguageId language) const;
    std::string GetLanguageName() const { return GetLanguageName(GetLanguage()); }
    std::string GetLanguageName(LanguageId language) const;

    std::uint32_t GetTranslationCount() const { return contents.languageNames.size(); }
    const LanguageNames& GetLanguageNames() const { return contents.languageNames; }
    LanguageNames CopyLanguageNames() const { return contents.languageNames; }
    /// The language at a position in ascending order of identifiers; 0 beyond the last.
    LanguageId GetLanguageAt(std::uint32_t index) const;

    bool IsDebug() const { return contents.fileFlags & VS_FF_DEBUG; }
    bool IsPreRelease() const { return contents.fileFlags & VS_FF_PRERELEASE; }
    bool IsPatched() const { return contents.fileFlags & VS_FF_PATCHED; }
    bool IsPrivateBuild() const { return contents.fileFlags & VS_FF_PRIVATEBUILD; }
    bool IsInfoInferred() const { return contents.fileFlags & VS_FF_INFOINFERRED; }
    bool IsSpecialBuild() const { return contents.fileFlags & VS_FF_SPECIALBUILD; }

    std::uint32_t GetFileFlags() const { return contents.fileFlags; }
    std::uint32_t GetFileOS() const { return contents.fileOS; }
    std::uint32_t GetFileType() const { return contents.fileType; }
    std::uint32_t GetFileSubtype() const { return contents.fileSubtype; }

    /// English descriptions, such as "debug info, patched", "Win32, NT" and "dynamic-link library".
    std::string GetFileFlagsText() const;
    std::string GetFileOSText() const;
    std::string GetFileTypeText() const;

    /// Whether the file type, the original file name, the product name and the internal name agree.
    bool IsSameProduct(const QelVersionControl& other) const;
    /// Compares the file names and all that was read but the code pages of the other translations.
    bool operator==(const QelVersionControl& other) const;

private:
    class Block;

    struct Contents {
        std::map<LanguageId, std::map<std::string, std::string>> fields;
        LanguageNames languageNames;
        std::map<LanguageId, std::uint32_t> codePages;
        QelVersionNumber productVersion;
        QelVersionNumber fileVersion;
        std::uint32_t fileFlags = 0;
        std::uint32_t fileOS = 0;
        std::uint32_t fileType = 0;
        std::uint32_t fileSubtype = 0;
        LanguageId defaultLanguage = 0;
        std::uint32_t defaultCodePage = 0;
    };

    void ReadFixedInformation(const Block& block);
    void ReadTranslation(const Block& block, WORD language, WORD codePage);

    std::string fileName;
    LanguageId systemLanguage = GetSystemDefaultLangID();
    Contents contents;
};
