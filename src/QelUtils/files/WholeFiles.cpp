#include "QelUtils/files/WholeFiles.h"

#include <cstring>

#include "QelUtils/errors/Raise.h"
#include "QelUtils/files/Attributes.h"
#include "QelUtils/files/File.h"
#include "QelUtils/files/Paths.h"

namespace qelutils {
namespace {

bool Fail(std::uint32_t systemError, const File& file, bool throwOnError,
          std::int32_t line = __builtin_LINE()) {
    if (throwOnError) {
        throw QelExceptSys(systemError, Here("QelUtils", line), StrVector(file.GetName()));
    }
    return false;
}

}  // namespace

bool ReadFileToBuffer(const std::string& fileName, QelBuf& out, bool throwOnError) {
    File file(GetFullPath(fileName, true).c_str(), "rs", false, throwOnError);
    if (!file.IsOpen()) {
        return false;
    }
    out.Free();
    const std::uint32_t size = file.GetSize(throwOnError);
    if (size == INVALID_FILE_SIZE) {
        // A failed query has raised already if it is to; what is left is a file of that very size.
        return Fail(ERROR_FILE_TOO_LARGE, file, throwOnError);
    }

    // The size is only the low word. Asking for one byte more shows up a file that goes on beyond it.
    auto block = AllocateBlock<std::uint8_t>(size + 1);
    std::uint32_t count = 0;
    if (file.ReadAt(block.get(), size + 1, 0, &count, throwOnError) != ERROR_SUCCESS) {
        return false;
    }
    if (count != size) {
        return Fail(count > size ? ERROR_FILE_TOO_LARGE : ERROR_HANDLE_EOF, file, throwOnError);
    }
    if (!file.Close(throwOnError)) {
        return false;
    }
    if (size != 0) {
        out.Attach(block.release(), size);
    }
    return true;
}

bool ReadFileToString(std::string fileName, std::string& out, bool throwOnError) {
    out.clear();
    QelBuf bytes;
    const bool succeeded = ReadFileToBuffer(fileName, bytes, throwOnError);
    out.assign(reinterpret_cast<const char*>(bytes.Data()), bytes.Length());
    return succeeded;
}

bool WriteBufferToFile(const QelBuf& data, const std::string& fileName, bool throwOnError, bool clearReadOnly,
                       bool createDirectories) {
    if (clearReadOnly && IsReadOnly(fileName)) {
        SetAttributes(fileName, AttrReadOnly, false, throwOnError);
    }
    File file(GetFullPath(fileName, true).c_str(), "Ws", createDirectories, throwOnError);
    return file.IsOpen() && file.Append(data.Data(), data.Length(), nullptr, throwOnError) == ERROR_SUCCESS &&
           file.Close(throwOnError);
}

bool WriteStringToFile(const std::string& text, const std::string& fileName, bool throwOnError,
                       bool clearReadOnly, bool createDirectories) {
    const QelBuf data(text.c_str(), static_cast<std::int32_t>(std::strlen(text.c_str())));
    return WriteBufferToFile(data, fileName, throwOnError, clearReadOnly, createDirectories);
}

}  // namespace qelutils
