#include "QelUtils/files/TempNames.h"

#include "QelUtils/files/FileFixture.h"
#include "QelUtils/files/Listing.h"
#include "QelUtils/files/Paths.h"

namespace qelutils {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;

/// Points the system's temporary directory at the test's folder.
class TempNames : public FileFixture {
protected:
    TempNames() { SetEnvironmentVariableA("TMP", folder.Path().c_str()); }
    ~TempNames() override { SetEnvironmentVariableA("TMP", original.c_str()); }

private:
    const std::string original = GetTempDir(true);
};

TEST_F(TempNames, MakesANameAndLeavesNoFile) {
    EXPECT_EQ(GetTempDir(true), folder / "");
    EXPECT_THAT(MakeTempFileName("tmp", "txt", true, true, true),
                AllOf(StartsWith(folder / "tmp"), EndsWith(".txt")));

    const std::string start = SetCurrentDir(MakeDir("current"), true);
    EXPECT_THAT(MakeTempFileName("abc", "", false, false, true),
                AllOf(StartsWith(folder / "current\\abc"), EndsWith(".tmp")));
    SetCurrentDir(start, true);

    std::deque<std::string> paths;
    EXPECT_FALSE(ListFilePaths(folder.Path(), "*.*", &paths, true));
}

TEST_F(TempNames, GivesNoNameWhenWindowsGivesNone) {
    SetEnvironmentVariableA("TMP", (folder / "missing").c_str());
    EXPECT_EQ(MakeTempFileName("tmp", "txt", true, true, false), "");
    EXPECT_THROW(MakeTempFileName("tmp", "txt", true, true, true), QelExceptSys);
}

}  // namespace
}  // namespace qelutils
