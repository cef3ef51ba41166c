#include "QelUtils/files/WholeFiles.h"

#include <gmock/gmock.h>

#include "QelUtils/system/UniqueHandle.h"
#include "support/Errors.h"
#include "support/TempFolder.h"

using namespace qelutils;
using namespace std::string_literals;

namespace {

class WholeFiles : public testing::Test {
protected:
    static UniqueHandle Open(const std::string& name, DWORD access) {
        return UniqueHandle(
            CreateFileA(name.c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    }

    TempFolder folder;
};

TEST_F(WholeFiles, WritesAndReadsExactlyTheBytes) {
    const std::string file = folder.Write("data", "longer than what replaces it");
    for (const std::string& bytes : {"a\0\r\n\x1A\xFF"s, ""s}) {
        EXPECT_TRUE(WriteBufferToFile(QelBuf(bytes.data(), bytes.size()), file, true, false, false));
        EXPECT_EQ(folder.Read("data"), bytes);
        std::string read = file;
        EXPECT_TRUE(ReadFileToString(read, read, true));
        EXPECT_EQ(read, bytes);
    }
    EXPECT_TRUE(WriteStringToFile("text\0more"s, file, true, false, false));
    EXPECT_EQ(folder.Read("data"), "text");
}

TEST_F(WholeFiles, ReportsAMissingFile) {
    const std::string file = folder / "missing";
    std::string text = "old";
    EXPECT_FALSE(ReadFileToString(file, text, false));
    EXPECT_EQ(text, "");
    EXPECT_THAT([&] { ReadFileToString(file, text, true); },
                RaisesWith<QelExceptSys>(ERROR_FILE_NOT_FOUND, {file}));
    EXPECT_THAT([&] { ReadFileToString("", text, false); }, Raises<QelFileExcept>(705));
}

TEST_F(WholeFiles, LeavesTheOutputEmptyAfterAFailedRead) {
    const std::string file = folder.Write("data", "locked");
    const UniqueHandle other = Open(file, GENERIC_READ);
    ASSERT_TRUE(LockFile(other.Get(), 2, 0, 1, 0));

    QelBuf out("old", 3);
    EXPECT_FALSE(ReadFileToBuffer(file, out, false));
    EXPECT_TRUE(out.IsEmpty());
    out.Assign("old", 3);
    EXPECT_THAT([&] { ReadFileToBuffer(file, out, true); }, Raises<QelExceptSys>(ERROR_LOCK_VIOLATION));
    EXPECT_TRUE(out.IsEmpty());
}

TEST_F(WholeFiles, DoesNotPassOffTheStartOfAHugeFileAsTheWhole) {
    const std::string file = folder.Write("huge", "");
    {
        // Setting the end writes nothing, so the 4 GiB take no time.
        const UniqueHandle handle = Open(file, GENERIC_WRITE);
        ASSERT_TRUE(SetFilePointerEx(handle.Get(), {.QuadPart = 0x1'0000'0005}, nullptr, FILE_BEGIN));
        ASSERT_TRUE(SetEndOfFile(handle.Get()));
    }
    QelBuf out;
    EXPECT_FALSE(ReadFileToBuffer(file, out, false));
    EXPECT_THAT([&] { ReadFileToBuffer(file, out, true); }, Raises<QelExceptSys>(ERROR_FILE_TOO_LARGE));
}

TEST_F(WholeFiles, CreatesDirectoriesOnlyWhenAsked) {
    const std::string file = folder / "a\\b\\data";
    EXPECT_FALSE(WriteStringToFile("text", file, false, false, false));
    EXPECT_THAT([&] { WriteStringToFile("text", file, true, false, false); },
                Raises<QelExceptSys>(ERROR_PATH_NOT_FOUND));
    EXPECT_TRUE(WriteStringToFile("text", file, true, false, true));
    EXPECT_EQ(folder.Read("a\\b\\data"), "text");
}

TEST_F(WholeFiles, ReplacesAReadOnlyFileWhenAsked) {
    const std::string file = folder.Write("data", "old");
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(WriteStringToFile("new", file, true, true, false));
    EXPECT_EQ(folder.Read("data"), "new");
    EXPECT_EQ(GetFileAttributesA(file.c_str()) & FILE_ATTRIBUTE_READONLY, 0U);
}

}  // namespace
