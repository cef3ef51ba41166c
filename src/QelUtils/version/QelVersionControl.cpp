#include "QelUtils/version/QelVersionControl.h"

#include <cstring>
#include <iterator>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "QelUtils/system/Modules.h"
#include "QelUtils/text/Format.h"

namespace {

struct StandardField {
    const char* name;
    std::uint32_t requiredFlags = 0;
};

constexpr StandardField kStandardFields[] = {
    {"CompanyName"},
    {"FileDescription"},
    {"FileVersion"},
    {"InternalName"},
    {"LegalCopyright"},
    {"LegalTradeMarks"},
    {"OriginalFileName"},
    {"ProductName"},
    {"ProductVersion"},
    {"Comments"},
    {"PrivateBuild", VS_FF_PRIVATEBUILD},
    {"SpecialBuild", VS_FF_SPECIALBUILD},
};

/// One piece of a description, which applies when the bits of `mask` have this `value`.
struct Phrase {
    std::uint32_t mask;
    std::uint32_t value;
    const char* separator;
    const char* text;
};

constexpr std::uint32_t kLowHalf = 0x0000FFFF;
constexpr std::uint32_t kHighHalf = 0xFFFF0000;
constexpr std::uint32_t kWhole = 0xFFFFFFFF;

constexpr Phrase Flag(std::uint32_t bit, const char* text) {
    return {bit, bit, ", ", text};
}

constexpr Phrase kFlagPhrases[] = {
    Flag(VS_FF_DEBUG, "debug info"),
    Flag(VS_FF_INFOINFERRED, "version data maybe incorrect"),
    Flag(VS_FF_PATCHED, "patched"),
    Flag(VS_FF_PRERELEASE, "pre-release"),
    Flag(VS_FF_PRIVATEBUILD, "private build"),
    Flag(VS_FF_SPECIALBUILD, "special build"),
};

constexpr Phrase kSystemPhrases[] = {
    {kLowHalf, VOS__WINDOWS32, " ", "Win32"}, {kLowHalf, VOS__WINDOWS16, " ", "Win16"},
    {kHighHalf, VOS_DOS, " ", "on DOS"},      {kHighHalf, VOS_NT, ", ", "NT"},
    {kHighHalf, VOS_OS216, ", ", "OS2 16"},   {kHighHalf, VOS_OS232, ", ", "OS2 32"},
    {kLowHalf, VOS__PM16, " ", "PM16"},       {kLowHalf, VOS__PM32, " ", "PM32"},
    {kWhole, VOS_UNKNOWN, " ", "Unknown"},
};

constexpr Phrase kTypePhrases[] = {
    {kWhole, VFT_UNKNOWN, "", "unknown"},
    {kWhole, VFT_APP, "", "application"},
    {kWhole, VFT_DLL, "", "dynamic-link library"},
    {kWhole, VFT_DRV, "", "device driver"},
    {kWhole, VFT_FONT, "", "font"},
    {kWhole, VFT_VXD, "", "virtual device"},
    {kWhole, VFT_STATIC_LIB, "", "static-link library"},
};

std::string Describe(std::uint32_t bits, std::span<const Phrase> phrases) {
    std::string description;
    for (const Phrase& phrase : phrases) {
        if ((bits & phrase.mask) == phrase.value) {
            description += description.empty() ? "" : phrase.separator;
            description += phrase.text;
        }
    }
    return description;
}

QelVersionNumber FromWords(DWORD mostSignificant, DWORD leastSignificant) {
    return {HIWORD(mostSignificant), LOWORD(mostSignificant), HIWORD(leastSignificant),
            LOWORD(leastSignificant)};
}

std::string NameOfLanguage(WORD language) {
    char name[MAX_PATH + 1] = {};
    VerLanguageNameA(language, name, MAX_PATH);
    return name;
}

template <class Map>
typename Map::mapped_type ValueOrEmpty(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

}  // namespace

/// A file's version resource in memory. No read goes beyond the length that Windows gives for a value.
class QelVersionControl::Block {
public:
    explicit Block(const std::string& fileName) {
        DWORD unused = 0;
        bytes.resize(GetFileVersionInfoSizeA(fileName.c_str(), &unused));
        if (!bytes.empty() && !GetFileVersionInfoA(fileName.c_str(), 0, bytes.size(), bytes.data())) {
            bytes.clear();
        }
    }

    /// The whole records that a binary value holds.
    template <class Record>
    std::vector<Record> Records(const std::string& path) const {
        const std::string_view value = Query(path);
        std::vector<Record> records(value.size() / sizeof(Record));
        if (!records.empty()) {
            std::memcpy(records.data(), value.data(), records.size() * sizeof(Record));
        }
        return records;
    }

