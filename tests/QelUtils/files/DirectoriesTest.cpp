#include "QelUtils/files/Directories.h"

#include "QelUtils/files/Attributes.h"
#include "QelUtils/files/FileFixture.h"
#include "QelUtils/files/Search.h"

namespace qelutils {
namespace {

using Attributes = FileFixture;
using Directories = FileFixture;

TEST_F(Attributes, TranslatesFiveAndDropsTheRest) {
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{1, 0x10}, {2, 0x02}, {8, 0x04}, {20, 0x21}};
    for (const auto& [flags, winAttributes] : cases) {
        EXPECT_EQ(AttributesFromWin(winAttributes | FILE_ATTRIBUTE_TEMPORARY), flags);
        EXPECT_EQ(AttributesToWin(flags | 0x100), winAttributes);
    }
    EXPECT_EQ(AttributesFromWin(INVALID_FILE_ATTRIBUTES), 0xFFFFu);
}

TEST_F(Attributes, ChangesOneFlagAndGivesTheOldOnes) {
    const std::string file = folder.Write("a.txt", "");
    EXPECT_EQ(SetAttributes(file, AttrReadOnly, true, true), AttrArchive);
    EXPECT_TRUE(IsReadOnly(file));
    EXPECT_EQ(SetAttributes(file, AttrReadOnly, false, true), AttrArchive | AttrReadOnly);
    EXPECT_EQ(GetAttributes(file, true), AttrArchive);
}

TEST_F(Attributes, AMissingPathHasNone) {
    const std::string missing = folder / "missing";
    EXPECT_EQ(SetAttributes(missing, AttrHidden, true, false), AttrInvalid);
    EXPECT_THAT([&] { GetAttributes(missing, true); }, RaisesWith<QelExceptSys>(ERROR_FILE_NOT_FOUND, {}));
    EXPECT_FALSE(IsReadOnly(missing) || IsLink(missing));
    EXPECT_EQ(IsNotDirectory(missing), 1);
}

TEST_F(Directories, KnowsWhatExists) {
    const std::string file = folder.Write("a.txt", "");
    const std::string drive = folder.Path().substr(0, 2);
    const struct {
        std::string path;
        bool exists, isDirectory;
    } cases[] = {
        {file, true, false},
        {folder / "*.txt", true, false},
        {folder / "*.doc", false, false},
        {folder.Path(), true, true},
        {folder / "", true, true},
        {drive + "\\", true, true},
        {drive, true, true},
        {"\\", true, true},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathExists(c.path, false), c.exists) << c.path;
        EXPECT_EQ(DirectoryExists(c.path, false), c.isDirectory) << c.path;
    }
    EXPECT_THAT([&] { PathExists(folder / "missing\\", true); },
                RaisesWith<QelFileExcept>(705, {folder / "missing"}));
    EXPECT_THAT([&] { DirectoryExists(file, true); }, RaisesWith<QelFileExcept>(705, {file}));
}

TEST_F(Directories, RecognisesARootByItsText) {
    for (const char* path : {"C:", "C:\\", "C:\\a\\..", "\\", "\\\\server\\share", "\\\\server\\share\\"}) {
        EXPECT_TRUE(IsRoot(path)) << path;
    }
    for (const char* path : {"", "C:\\a", "C:\\*", "\\a\\", "\\\\server\\share\\a"}) {
        EXPECT_FALSE(IsRoot(path)) << path;
    }
}

TEST_F(Directories, TakesPathsApartByWhatExists) {
    const std::string dir = MakeDir("dir.d");
    EXPECT_EQ(ExtractFileNameIfFile(dir, true), "");
    EXPECT_EQ(ExtractFileNameIfFile(folder / "new.txt", false), "new");

    EXPECT_EQ(ExtractDirectory(dir, true, false), dir);
    EXPECT_EQ(ExtractDirectory(dir + "\\new.txt", true, false), dir + "\\");
    EXPECT_EQ(ExtractDirectory(folder / "missing\\new.txt", true, false), "");
    EXPECT_EQ(ExtractDirectory("missing\\", false, true), "missing\\");

    EXPECT_EQ(ResolvePath(dir, "x"), dir + "\\x");
    EXPECT_EQ(ResolvePath(dir + "\\new.txt", "x"), dir + "\\x");
    EXPECT_EQ(ResolvePath(dir, "D:\\x"), "D:\\x");
}

TEST_F(Directories, CreatesTheMissingAncestors) {
    const std::string deep = folder / "a\\b\\c\\";
    EXPECT_THAT([&] { CreateDir(deep, true); }, RaisesWith<QelExceptSys>(ERROR_PATH_NOT_FOUND, {deep}));
    EXPECT_TRUE(ForceDirectories(deep, true));
    EXPECT_TRUE(IsDirectory(deep));
    EXPECT_TRUE(ForceDirectories(deep, true));
    EXPECT_FALSE(ForceDirectories("", true));
}

TEST_F(Directories, AFileInTheWayIsAFailure) {
    const std::string file = folder.Write("a", "kept");
    // The error names the directory that could not be created, not the file that stands in the way.
    const struct {
        std::string path, named;
    } cases[] = {{file, file}, {file + "\\b", file + "\\b"}, {file + "\\b\\c\\", file + "\\b"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(ForceDirectories(c.path, false));
        const auto force = [&] { ForceDirectories(c.path, true); };
        EXPECT_THAT(force, Raises<QelFileExcept>(709));
        EXPECT_THAT(force, testing::Throws<QelFileExcept>(testing::Property(
                               &QelFileExcept::GetArgs, testing::Pointee(testing::ElementsAre(
                                                            c.named, testing::Not(testing::IsEmpty()))))))
            << c.path;
    }
    EXPECT_EQ(folder.Read("a"), "kept");
}

}  // namespace
}  // namespace qelutils
