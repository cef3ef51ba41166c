#include "QelUtils/errors/SystemTexts.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "QelUtils/errors/ResourceTexts.h"
#include "QelUtils/system/Locales.h"
#include "QelUtils/text/Format.h"

namespace qelutils {
namespace {

struct ErrnoEntry {
    int value;
    std::uint32_t id;
    const char* english;
};

constexpr ErrnoEntry kErrnoTexts[] = {
    {ENOENT, 20310, "No such file or directory"}, {E2BIG, 20302, "Arg list too long"},
    {ENOEXEC, 20311, "Exec format error"},        {EBADF, 20304, "Bad file number"},
    {ECHILD, 20300, "No child process"},          {EAGAIN, 20301, "Resource temporarily unavailable"},
    {ENOMEM, 20312, "Not enough core"},           {EACCES, 20303, "Permission denied"},
    {EEXIST, 20307, "File already exists"},       {EXDEV, 20315, "Cross-device link"},
    {EINVAL, 20308, "Invalid argument"},          {EMFILE, 20309, "Too many open files"},
    {ENOSPC, 20313, "No space left on device"},   {EDOM, 20306, "Math argument"},
    {ERANGE, 20314, "Result too large"},          {EDEADLK, 20305, "Locking violation"},
    {EILSEQ, 20316, "Illegel sequence of bytes"},
};
constexpr ErrnoEntry kUnknownErrno = {0, 20332, "Unknown error"};

}  // namespace

SystemMessage AskSystemMessage(std::uint32_t error, std::uint16_t language) {
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM;
    char* text = nullptr;
    if (FormatMessageA(kFlags, nullptr, error, language, reinterpret_cast<char*>(&text), 0, nullptr) == 0) {
        return {.text = {}, .lookupError = GetLastError()};
    }
    const std::unique_ptr<char, decltype(&LocalFree)> owner(text, &LocalFree);
    return {.text = text};
}

SystemMessage FindSystemMessage(std::uint32_t error, const std::string& localeName) {
    const std::string& name = localeName.empty() ? DefaultLanguageName() : localeName;
    const LCID locale = name.empty() ? LOCALE_USER_DEFAULT : FindLocaleId(name.c_str());
    const SystemMessage message = AskSystemMessage(error, LANGIDFROMLCID(locale));
    return !message.text.empty() ? message : AskSystemMessage(error, LANG_NEUTRAL);
}

std::string NoSystemMessageText(std::uint32_t error, std::uint32_t lookupError) {
    return lookupError == error
               ? Format("System-error. Last ErrCode: %d", error)
               : Format("System-error. Last error code: %d, original error code: %d", lookupError, error);
}

std::string SystemErrorText(std::uint32_t error, const std::string& localeName) {
    const auto [text, lookupError] = FindSystemMessage(error, localeName);
    if (!text.empty()) {
        return text;
    }
    if (lookupError == error) {
        return NoSystemMessageText(error, lookupError);
    }
    return Format("%s (%d)", SystemErrorText(lookupError, "").c_str(), error);
}

std::string ErrnoText(int errnoValue) {
    const auto* found = std::ranges::find(kErrnoTexts, errnoValue, &ErrnoEntry::value);
    const ErrnoEntry& entry = found != std::end(kErrnoTexts) ? *found : kUnknownErrno;
    std::string text = entry.english;
    LoadStringText(entry.id, nullptr, &text, /*stripAmpersands=*/true);
    return text;
}

std::string ErrnoText(int* errnoOut) {
    const int value = errno;
    if (errnoOut) {
        *errnoOut = value;
    }
    return ErrnoText(value);
}

}  // namespace qelutils
