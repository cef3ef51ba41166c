/*
 * Checks how locale records are read from Windows, cached in one shared map by locale identifier,
 * found by name and turned into date and time pictures. Lookups return references into that map,
 * so the tests compare addresses to show that a record was reused. The last test does without
 * DateFixture and has several threads use the host's own locale at once.
 */
#include "QelUtils/dates/DateLocale.h"

#include <latch>
#include <thread>
#include <vector>

#include "QelUtils/dates/DateFixture.h"
#include "QelUtils/dates/LocalePictures.h"
#include "QelUtils/dates/QelDateTime.h"

namespace qelDate {
namespace {

using DateLocaleTest = DateFixture;
using testing::ElementsAre;

// The host's own locale carries the user's settings, so the tests read ones that a host is unlikely to have.
constexpr LCID kGerman = 0x1007;   // Luxembourg
constexpr LCID kEnglish = 0x3409;  // The Philippines
constexpr LCID kSpanish = 0x3C0A;  // Paraguay
constexpr LCID kNoLocale = 0x7777;

// A record holds a setting in two notations, as a Windows picture such as HH:mm:ss and as a
// strftime format such as %H:%M.
TEST_F(DateLocaleTest, ReadsALocaleFromTheSystem) {
    const QelDateLocaleInfo& german = GetDateLocaleById(kGerman, true);
    EXPECT_EQ(german.name, "DEL");
    EXPECT_EQ(german.longDayNames.front() + german.longDayNames.back(), "MontagSonntag");
    EXPECT_EQ(german.longMonthNames.front() + german.longMonthNames.back(), "JanuarDezember");
    EXPECT_EQ(german.dateSeparator + german.timeSeparator, ".:");
    // Versions of Windows differ in the leading zeros.
    EXPECT_THAT(german.shortDate.format, testing::AnyOf("%d.%m.%Y", "%#d.%#m.%Y"));
    EXPECT_EQ(german.yearMonth.format, "%B %Y");
    EXPECT_EQ(german.longTime.picture, "HH:mm:ss");
    EXPECT_EQ(german.shortTime.format, "%H:%M");
    EXPECT_EQ(german.firstDayOfWeek, 1);

    const QelDateLocaleInfo& english = GetDateLocaleById(kEnglish, true);
    EXPECT_EQ(english.shortDayNames.back() + english.shortMonthNames.back(), "SunDec");
    EXPECT_THAT(english.amPmLetters, ElementsAre(testing::StrCaseEq("a"), testing::StrCaseEq("p")));
    EXPECT_EQ(english.shortTime.picture, "h:mm:ss tt");
    EXPECT_EQ(english.firstDayOfWeek, 7);
    EXPECT_EQ(english.firstWeekRule, 2U);

    EXPECT_THAT(ReadDatePicture(kSpanish, false, true, true), testing::EndsWith(" de %B de %Y"));
}

// A filling that raises must leave nothing in the map, or the next lookup would find a blank
// record and not raise. When errors are not wanted the blank record stays, with Monday as its
// first day, and even a later call that asks for errors returns it.
TEST_F(DateLocaleTest, KeepsARecordUnlessItsFillingRaised) {
    EXPECT_THROW(GetDateLocaleById(kNoLocale, true), QelExceptSys);
    EXPECT_FALSE(GetDateLocaleMap().contains(kNoLocale));

    const QelDateLocaleInfo& empty = GetDateLocaleById(kNoLocale, false);
    EXPECT_EQ(empty.name + empty.amPmLetters[0] + empty.shortTime.format, "");
    EXPECT_EQ(empty.firstDayOfWeek, 1);
    EXPECT_EQ(&GetDateLocaleById(kNoLocale, true), &empty);
}

TEST_F(DateLocaleTest, LooksALocaleUpByName) {
    EXPECT_EQ(&GetDateLocaleByName("del", true), &GetDateLocaleById(kGerman, true));
    EXPECT_EQ(&GetDateLocaleByName("", true), &UserLocale());
    // An unknown name falls back to the default locale unless errors are asked for.
    EXPECT_EQ(&GetDateLocaleByName("Elvish", false), &UserLocale());
    EXPECT_THAT([] { GetDateLocaleByName("Elvish", true); }, RaisesWith<QelExceptBaseArg>(13, "Elvish"));

    const QelDateLocaleInfo& english = GetDateLocaleByName("C", true);
    EXPECT_EQ(&english, &GetDateLocaleMap().at(0));
    EXPECT_EQ(english.shortDate.format, "%m/%d/%y");
    EXPECT_THAT(english.amPmLetters, ElementsAre("", ""));

    // SetEnglishDefaults leaves the name alone, so this text marks the system record, which the
    // empty name must find once UseUserDefaultLocale is off.
    SystemLocale().name = "kept";
    EXPECT_EQ(SetEnglishDefaults(SystemLocale()).longDayNames[0], "");
    UseUserDefaultLocale = false;
    EXPECT_EQ(GetDateLocaleByName("", true).name, "kept");
}

TEST_F(DateLocaleTest, JoinsAndReducesThePicturesOfARecord) {
    UserLocale().shortDate.picture = "yyyy";
    EXPECT_EQ(LocaleDateTimePicture(true, false, true, true), "yyyy HH:mm:ss");
    EXPECT_EQ(LocaleDateTimePicture("C", true, false, true), "dddd, MMMM dd, yyyy HH:mm");
    // Date and time are reduced separately and joined by a space. The short time HH:mm has no
    // seconds, so asking for year and second leaves just the year.
    const std::pair<int, const char*> rows[] = {
        {kYearPart | kMonthPart, "MM/yy"}, {kHourPart, "HH"}, {kYearPart | kMinutePart, "yy mm"},
        {kYearPart | kSecondPart, "yy"},   {0, ""},
    };
    for (const auto& [parts, picture] : rows) {
        EXPECT_EQ(LocaleDateTimePictureByMask(parts, "C", true, true, true), picture);
    }
}

TEST(HostLocaleTest, ThreadsThatStartTogetherWriteTheSameText) {
    const QelDateTime moment(At(20160305, 100000));
    std::vector<std::string> texts(8);
    std::latch ready(std::ssize(texts));
    std::vector<std::thread> threads;
    for (std::string& text : texts) {
        threads.emplace_back([&] {
            // The latch holds the threads until the last has arrived, so that their first uses of
            // the locale coincide. Each thread writes to its own string.
            ready.arrive_and_wait();
            text = moment.AsString(true, true, false);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_THAT(texts, testing::Each(moment.AsString(true, true, false)));
    EXPECT_THAT(texts[0], testing::HasSubstr("16"));
}

}  // namespace
}  // namespace qelDate
