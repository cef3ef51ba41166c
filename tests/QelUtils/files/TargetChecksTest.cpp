#include "QelUtils/files/TargetChecks.h"

#include "QelUtils/files/FileFixture.h"
#include "QelUtils/files/Listing.h"

namespace qelutils {
namespace {

using TargetChecks = FileFixture;

TEST_F(TargetChecks, WritesSizesInWholeUnits) {
    const std::pair<qlLongLong, const char*> cases[] = {
        {1023, "0 Kb"},
        {1536, "1 Kb"},
        {0x6000'0000, "1 Gb + 524288 Kb"},
        {{0x8000'0000, 1}, "6 Gb + 0 Kb"},
        {{0xFFFF'FFFF, 0x3FFF'FFFF}, "4294967295 Gb + 1048575 Kb"},
    };
    for (const auto& [size, text] : cases) {
        EXPECT_EQ(FormatSize(size), text);
    }
    EXPECT_THAT([] { FormatSize({7, 0x4000'0000}); }, RaisesWith<QelExceptBaseArg>(12, {"1073741824", "7"}));
}

TEST_F(TargetChecks, AnUnknownVolumeHasNoSpace) {
    qlLongLong total;
    GetDiskSpace(folder.Path(), nullptr, &total, nullptr);
    EXPECT_GT(GetFreeSpace(folder.Path()).Value(), 0u);
    EXPECT_GE(total.Value(), GetFreeSpace(folder.Path()).Value());
    GetDiskSpace(folder / "missing", nullptr, &total, nullptr);
    EXPECT_EQ(total.Value(), 0u);
}

TEST_F(TargetChecks, TheProbeLeavesTheDirectoryAsItWas) {
    const std::string namesake = folder.Write("qelWTest.tmp", "kept");
    EXPECT_TRUE(IsWritableDirectory(folder.Path()));
    EXPECT_FALSE(IsWritableDirectory(folder / "missing"));

    std::deque<std::string> paths;
    ListFilePaths(folder.Path(), "*.*", &paths, true);
    EXPECT_THAT(paths, testing::ElementsAre(namesake));
    EXPECT_EQ(folder.Read("qelWTest.tmp"), "kept");
}

TEST_F(TargetChecks, DemandsASourceAWritableTargetAndRoom) {
    const std::string missing = folder / "missing";
    EXPECT_NO_THROW(CheckTargetSpace(folder.Path(), missing, true));
    EXPECT_THAT([&] { CheckTargetSpace(missing, folder / "", false); },
                RaisesWith<QelFileExcept>(705, {missing}));
    EXPECT_THAT([&] { CheckTargetSpace(folder.Path(), missing + "\\", false); },
                RaisesWith<QelFileExcept>(707, {missing + "\\"}));

    std::deque<FileEntry> huge(1);
    huge[0].size = qlLongLong(0, 0x1000'0000);
    const auto check = [&] { CheckTargetSpace(huge, folder / ""); };
    EXPECT_THAT(check, Raises<QelFileExcept>(706));
    EXPECT_THAT(check, testing::Throws<QelFileExcept>(testing::Property(
                           &QelFileExcept::GetArgs,
                           testing::Pointee(testing::ElementsAre(folder / "", "1073741824 Gb + 0 Kb",
                                                                 testing::EndsWith(" Kb"))))));
}

TEST_F(TargetChecks, LooksForSomeOrAllTargets) {
    const std::string existing = folder.Write("b.bak", "");
    std::deque<std::string> paths;
    std::string first = "untouched";
    EXPECT_TRUE(TargetsExist(&paths, folder.Path(), "", true, &first));
    EXPECT_FALSE(TargetsExist(&paths, folder.Path(), "", false, &first));

    paths = {"X:\\a.txt", "X:\\b.txt"};
    EXPECT_FALSE(TargetsExist(&paths, folder.Path(), "", false, &first));
    EXPECT_FALSE(TargetsExist(&paths, folder.Path(), "bak", true, &first));
    EXPECT_EQ(first, "untouched");
    EXPECT_TRUE(TargetsExist(&paths, folder.Path(), "bak", false, &first));
    EXPECT_EQ(first, existing);
    paths.pop_front();
    EXPECT_TRUE(TargetsExist(&paths, folder.Path(), "bak", true, nullptr));
}

}  // namespace
}  // namespace qelutils
