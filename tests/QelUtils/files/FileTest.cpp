#include "QelUtils/files/File.h"

#include "QelUtils/files/FileFixture.h"

namespace {

using qelutils::UniqueHandle;

class FileClass : public FileFixture {
protected:
    const std::string name = folder.Write("a.txt", "old");
    const std::string missing = folder / "missing.txt";
};

TEST_F(FileClass, ModeTextsDecideOnCreationAndAccess) {
    const struct {
        const char* mode;
        bool opensExisting, createsMissing, empties, reads, writes;
    } cases[] = {
        {"r", true, false, false, true, false},   {"r+", true, false, false, true, true},
        {"r +", true, false, false, true, false}, {"R", true, true, false, true, false},
        {"w", false, true, false, false, true},   {"w+", false, true, false, true, true},
        {"W", true, true, true, false, true},     {"W+", true, true, true, true, true},
        {"rw", false, true, false, false, true},  {"wr", false, true, false, false, true},
        {"wR", true, true, false, true, true},    {"WRw+", true, true, true, false, true},
        {"s", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        folder.Write("a.txt", "old");
        DeleteFileA(missing.c_str());
        File existing(name.c_str(), c.mode, false, false);
        File created(missing.c_str(), c.mode, false, false);
        EXPECT_EQ(existing.IsOpen(), c.opensExisting);
        EXPECT_EQ(created.IsOpen(), c.createsMissing);
        EXPECT_EQ(existing.IsOpen() && existing.GetSize(true) == 0, c.empties);

        File& file = existing.IsOpen() ? existing : created;
        char byte = 'x';
        EXPECT_EQ(file.ReadAt(&byte, 1, 0, nullptr, false) == 0, c.reads);
        EXPECT_EQ(file.WriteAt(&byte, 0, 1, nullptr, false) == 0, c.writes);
    }
}

TEST_F(FileClass, SharesOnlyWhatTheModeAllows) {
    const auto admits = [&](const char* first, const char* second) {
        const File holder(name.c_str(), first, false, true);
        return File(name.c_str(), second, false, false).IsOpen();
    };
    EXPECT_FALSE(admits("r", "rs+"));
    EXPECT_TRUE(admits("rs", "rs+"));
    EXPECT_FALSE(admits("rs", "r+s+"));
    EXPECT_TRUE(admits("rs+", "r+s+"));
}

TEST_F(FileClass, CreatesDirectoriesOnlyForWriting) {
    const std::string deep = folder / "x\\y\\b.txt";
    EXPECT_FALSE(File(deep.c_str(), "R", true, false).IsOpen());
    EXPECT_FALSE(folder.Exists("x"));
    EXPECT_TRUE(File(deep.c_str(), "W+", true, true).IsOpen());
    EXPECT_FALSE(File("", "W+", true, false).IsOpen());
}

TEST_F(FileClass, WritesAndReadsAtOffsetsWithoutTruncating) {
    File file(name.c_str(), 'w', true);
    std::uint32_t count = 0;
    EXPECT_EQ(file.WriteAt("LD", 1, 2, &count, true), 0u);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(file.Append("er", 2, nullptr, true), 0u);
    EXPECT_EQ(file.AppendLocked("!", 1), 5);
    EXPECT_EQ(file.Flush(true), 0u);
    EXPECT_EQ(file.Rewind(3, true), 0u);
    EXPECT_EQ(folder.Read("a.txt"), "oLDer!");

    char buffer[10] = {};
    EXPECT_EQ(file.ReadLocked(buffer, 9, 2), 4);
    EXPECT_STREQ(buffer, "Der!");
    EXPECT_EQ(file.ReadAt(buffer, 9, 0x90000000, &count, true), 0u);
    EXPECT_EQ(count, 0u);
}

TEST_F(FileClass, FailsAtOnceOnALockedRegion) {
    const UniqueHandle other(File::OpenHandle(name.c_str(), 'w', true));
    ASSERT_TRUE(LockFile(other.Get(), 2, 0, 10, 0));
    File file(name.c_str(), 'w', true);
    char byte = 0;
    EXPECT_EQ(file.WriteAt("x", 0, 1, nullptr, true), 0u);
    EXPECT_EQ(file.WriteAt("x", 2, 1, nullptr, false), DWORD{ERROR_LOCK_VIOLATION});
    EXPECT_THAT([&] { file.Append("x", 1, nullptr, true); },
                RaisesWith<QelExceptSys>(ERROR_LOCK_VIOLATION, {name}));
    EXPECT_EQ(file.AppendLocked("x", 1), -1);
    EXPECT_EQ(file.ReadLocked(&byte, 1, 2), 0);
    EXPECT_EQ(file.Rewind(0, false), INVALID_SET_FILE_POINTER);
    EXPECT_TRUE(LockFile(other.Get(), 0, 0, 1, 0)) << "The first write has kept its lock.";
}

TEST_F(FileClass, AFailedAppendIsNoOffset) {
    EXPECT_EQ(File(name.c_str(), 'r', true).AppendLocked("x", 1), -1);
}

TEST_F(FileClass, DoesNotAppendIntoTheMiddleOfAHugeFile) {
    const UniqueHandle other(File::OpenHandle(name.c_str(), 'w', true));
    if (!SetFilePointerEx(other.Get(), {.QuadPart = 0x1'0000'0001}, nullptr, FILE_BEGIN) ||
        !SetEndOfFile(other.Get())) {
        GTEST_SKIP() << "There is no room for a file of 4 GiB.";
    }
    File file(name.c_str(), 'w', true);
    EXPECT_EQ(file.Append("x", 1, nullptr, false), DWORD{ERROR_FILE_TOO_LARGE});
    EXPECT_EQ(file.GetSize(false), INVALID_FILE_SIZE);
    EXPECT_EQ(file.Rewind(0, true), 0u);
}

TEST_F(FileClass, OnlyTheOneLetterOpenRemembersAFailedName) {
    File file(name.c_str(), "r", false, true);
    EXPECT_TRUE(file.Recreate());
    EXPECT_EQ(folder.Read("a.txt"), "");

    EXPECT_THAT([&] { file.Open(missing.c_str(), 'r', true); },
                RaisesWith<QelExceptSys>(ERROR_FILE_NOT_FOUND, {missing}));
    EXPECT_FALSE(file.Open(missing.c_str(), 'r', false));
    EXPECT_EQ(file.GetName(), missing);
    EXPECT_FALSE(file.Open(missing.c_str(), "r", false, false));
    EXPECT_EQ(file.GetName(), "");
    EXPECT_FALSE(file.Recreate());
}

TEST_F(FileClass, AClosedFileIsHarmless) {
    File file(missing.c_str(), 'w', true);
    EXPECT_EQ(file.HasHandle(), 1);
    EXPECT_TRUE(file.Close(true));
    EXPECT_EQ(file.GetName(), "");
    EXPECT_TRUE(file.Close(true));
    EXPECT_EQ(file.Flush(true), 0u);
    EXPECT_EQ(file.GetSize(true), 0u);
    EXPECT_EQ(file.Rewind(0, true), INVALID_SET_FILE_POINTER);
    EXPECT_THAT([&] { file.Append("x", 1, nullptr, true); },
                RaisesWith<QelExceptSys>(ERROR_INVALID_HANDLE, {}));
}

}  // namespace
