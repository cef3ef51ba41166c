#include <gtest/gtest.h>

#include "QelUtils/version/QelVersionNumber.h"

namespace {

TEST(VersionNumber, ParsesWhateverTextItIsGiven) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.2", "1.2.0.0"},      {".1..2", "1.2.0.0"},           {"1.2.3.4.5", "1.2.3.4"},
        {"70000", "4464.0.0.0"}, {" 7b.x.-1.+2", "7.0.65535.2"}, {"none", "0.0.0.0"},
        {"", "0.0.0.0"},         {nullptr, "0.0.0.0"},
    };
    for (const auto& [text, expected] : cases) {
        QelVersionNumber version(9, 9, 9, 9);
        version = text;
        EXPECT_EQ(version.ToString(), expected);
    }
}

TEST(VersionNumber, WritesOneToFourParts) {
    const QelVersionNumber version(1, 2, 3, 4);
    EXPECT_EQ(version.ToString(0), "1");
    EXPECT_EQ(version.ToString(2), "1.2");
    EXPECT_EQ(version.ToString(9), "1.2.3.4");
}

TEST(VersionNumber, ComparesTheLeadingPartsAsNumbers) {
    const QelVersionNumber older(1, 2, 9, 0);
    const QelVersionNumber newer(1, 10, 0, 0);
    EXPECT_TRUE(older < newer && newer > older && older != newer);
    EXPECT_TRUE(QelVersionNumber::Equal(older, newer, 1));
    EXPECT_FALSE(QelVersionNumber::Equal(older, newer, 9));
    EXPECT_FALSE(QelVersionNumber::Less(older, newer, 1));
    EXPECT_TRUE(QelVersionNumber::Less(older, newer, 2));
    EXPECT_TRUE(QelVersionNumber::Greater(newer, older, 9));

    EXPECT_FALSE(newer.IsZeroFrom(1));
    EXPECT_TRUE(newer.IsZeroFrom(2));
    EXPECT_TRUE(newer.IsZeroFrom(4));
    EXPECT_FALSE(newer.IsZeroFrom(5));
}

TEST(VersionNumber, ValidatesATextByItsDots) {
    for (const char* text : {"1.2.3.4", "1.2.3.4.", "1...4"}) {
        EXPECT_TRUE(QelVersionNumber::IsValidText(text, 4)) << text;
    }
    for (const char* text : {"", "1.2.3", "1.2.3.", "1.2.a.4", "1.2.3.4.5"}) {
        EXPECT_FALSE(QelVersionNumber::IsValidText(text, 4)) << text;
    }
}

}  // namespace
