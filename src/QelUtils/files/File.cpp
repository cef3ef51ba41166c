#include "QelUtils/files/File.h"

#include <string_view>

#include "QelUtils/files/Directories.h"
#include "QelUtils/files/FileErrors.h"
#include "QelUtils/files/Paths.h"

using qelutils::UniqueHandle;

namespace {

constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD kShareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;

struct OpenMode {
    DWORD access = 0;
    DWORD sharing = 0;
    DWORD disposition = 0;
};

OpenMode ParseMode(std::string_view text) {
    OpenMode mode;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        const bool plus = text.substr(i + 1).starts_with('+');
        const bool empties = mode.disposition == CREATE_ALWAYS;
        const bool creates = empties || mode.disposition == CREATE_NEW || mode.disposition == OPEN_ALWAYS;
        if ((letter == 'r' && !creates) || (letter == 'R' && !empties)) {
            mode.disposition = letter == 'r' ? OPEN_EXISTING : OPEN_ALWAYS;
            mode.access |= plus ? kReadWrite : GENERIC_READ;
        } else if ((letter == 'w' && !empties) || letter == 'W') {
            mode.disposition = letter == 'w' ? CREATE_NEW : CREATE_ALWAYS;
            mode.access = plus ? kReadWrite : GENERIC_WRITE;
        } else if (letter == 's') {
            mode.sharing |= plus ? kShareReadWrite : FILE_SHARE_READ;
        }
    }
    return mode;
}

/// 0 for a Win32 call that has succeeded, and otherwise its error.
std::uint32_t ErrorOf(bool succeeded) {
    return succeeded ? ERROR_SUCCESS : GetLastError();
}

/// Gives `error`, unless there is one and `throwOnError` is set.
std::uint32_t Report(std::uint32_t error, const std::string& name, bool throwOnError,
                     std::int32_t line = __builtin_LINE()) {
    if (error != ERROR_SUCCESS && throwOnError) {
        throw QelExceptSys(error, qelutils::Here(qelutils::kFileUnit, line),
                           name.empty() ? StrVector() : StrVector(name));
    }
    return error;
}

UniqueHandle Create(const char* name, const OpenMode& mode, bool throwOnError) {
    UniqueHandle file(CreateFileA(name, mode.access, mode.sharing, nullptr, mode.disposition,
                                  FILE_FLAG_RANDOM_ACCESS | FILE_ATTRIBUTE_ARCHIVE, nullptr));
    const std::uint32_t error = ErrorOf(static_cast<bool>(file));
    Report(error, name, throwOnError);
    return file;
}

/// Stores the size and gives 0, or gives the error. The low half of a larger size must not pass for the
/// whole: appending there would overwrite data.
std::uint32_t QuerySize(HANDLE file, std::uint32_t& size) {
    LARGE_INTEGER whole;
    if (!GetFileSizeEx(file, &whole)) {
        return GetLastError();
    }
    if (whole.HighPart != 0) {
        return ERROR_FILE_TOO_LARGE;
    }
    size = whole.LowPart;
    return ERROR_SUCCESS;
}

bool Seek(HANDLE file, std::uint32_t offset) {
    return SetFilePointerEx(file, {.QuadPart = offset}, nullptr, FILE_BEGIN);
}

/// Runs `action`, which tells whether its Win32 calls succeeded, with a region locked. Gives the first error.
template <class Action>
std::uint32_t WithLock(HANDLE file, std::uint32_t offset, std::uint32_t length, Action action) {
    if (!LockFile(file, offset, 0, length, 0)) {
        return GetLastError();
    }
    const std::uint32_t error = ErrorOf(action());
    const std::uint32_t unlockError = ErrorOf(UnlockFile(file, offset, 0, length, 0));
    return error != ERROR_SUCCESS ? error : unlockError;
}

/// Runs ReadFile or WriteFile on a locked region.
template <class Transfer, class Buffer>
std::uint32_t TransferAt(Transfer transfer, HANDLE file, Buffer* buffer, std::uint32_t offset,
                         std::uint32_t length, std::uint32_t* countOut) {
    DWORD count = 0;
    const std::uint32_t error = WithLock(file, offset, length, [&] {
        return Seek(file, offset) && transfer(file, buffer, length, &count, nullptr);
    });
    if (countOut) {
        *countOut = count;
    }
    return error;
}

}  // namespace

HANDLE File::OpenHandle(const char* name, char mode, bool throwOnError) {
    if (mode != 'w') {
        return Create(name, {GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING}, throwOnError).Release();
    }
    if (UniqueHandle created = Create(name, {kReadWrite, kShareReadWrite, CREATE_NEW}, false)) {
        return created.Release();
    }
    return Create(name, {kReadWrite, kShareReadWrite, OPEN_EXISTING}, throwOnError).Release();
}

