#include "QelUtils/files/Transfers.h"

#include <map>

#include "QelUtils/files/Deleting.h"
#include "QelUtils/files/File.h"
#include "QelUtils/files/FileFixture.h"
#include "QelUtils/files/Listing.h"

namespace qelutils {
namespace {

/// The contents of files by their names.
using Tree = std::map<std::string, std::string>;

class Transfers : public FileFixture {
protected:
    /// Makes these the only files, in the directories `in` and `out`.
    void Plant(const Tree& tree) const {
        DeleteFiles(folder.Path(), "*.*", true, true);
        MakeDir("in");
        MakeDir("out");
        for (const auto& [name, contents] : tree) {
            folder.Write(name, contents);
        }
    }

    Tree Files() const {
        std::deque<std::string> paths;
        ListFilePaths(folder.Path(), "*.*", &paths, true);
        Tree tree;
        for (const std::string& path : paths) {
            tree[path.substr(folder.Path().size() + 1)] = FileContents(path);
        }
        return tree;
    }

    const std::string in = folder / "in";
    const std::string out = folder / "out";
    const std::string source = folder / "in\\a.txt";
    const std::string target = folder / "out\\a.txt";
    const Tree both = {{"in\\a.txt", "new"}, {"out\\a.txt", "old"}};
};

TEST_F(Transfers, TheModeDecidesOnAnExistingTarget) {
    const struct {
        std::int32_t mode;
        bool readOnly, replaced;
    } cases[] = {{0, false, false}, {1, false, false}, {7, false, false},
                 {2, false, true},  {2, true, false},  {3, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Plant(both);
        WriteReadOnly("in\\a.txt", "new");
        SetFileAttributesA(target.c_str(), c.readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(MoveOneFile(source, target, c.mode, false), c.replaced);
        EXPECT_EQ(Files(), (c.replaced ? Tree{{"out\\a.txt", "new"}} : both));
    }
}

TEST_F(Transfers, ATargetThatCannotBeDeletedRaisesExceptInASetCopy) {
    Plant(both);
    WriteReadOnly("out\\a.txt", "old");
    EXPECT_THAT([&] { MoveOneFile(source, target, 2, true); }, RaisesWith<QelFileExcept>(708, {target}));
    EXPECT_THAT([&] { MoveIntoDir(source, out, "", 2, false); }, RaisesWith<QelFileExcept>(708, {target}));
    EXPECT_THAT([&] { CopyIntoDir(source, out, "", 2, false); }, RaisesWith<QelFileExcept>(708, {target}));
    EXPECT_THAT([&] { MoveFiles(in, out, "*.*", "", 2, false); }, RaisesWith<QelFileExcept>(708, {target}));
    EXPECT_TRUE(CopyFiles(in, out, "*.*", "", 2, false));
    EXPECT_EQ(Files(), both);
}

TEST_F(Transfers, ASourceThatCannotBeTakenCostsNoTarget) {
    Plant(both);
    const std::string missing = folder / "a.txt";
    EXPECT_THAT([&] { MoveOneFile(missing, target, 3, true); },
                RaisesWith<QelExceptSys>(ERROR_FILE_NOT_FOUND, {missing, target}));
    EXPECT_FALSE(CopyIntoDir(missing, out, "", 3, false));
    EXPECT_FALSE(CopyIntoDirAs(in + "\\*.txt", out, "a.txt", 3, false));
    EXPECT_FALSE(CopyIntoDirAs(in, out, "a.txt", 3, false));
    {
        const File inUse(source.c_str(), "r", false, true);
        EXPECT_FALSE(MoveOneFile(source, target, 3, false));
        EXPECT_FALSE(CopyIntoDir(source, out, "", 3, false));
    }
    EXPECT_EQ(Files(), both);
}

TEST_F(Transfers, AFileIsNeverReplacedByItself) {
    Plant(both);
    MakeDir("in\\empty");
    EXPECT_FALSE(CopyIntoDir(source, out + "\\..\\IN", "", 3, false));
    EXPECT_FALSE(CopyIntoDirAs(source, in, "a.txt\\", 3, false));
    EXPECT_FALSE(CopyFiles(in, in, "*.*", "", 3, true));
    EXPECT_TRUE(MoveOneFile(source, source, 3, true));
    EXPECT_FALSE(MoveDirectory(in, folder.Path(), true, 3));
    EXPECT_EQ(Files(), both);
    EXPECT_TRUE(folder.Exists("in\\empty"));
}

TEST_F(Transfers, TheCheckedFormsNameTheirTargets) {
    Plant({{"in\\a.txt", "a"}});
    EXPECT_THAT([&] { CopyFileToDir(in + "\\", out, "", 1, false); }, RaisesWith<QelFileExcept>(712, {in}));
    EXPECT_THAT([&] { MoveFileToDir(source, folder / "no", "", 1, false); },
                RaisesWith<QelFileExcept>(707, {folder / "no\\"}));
    EXPECT_THAT([&] { MoveFileChecked(target, source, 1, false); }, RaisesWith<QelFileExcept>(705, {target}));

    EXPECT_TRUE(CopyFileToDir(source, out, "", 0, true));
    EXPECT_TRUE(CopyFileToDirAs(source, out, "b", 0, true));
    EXPECT_TRUE(MoveFileToDir(source, out, "bak", 0, true));
    EXPECT_TRUE(MoveFileChecked(target, folder / "c", 0, true));
    EXPECT_EQ(Files(), (Tree{{"c", "a"}, {"out\\a.bak", "a"}, {"out\\b", "a"}}));
}

TEST_F(Transfers, ASetIsRefusedWholeOrSkipsWhatExists) {
    const Tree before = {{"in\\a.txt", "a"}, {"in\\b.txt", "b"}, {"out\\b.txt", "old"}};
    Plant(before);
    EXPECT_FALSE(CopyFiles(in, out, "*.doc", "", 0, true));
    EXPECT_THAT([&] { CopyFiles(in, out, "*.txt", "", 0, false); },
                RaisesWith<QelFileExcept>(704, {out + "\\b.txt"}));
    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(MoveFiles(in, out, "*.txt", "", 1, false));
    EXPECT_EQ(Files(), (Tree{{"in\\b.txt", "b"}, {"out\\a.txt", "a"}, {"out\\b.txt", "old"}}));
}

TEST_F(Transfers, ASetKeepsItsTreeWithOrWithoutTheBackslash) {
    for (const std::string& sourceDir : {in, in + "\\"}) {
        Plant({{"in\\a.txt", "a"}, {"in\\x\\y\\b.txt", "b"}, {"in\\x\\c.doc", "c"}});
        EXPECT_TRUE(MoveFiles(sourceDir, out, "*.txt", "bak", 0, true));
        EXPECT_EQ(Files(), (Tree{{"out\\a.bak", "a"}, {"out\\x\\y\\b.bak", "b"}, {"in\\x\\c.doc", "c"}}));
    }
}

TEST_F(Transfers, OneFailureMakesASetFalse) {
    Plant({{"in\\a.txt", "a"}, {"in\\sub\\b.txt", "b"}});
    {
        const File inUse(source.c_str(), "r", false, true);
        EXPECT_FALSE(CopyFiles(in, out, "*.*", "", 2, true));
        EXPECT_FALSE(MoveDirectory(in, out, true, 2));
    }
    EXPECT_EQ(Files(), (Tree{{"in\\a.txt", "a"}, {"out\\sub\\b.txt", "b"}, {"out\\in\\sub\\b.txt", "b"}}));
}

TEST_F(Transfers, TwoFilesAreNotMovedOntoOneTarget) {
    Plant({{"in\\a.doc", "1"}, {"in\\A.txt", "2"}});
    EXPECT_FALSE(MoveFiles(in, out, "*.*", "bak", 2, false));
    EXPECT_THAT(Files(), testing::SizeIs(2));
}

TEST_F(Transfers, ADirectoryIsCopiedUnderItsOwnName) {
    Tree tree = {{"in\\a.txt", "a"}, {"in\\sub\\b", "b"}};
    Plant(tree);
    EXPECT_THAT([&] { CopyDirectory(source, out, true, 0); },
                RaisesWith<QelFileExcept>(711, {source + "\\"}));
    EXPECT_TRUE(CopyDirectory(in, out, false, 0));
    tree["out\\in\\a.txt"] = "a";
    EXPECT_EQ(Files(), tree);
    EXPECT_TRUE(CopyDirectory(in + "\\", out + "\\", true, 1));
    tree["out\\in\\sub\\b"] = "b";
    EXPECT_EQ(Files(), tree);
}

TEST_F(Transfers, AMovedDirectoryIsGoneOnlyWhenNothingStays) {
    Plant({{"in\\a", "a"}, {"in\\kept\\b", "new"}, {"in\\moved\\c", "c"}, {"out\\in\\kept\\b", "old"}});
    MakeDir("in\\empty");

    EXPECT_FALSE(MoveDirectory(in, out, false, 1));
    EXPECT_TRUE(folder.Exists("out\\in\\a") && folder.Exists("in\\moved\\c") && folder.Exists("in\\empty"));

    EXPECT_FALSE(MoveDirectory(in, out, true, 1));
    EXPECT_EQ(folder.Read("in\\kept\\b"), "new");
    EXPECT_FALSE(folder.Exists("in\\moved"));

    EXPECT_TRUE(MoveDirectory(in, out, true, 2));
    EXPECT_EQ(Files(), (Tree{{"out\\in\\a", "a"}, {"out\\in\\kept\\b", "new"}, {"out\\in\\moved\\c", "c"}}));
    EXPECT_TRUE(folder.Exists("out\\in\\empty"));
    EXPECT_FALSE(folder.Exists("in"));
}

TEST_F(Transfers, AMoveTakesNothingFromBehindALink) {
    Plant({{"in\\a.txt", "a"}, {"outside\\b.txt", "b"}});
    if (!LinkDir("in\\link", "outside")) {
        GTEST_SKIP() << "Links cannot be made here.";
    }
    EXPECT_FALSE(MoveDirectory(in, out, true, 2));
    EXPECT_TRUE(folder.Exists("out\\in\\a.txt") && folder.Exists("outside\\b.txt"));
}

}  // namespace
}  // namespace qelutils