    std::string Text(const std::string& path) const {
        const std::string_view value = Query(path);
        return std::string(value.substr(0, value.find('\0')));
    }

private:
    std::string_view Query(const std::string& path) const {
        void* value = nullptr;
        UINT length = 0;
        if (bytes.empty() || !VerQueryValueA(bytes.data(), path.c_str(), &value, &length)) {
            return {};
        }
        // The length comes from the file, which may claim more than there is.
        const std::size_t offset =
            reinterpret_cast<std::uintptr_t>(value) - reinterpret_cast<std::uintptr_t>(bytes.data());
        return offset < bytes.size() ? std::string_view(bytes).substr(offset, length) : std::string_view();
    }

    mutable std::string bytes;  // Windows converts the texts that it is asked for inside the block.
};

void QelVersionControl::LoadModule(HMODULE module) {
    LoadFile(ModuleName(module, false));
}

void QelVersionControl::LoadFile(const std::string& name) {
    Clear();
    fileName = name;
    const Block block(fileName);
    ReadFixedInformation(block);
    for (const DWORD translation : block.Records<DWORD>("\\VarFileInfo\\Translation")) {
        ReadTranslation(block, LOWORD(translation), HIWORD(translation));
    }
}

void QelVersionControl::Load(const std::string& name) {
    if (name.empty()) {
        LoadModule(nullptr);
    } else {
        LoadFile(name);
    }
}

void QelVersionControl::ReadFixedInformation(const Block& block) {
    const auto found = block.Records<VS_FIXEDFILEINFO>("\\");
    if (found.empty()) {
        return;
    }
    const VS_FIXEDFILEINFO& fixed = found.front();
    contents.productVersion = FromWords(fixed.dwProductVersionMS, fixed.dwProductVersionLS);
    contents.fileVersion = FromWords(fixed.dwFileVersionMS, fixed.dwFileVersionLS);
    contents.fileFlags = fixed.dwFileFlags;
    contents.fileOS = fixed.dwFileOS;
    contents.fileType = fixed.dwFileType;
    contents.fileSubtype = fixed.dwFileSubtype;
}

void QelVersionControl::ReadTranslation(const Block& block, WORD language, WORD codePage) {
    if (contents.defaultLanguage == LANG_NEUTRAL || language == systemLanguage) {
        contents.defaultLanguage = language;
        contents.defaultCodePage = codePage;
    }
    contents.languageNames[language] = NameOfLanguage(language);
    contents.codePages[language] = codePage;

    const std::string prefix = qelutils::Format("StringFileInfo\\%04hX%04hX\\", language, codePage);
    for (const StandardField& field : kStandardFields) {
        if ((contents.fileFlags & field.requiredFlags) == field.requiredFlags) {
            contents.fields[language][field.name] = block.Text(prefix + field.name);
        }
    }
}

std::string QelVersionControl::GetValue(const std::string& name, LanguageId language) const {
    const auto translation = contents.fields.find(language);
    return translation == contents.fields.end() ? "" : ValueOrEmpty(translation->second, name);
}

std::string QelVersionControl::GetValue(const std::string& name) const {
    return QelVersionControl::GetValue(name, contents.defaultLanguage);
}

std::uint32_t QelVersionControl::GetCodePage(LanguageId language) const {
    return ValueOrEmpty(contents.codePages, language);
}

std::string QelVersionControl::GetLanguageName(LanguageId language) const {
    return ValueOrEmpty(contents.languageNames, language);
}

QelVersionControl::LanguageId QelVersionControl::GetLanguageAt(std::uint32_t index) const {
    return index < GetTranslationCount() ? std::next(contents.languageNames.begin(), index)->first : 0;
}

std::string QelVersionControl::GetFileFlagsText() const {
    return Describe(contents.fileFlags, kFlagPhrases);
}

std::string QelVersionControl::GetFileOSText() const {
    return Describe(contents.fileOS, kSystemPhrases);
}

std::string QelVersionControl::GetFileTypeText() const {
    return Describe(contents.fileType, kTypePhrases);
}

bool QelVersionControl::IsSameProduct(const QelVersionControl& other) const {
    return GetFileType() == other.GetFileType() && GetOriginalFileName() == other.GetOriginalFileName() &&
           GetProductName() == other.GetProductName() && GetInternalName() == other.GetInternalName();
}

bool QelVersionControl::operator==(const QelVersionControl& other) const {
    const auto compared = [](const Contents& c) {
        return std::tie(c.fields, c.productVersion, c.fileVersion, c.languageNames, c.fileFlags, c.fileOS,
                        c.fileType, c.fileSubtype, c.defaultLanguage, c.defaultCodePage);
    };
    return fileName == other.fileName && compared(contents) == compared(other.contents);
}