HANDLE File::OpenHandle(const char* name, const char* mode, bool createDirectories, bool throwOnError) {
    const OpenMode parsed = ParseMode(mode);
    if (createDirectories && (parsed.access & GENERIC_WRITE)) {
        const std::string fullName = qelutils::GetFullPath(name, throwOnError);
        qelutils::ForceDirectories(qelutils::ExtractFilePath(fullName, true, true), throwOnError);
    }
    return Create(name, parsed, throwOnError).Release();
}

bool File::Open(const char* name, char mode, bool throwOnError) {
    *this = File();
    handle = UniqueHandle(OpenHandle(name, mode, throwOnError));
    fileName = name;
    return IsOpen();
}

bool File::Open(const char* name, const char* mode, bool createDirectories, bool throwOnError) {
    *this = File();
    handle = UniqueHandle(OpenHandle(name, mode, createDirectories, throwOnError));
    fileName = IsOpen() ? name : "";
    return IsOpen();
}

bool File::Close(bool throwOnError) {
    if (!IsOpen()) {
        return true;
    }
    if (Report(ErrorOf(CloseHandle(handle.Get())), fileName, throwOnError) != ERROR_SUCCESS) {
        return false;
    }
    handle.Release();
    fileName.clear();
    return true;
}

bool File::Recreate() {
    handle = {};  // First, since it may not share the file.
    handle = Create(fileName.c_str(), {kReadWrite, kShareReadWrite, CREATE_ALWAYS}, false);
    return IsOpen();
}

std::uint32_t File::WriteAt(const void* data, std::uint32_t offset, std::uint32_t length,
                            std::uint32_t* written, bool throwOnError) {
    return Report(TransferAt(WriteFile, handle.Get(), data, offset, length, written), fileName, throwOnError);
}

std::uint32_t File::ReadAt(void* buffer, std::uint32_t length, std::uint32_t offset, std::uint32_t* read,
                           bool throwOnError) {
    return Report(TransferAt(ReadFile, handle.Get(), buffer, offset, length, read), fileName, throwOnError);
}

std::uint32_t File::Append(const void* data, std::uint32_t length, std::uint32_t* written,
                           bool throwOnError) {
    if (written) {
        *written = 0;
    }
    std::uint32_t size = 0;
    const std::uint32_t error = Report(QuerySize(handle.Get(), size), fileName, throwOnError);
    return error != ERROR_SUCCESS ? error : WriteAt(data, size, length, written, throwOnError);
}

std::int32_t File::AppendLocked(const void* data, std::uint32_t length) {
    const HANDLE file = handle.Get();
    std::uint32_t size = 0;
    if (QuerySize(file, size) != ERROR_SUCCESS) {
        return -1;
    }
    // Another writer may have appended since the size was read.
    LARGE_INTEGER end = {};
    DWORD written = 0;
    bool complete = false;
    WithLock(file, size, length, [&] {
        complete = SetFilePointerEx(file, {}, &end, FILE_END) &&
                   WriteFile(file, data, length, &written, nullptr) && written == length;
        return complete;
    });
    return complete ? static_cast<std::int32_t>(end.LowPart) : -1;
}

std::int32_t File::ReadLocked(void* buffer, std::uint32_t length, std::uint32_t offset) {
    std::uint32_t count = 0;
    ReadAt(buffer, length, offset, &count, false);
    return static_cast<std::int32_t>(count);
}

std::uint32_t File::Flush(bool throwOnError) {
    return Report(ErrorOf(!IsOpen() || FlushFileBuffers(handle.Get())), fileName, throwOnError);
}

std::uint32_t File::GetSize(bool throwOnError) const {
    if (!IsOpen()) {
        return 0;
    }
    std::uint32_t size = INVALID_FILE_SIZE;
    Report(QuerySize(handle.Get(), size), fileName, throwOnError);
    return size;
}

std::uint32_t File::Rewind(std::uint32_t /*ignored*/, bool throwOnError) {
    if (!IsOpen()) {
        return INVALID_SET_FILE_POINTER;
    }
    const HANDLE file = handle.Get();
    // The locked region is that of the size's low word, as everywhere in the class, so that a file of 4 GiB
    // or more can be rewound too.
    LARGE_INTEGER size = {.QuadPart = INVALID_FILE_SIZE};
    const std::uint32_t sizeError = ErrorOf(GetFileSizeEx(file, &size));
    std::uint32_t pos = INVALID_SET_FILE_POINTER;
    const std::uint32_t error = WithLock(file, 0, size.LowPart, [&] {
        const bool moved = Seek(file, 0);
        pos = moved ? 0 : INVALID_SET_FILE_POINTER;
        return moved;
    });
    Report(sizeError != ERROR_SUCCESS ? sizeError : error, fileName, throwOnError);
    return pos;
}
