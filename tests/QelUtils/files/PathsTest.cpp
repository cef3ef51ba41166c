#include "QelUtils/files/Paths.h"

#include <gmock/gmock.h>

#include "support/Errors.h"
#include "support/TempFolder.h"

namespace qelutils {
namespace {

TEST(Paths, AddsAndRemovesExactlyOneBackslash) {
    const struct {
        std::string path, included, excluded;
        bool delimited;
    } cases[] = {
        {"", "", "", false},          {"D:", "D:\\", "D:", true},
        {"C:\\", "C:\\", "C:", true}, {"a\\\\", "a\\\\", "a\\", true},
        {"a/", "a/\\", "a/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IncludeTrailingBackslash(c.path), c.included);
        EXPECT_EQ(ExcludeTrailingBackslash(c.path), c.excluded);
        EXPECT_EQ(HasTrailingDelimiter(c.path), c.delimited);
        EXPECT_EQ(NoTrailingDelimiter(c.path), c.delimited ? 0 : 1);
    }
}

TEST(Paths, TakesAPathApart) {
    const struct {
        std::string path, dir, name, stem, ext;
    } cases[] = {
        {"C:\\app\\client.dll", "C:\\app\\", "client.dll", "client", ".dll"},
        {"C:report.txt", "C:", "report.txt", "report", ".txt"},
        {"C:\\dir.d\\", "C:\\dir.d\\", "", "", ""},
        {"D:", "D:", "", "", ""},
        {"a.b\\c", "a.b\\", "c", "c", ""},
        {"\\.profile", "\\", ".profile", "", ".profile"},
        {"x.tar.gz", ".\\", "x.tar.gz", "x.tar", ".gz"},
        {"a/b.c", ".\\", "a/b.c", "a/b", ".c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExtractFilePath(c.path, true, true), c.dir);
        EXPECT_EQ(ExtractFilePath(c.path, false, true), c.dir.substr(0, c.dir.size() - 1));
        EXPECT_EQ(ExtractFileName(c.path, true), c.name);
        EXPECT_EQ(ExtractFileName(c.path, false), c.stem);
        EXPECT_EQ(ExtractFileExt(c.path, true), c.ext);
        EXPECT_EQ(ExtractFileExt(c.path, false), c.ext.empty() ? "" : c.ext.substr(1));
    }
}

TEST(Paths, ChangesTheExtension) {
    const struct {
        std::string path, ext, expected;
    } cases[] = {
        {"x.txt", ".", "x"},
        {"x.txt", "", "x"},
        {"x", "", "x"},
        {"x.txt", ".log", "x.log"},
        {"a.tar.gz", "zip", "a.tar.zip"},
        {"dir.d\\x", "log", "dir.d\\x.log"},
        {"C:\\dir\\", "txt", "C:\\dir.txt"},
        {"C:\\dir\\", "", "C:\\dir"},
        {"", "txt", ".txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChangeFileExt(c.path, c.ext), c.expected) << c.path << " with " << c.ext;
    }
}

TEST(Paths, TellsAbsoluteFromRelative) {
    for (const char* path : {"C:\\x", "C:x", "\\\\server\\share"}) {
        EXPECT_TRUE(IsAbsolutePath(path, true)) << path;
    }
    for (const char* path : {"", "x", "\\x", "//server/share"}) {
        EXPECT_EQ(IsRelativePath(path, true), 1) << path;
    }
    EXPECT_FALSE(IsAbsolutePath("ab:c", false));
    EXPECT_THAT([] { IsAbsolutePath("ab:c", true); }, Raises<QelFileExcept>(714));
    EXPECT_THAT([] { ExtractFilePath("ab:c", true, false); }, Raises<QelFileExcept>(714));
}

TEST(Paths, ResolvesAgainstTheCurrentDirectory) {
    const TempFolder folder;
    const std::string start = GetCurrentDir(true);
    EXPECT_EQ(SetCurrentDir(folder.Path(), true), start);

    EXPECT_EQ(GetFullPath("a\\..\\b.txt", true), folder / "b.txt");
    EXPECT_EQ(ExtractFilePath("b.txt", true, false), folder / "");
    EXPECT_TRUE(IsSubPath("b.txt", "sub\\c.txt"));
    EXPECT_FALSE(IsSubPath("b.txt", "c.txt"));
    EXPECT_EQ(GetFullPath("", false), "");
    EXPECT_THAT([] { GetFullPath("", true); }, Raises<QelFileExcept>(705));

    EXPECT_EQ(SetCurrentDir("missing", false), folder.Path());
    EXPECT_THAT([] { SetCurrentDir("missing", true); }, Raises<QelExceptSys>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(SetCurrentDir(start, true), folder.Path());
}

TEST(Paths, ASubPathContinuesItsParentAtASeparator) {
    EXPECT_TRUE(IsSubPath("C:\\app", "C:\\app\\x"));
    EXPECT_TRUE(IsSubPath("C:\\app\\", "C:\\app\\x"));
    EXPECT_FALSE(IsSubPath("C:\\app", "C:\\apple"));
    EXPECT_FALSE(IsSubPath("C:\\app", "C:\\app"));
    EXPECT_FALSE(IsSubPath("C:\\app", "C:\\APP\\x"));
}

TEST(Paths, CarriesADirectoryIntoAnotherTree) {
    EXPECT_EQ(RebasePathDir("C:\\src\\", "D:\\dst\\", "C:\\src\\x.txt", false), "D:\\dst\\");
    EXPECT_EQ(RebasePathDir("C:\\src\\", "D:\\dst\\", "C:\\src\\sub\\x.txt", false), "D:\\dst\\sub\\");
    EXPECT_EQ(RebasePathDir("C:\\src", "D:\\dst", "C:\\src\\x.txt", false), "D:\\src\\");
    EXPECT_EQ(RebasePathDir("C:\\src\\", "D:", "C:\\src\\sub\\x.txt", false), "D:\\sub\\");
    EXPECT_EQ(RebasePath("src", "dst", "src\\sub\\x.txt", true), "dst\\sub\\");
    for (const char* outside : {"C:\\x.txt", "C:\\elsewhere\\x.txt", "E:\\x.txt"}) {
        EXPECT_THAT([&] { RebasePath("C:\\src", "D:\\dst", outside, false); }, Raises<QelFileExcept>(714));
    }
}

TEST(Paths, WalksTheAncestorsBelowTheRoot) {
    std::uint32_t pos = 0;
    EXPECT_EQ(NextPathPrefix("C:\\a\\b\\c", pos), "C:\\a");
    EXPECT_EQ(NextPathPrefix("C:\\a\\b\\c", pos), "C:\\a\\b");
    EXPECT_EQ(NextPathPrefix("C:\\a\\b\\c", pos), "");
    EXPECT_EQ(pos, 7u);

    pos = 0;
    EXPECT_EQ(NextPathPrefix("\\a\\b", pos), "");
    EXPECT_EQ(pos, 1u);
}

}  // namespace
}  // namespace qelutils
