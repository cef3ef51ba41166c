#pragma once

#include <gmock/gmock.h>

#include <string>

#include "support/Errors.h"
#include "support/TempFolder.h"

/// Gives each test a folder of its own.
class FileFixture : public testing::Test {
protected:
    /// The full name of a new, empty directory.
    std::string MakeDir(const std::string& name) const {
        EXPECT_TRUE(CreateDirectoryA((folder / name).c_str(), nullptr)) << name;
        return folder / name;
    }

    /// The full name of a new, read-only file.
    std::string WriteReadOnly(const std::string& name, const std::string& contents) const {
        EXPECT_TRUE(SetFileAttributesA(folder.Write(name, contents).c_str(), FILE_ATTRIBUTE_READONLY))
            << name;
        return folder / name;
    }

    /// Makes `name` a link to the directory `target`; false where the system allows none.
    bool LinkDir(const std::string& name, const std::string& target) const {
        constexpr DWORD kDirectoryWithoutPrivilege = 0x3;
        CreateSymbolicLinkA((folder / name).c_str(), (folder / target).c_str(), kDirectoryWithoutPrivilege);
        return folder.Exists(name);
    }

    const TempFolder folder;
};
