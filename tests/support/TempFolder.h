#pragma once

#include <windows.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

/// The bytes of a file. Raises std::runtime_error when it cannot be opened.
inline std::string FileContents(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot read " + fileName);
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

/// A new, empty folder that is removed again with all that it holds. Its operations take names relative to
/// the folder; all names are in the system code page.
class TempFolder {
public:
    TempFolder() {
        char parent[MAX_PATH + 1] = {};
        GetTempPathA(sizeof parent, parent);
        const std::string stem = parent + ("test" + std::to_string(GetCurrentProcessId())) + '-';
        for (int attempt = 0;; ++attempt) {
            path = stem + std::to_string(attempt);
            if (CreateDirectoryA(path.c_str(), nullptr)) {
                return;
            }
            if (GetLastError() != ERROR_ALREADY_EXISTS) {
                throw std::runtime_error("Cannot create " + path);
            }
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { Remove(path); }

    /// The folder's full name, without a trailing backslash.
    const std::string& Path() const { return path; }
    /// The full name of something inside the folder.
    std::string operator/(std::string_view name) const { return path + '\\' + std::string(name); }

    bool Exists(std::string_view name) const {
        return GetFileAttributesA((*this / name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    std::string Read(std::string_view name) const { return FileContents(*this / name); }

    /// Creates or replaces a file, with the folders on the way to it, and gives its full name.
    std::string Write(std::string_view name, std::string_view contents) const {
        for (auto end = name.find('\\'); end != std::string_view::npos; end = name.find('\\', end + 1)) {
            CreateDirectoryA((*this / name.substr(0, end)).c_str(), nullptr);
        }
        std::string fileName = *this / name;
        std::ofstream file(fileName, std::ios::binary);
        if (!(file << contents << std::flush)) {
            throw std::runtime_error("Cannot write " + fileName);
        }
        return fileName;
    }

private:
    // std::filesystem would read the names as UTF-8, and would stop at a read-only file.
    static void Remove(const std::string& name) {
        SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (DeleteFileA(name.c_str()) || RemoveDirectoryA(name.c_str())) {
            return;
        }
        WIN32_FIND_DATAA entry;
        const HANDLE search = FindFirstFileA((name + "\\*").c_str(), &entry);
        if (search == INVALID_HANDLE_VALUE) {
            return;
        }
        do {
            const std::string_view child = entry.cFileName;
            if (child != "." && child != "..") {
                Remove(name + '\\' + entry.cFileName);
            }
        } while (FindNextFileA(search, &entry));
        FindClose(search);
        RemoveDirectoryA(name.c_str());
    }

    std::string path;
};
