#include "QelUtils/files/Deleting.h"

#include "QelUtils/files/File.h"
#include "QelUtils/files/FileFixture.h"

namespace qelutils {
namespace {

using Deleting = FileFixture;

TEST_F(Deleting, AReadOnlyFileNeedsForce) {
    const std::string file = WriteReadOnly("a.txt", "");
    EXPECT_FALSE(RemoveFile(file, false, false));
    EXPECT_THAT([&] { RemoveFile(file, false, true); }, RaisesWith<QelFileExcept>(708, {file}));
    EXPECT_TRUE(RemoveFile(file, true, true));
    EXPECT_FALSE(folder.Exists("a.txt"));
    EXPECT_TRUE(RemoveFile(file, false, true));
}

TEST_F(Deleting, ATreeNeedsRecursion) {
    const std::string file = WriteReadOnly("top\\sub\\a.txt", "");
    const std::string top = folder / "top";
    EXPECT_FALSE(RemoveDir(top, false, true, false));
    EXPECT_THAT([&] { RemoveDir(top + "\\", false, true, true); }, RaisesWith<QelFileExcept>(710, {top}));
    EXPECT_THAT([&] { RemoveDir(top, true, false, false); }, RaisesWith<QelFileExcept>(708, {file}));
    EXPECT_TRUE(DeleteDirectory(top, true, true, true));
    EXPECT_FALSE(folder.Exists("top"));

    EXPECT_FALSE(RemoveDir(top, true, true, false));
    EXPECT_THAT([&] { DeleteDirectory(top, true, true, false); }, RaisesWith<QelFileExcept>(705, {top}));
    EXPECT_THAT([&] { DeleteFiles(top, "*.*", true, true); }, RaisesWith<QelFileExcept>(705, {top}));
}

TEST_F(Deleting, APatternAppliesToTheTopLevelOnly) {
    for (const char* name : {"a.tmp", "b.txt", "dir.tmp\\c.txt", "other\\d.tmp"}) {
        folder.Write(name, "");
    }
    EXPECT_TRUE(DeleteFiles(folder.Path(), "*.none", false, true));
    EXPECT_TRUE(DeleteFiles(folder.Path(), "*.tmp", false, false));
    EXPECT_FALSE(folder.Exists("a.tmp"));
    EXPECT_TRUE(folder.Exists("dir.tmp\\c.txt"));
    EXPECT_TRUE(DeleteFiles(folder.Path(), "*.tmp", false, true));
    EXPECT_FALSE(folder.Exists("dir.tmp"));
    EXPECT_TRUE(folder.Exists("b.txt") && folder.Exists("other\\d.tmp"));

    const File inUse((folder / "b.txt").c_str(), 'r', true);
    EXPECT_FALSE(DeleteFiles(folder.Path(), "*.txt", true, false));
}

TEST_F(Deleting, DoesNotEnterALink) {
    folder.Write("outside\\kept.txt", "");
    MakeDir("top");
    if (!LinkDir("top\\link", "outside")) {
        GTEST_SKIP() << "Links cannot be made here.";
    }
    EXPECT_TRUE(RemoveDir(folder / "top", true, true, false));
    EXPECT_TRUE(folder.Exists("outside\\kept.txt"));
}

}  // namespace
}  // namespace qelutils
