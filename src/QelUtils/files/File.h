#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "QelUtils/system/UniqueHandle.h"

/// A file of less than 4 GiB that is read and written at explicit offsets. Each access locks its bytes while
/// it lasts, and fails at once when another handle has locked them.
///
/// With `throwOnError` a failure raises QelExceptSys, whose argument is the file's name.
///
/// The one-letter mode 'w' opens or creates a file for shared reading and writing, and keeps its contents;
/// any other opens an existing file for shared reading. A mode text is made of these letters:
///
///     r  read an existing file                 R  read a file, creating it if need be
///     w  write a file that does not exist yet  W  write a file, emptying or creating it
///     s  let others read
///
/// A "+" right after a letter extends it to both reading and writing. Where letters contradict each other,
/// "W" holds over all others and "r" gives way to all others.
class File {
public:
    File() = default;
    File(const char* name, char mode, bool throwOnError) { Open(name, mode, throwOnError); }
    File(const char* name, const char* mode, bool createDirectories, bool throwOnError) {
        Open(name, mode, createDirectories, throwOnError);
    }

    /// A handle that the caller has to close, or INVALID_HANDLE_VALUE. `createDirectories` makes the missing
    /// directories of a file that is opened for writing, and may raise QelFileExcept.
    static HANDLE OpenHandle(const char* name, char mode, bool throwOnError);
    static HANDLE OpenHandle(const char* name, const char* mode, bool createDirectories, bool throwOnError);

    /// Closes the present file and opens another. After a failure that is not raised, only the one-letter
    /// form remembers the name.
    bool Open(const char* name, char mode, bool throwOnError);
    bool Open(const char* name, const char* mode, bool createDirectories, bool throwOnError);
    /// True also when no file is open.
    bool Close(bool throwOnError);
    /// Empties or creates the file of the present name and opens it like the mode 'w'. Never raises.
    bool Recreate();

    /// These give 0 or the system's error, and store the count of bytes unless its pointer is null. A read
    /// that meets the end of the file succeeds with fewer bytes. Mind the order of length and offset.
    std::uint32_t WriteAt(const void* data, std::uint32_t offset, std::uint32_t length,
                          std::uint32_t* written, bool throwOnError);
    std::uint32_t ReadAt(void* buffer, std::uint32_t length, std::uint32_t offset, std::uint32_t* read,
                         bool throwOnError);
    std::uint32_t Append(const void* data, std::uint32_t length, std::uint32_t* written, bool throwOnError);

    /// The offset at which the data was appended; -1 unless all of it was. Never raises.
    std::int32_t AppendLocked(const void* data, std::uint32_t length);
    /// The count of bytes read, 0 after a failure. Never raises.
    std::int32_t ReadLocked(void* buffer, std::uint32_t length, std::uint32_t offset);

    /// 0 or the system's error; 0 when no file is open.
    std::uint32_t Flush(bool throwOnError);
    /// INVALID_FILE_SIZE after a failure; 0 when no file is open.
    std::uint32_t GetSize(bool throwOnError) const;
    /// Moves to the start and gives 0. INVALID_SET_FILE_POINTER after a failure or when no file is open.
    std::uint32_t Rewind(std::uint32_t ignored, bool throwOnError);

    bool IsOpen() const { return static_cast<bool>(handle); }
    /// IsOpen as 1 or 0.
    std::int16_t HasHandle() const { return IsOpen(); }
    std::string GetName() const { return fileName; }

private:
    qelutils::UniqueHandle handle;
    std::string fileName;
};
