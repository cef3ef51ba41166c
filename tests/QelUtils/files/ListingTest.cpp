#include "QelUtils/files/Listing.h"

#include "QelUtils/files/Attributes.h"
#include "QelUtils/files/FileFixture.h"

namespace qelutils {
namespace {

using qelDate::QelDateTime;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Listing = FileFixture;

FILETIME AtUnixTime(std::uint64_t seconds, std::uint32_t ticks = 0) {
    const std::uint64_t value = (seconds + 11'644'473'600) * 10'000'000 + ticks;
    return {static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
}

TEST(FileTimes, KeepThePointInTimeInWinterAndInSummer) {
    const std::pair<std::uint64_t, QelDateTime> cases[] = {
        {1452861296, QelDateTime(2016, 1, 15, 12, 34, 56, false)},
        {1468586096, QelDateTime(2016, 7, 15, 12, 34, 56, false)},
    };
    for (const auto& [seconds, dateTime] : cases) {
        const FILETIME almostASecondLater = AtUnixTime(seconds, 9'999'999);
        EXPECT_TRUE(FileTimeToDateTime(&almostASecondLater) == dateTime) << seconds;
        const FILETIME expected = AtUnixTime(seconds);
        const FILETIME converted = DateTimeToFileTime(dateTime);
        EXPECT_EQ(CompareFileTime(&converted, &expected), 0) << seconds;
    }
    EXPECT_THAT([] { DateTimeToFileTime(QelDateTime()); }, Raises<QelExceptSys>(ERROR_INVALID_PARAMETER));
}

TEST(FileEntries, TakeEveryFieldFromTheSearchAndDateThemselves) {
    WIN32_FIND_DATAA found = {};
    found.dwFileAttributes = FILE_ATTRIBUTE_HIDDEN;
    found.ftLastAccessTime = AtUnixTime(0);
    found.ftLastWriteTime = AtUnixTime(1452861296);
    found.nFileSizeHigh = 1;
    found.nFileSizeLow = 2;
    found.cFileName[0] = 'a';

    const FileEntry original = MakeFileEntry("dir\\", &found);
    const std::deque<FileEntry> copies(2, original);
    const FileEntry& copy = copies.back();
    EXPECT_EQ(copy.name, "a");
    EXPECT_EQ(copy.path, "dir\\a");
    EXPECT_EQ(copy.attributes, AttrHidden);
    EXPECT_EQ(copy.created.GetYear(false), 1601);
    EXPECT_EQ(copy.accessed.GetYear(false), 1970);
    EXPECT_EQ(copy.modified.GetYear(false), 2016);
    EXPECT_EQ(&copy.dateRef, &copy.modified);
    EXPECT_EQ(SumEntrySizes(copies).Value(), 0x2'0000'0004u);
}

TEST_F(Listing, DescribesOnePathPatternOrRoot) {
    const std::string file = folder.Write("a.txt", "abc");
    const std::string root = folder.Path().substr(0, 3);
    const std::pair<std::string, std::string> cases[] = {
        {folder / "", folder.Path()}, {folder / ".", folder.Path()}, {root, root}, {folder / "*.txt", file}};
    FileEntry entry;
    for (const auto& [path, fullPath] : cases) {
        EXPECT_TRUE(GetFileEntry(path, entry)) << path;
        EXPECT_EQ(entry.path, fullPath);
    }
    EXPECT_FALSE(GetFileEntry(folder / "missing", entry));
    EXPECT_EQ(entry.size.Value(), 3u);
}

TEST_F(Listing, OnlyTheBareNamesIncludeTheDots) {
    std::deque<std::string> names;
    EXPECT_TRUE(ListNames(folder / "*.*", &names));
    EXPECT_THAT(names, UnorderedElementsAre(".", ".."));
    EXPECT_FALSE(ListNames(folder / "*.txt", &names));

    std::deque<FileEntry> entries;
    EXPECT_FALSE(ListEntries(folder.Path(), "*.*", &entries, true, true));
    EXPECT_TRUE(ListSubdirectories(folder.Path(), "*.*", &entries));
    EXPECT_FALSE(ListEntries("", "*.*", &entries, true, true));
    EXPECT_THAT(entries, IsEmpty());
}

TEST_F(Listing, DescendsIntoEverySubdirectoryAfterItsParent) {
    const std::string deep = folder.Write("a\\b\\deep.txt", "1234");
    const std::string shallow = folder.Write("a\\z.txt", "12");
    folder.Write("a\\other", "1");

    std::deque<std::string> paths;
    EXPECT_FALSE(ListFilePaths(folder.Path(), "*.*", &paths, false));
    EXPECT_TRUE(ListFilePaths(folder.Path(), "*.txt", &paths, true));
    EXPECT_TRUE(ListSubdirectoryPaths(folder / "a\\", "*.*", &paths));
    EXPECT_THAT(paths, ElementsAre(shallow, deep, folder / "a\\b"));

    std::deque<FileEntry> entries;
    EXPECT_TRUE(ListEntries(folder.Path(), "b*", &entries, true, true));
    EXPECT_THAT(entries, ElementsAre(Field(&FileEntry::name, "b")));

    EXPECT_EQ(GetDirectorySize(folder / "a", false).Value(), 3u);
    EXPECT_EQ(GetDirectorySize(folder / "a", true).Value(), 7u);
    EXPECT_EQ(GetDirectorySize(folder / "missing", true).Value(), 0u);
}

}  // namespace
}  // namespace qelutils
