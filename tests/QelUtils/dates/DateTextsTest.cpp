/*
 * Checks the way from a locale's picture to text and back: pictures such as dd.MM.yyyy are
 * translated to strftime formats such as %d.%m.%Y or cut down to chosen parts, formats drive the
 * writing of values, and the parser reads texts by the same kind of format. A # after the percent
 * sign drops leading zeros or picks another form. The DateToText family ends in two flags, whether
 * to check the value and whether to raise on failure.
 */
#include "QelUtils/dates/CalendarTime.h"
#include "QelUtils/dates/DateFixture.h"
#include "QelUtils/dates/Formatter.h"
#include "QelUtils/dates/Parser.h"
#include "QelUtils/dates/Pictures.h"

namespace qelDate {
namespace {

using DateTextsTest = DateFixture;
using TextPair = std::pair<const char*, const char*>;

// Quoted text is copied as it stands and a doubled quote gives one quote, while a literal percent
// sign is doubled in a format. Both directions must undo each other.
TEST_F(DateTextsTest, TranslatesPicturesAndFormatsBothWays) {
    const TextPair rows[] = {
        {"dd.MM.yyyy", "%d.%m.%Y"},
        {"d/M/yy", "%#d/%#m/%y"},
        {"dddd, MMMM dd, yyyy", "%A, %B %d, %Y"},
        {"ddd MMM", "%a %b"},
        {"h:mm:ss tt", "%#I:%M:%S %p"},
        {"HH H hh m s t", "%H %#H %I %#M %#S %#p"},
        {"d' de 'MMMM", "%#d de %B"},
        {"h' o''clock'", "%#I o'clock"},
        {"MMMM''''yy", "%B'%y"},
        {"d'%d'", "%#d%%d"},
        {"", ""},
    };
    for (const auto& [picture, format] : rows) {
        EXPECT_EQ(PictureToFormat(picture), format);
        EXPECT_EQ(FormatToPicture(format), picture);
    }
    // The picture yyy matches yy and leaves a y over; in the next check an unclosed quote runs to
    // the end.
    EXPECT_EQ(PictureToFormat("yyy g"), "%yy g");
    EXPECT_EQ(PictureToFormat("d 'de' MMMM 'days"), "%#d de %B days");
}

TEST_F(DateTextsTest, TranslatesByTheFirstRowOfACallersTable) {
    // Rows are tried in order at each position, so ab has to stand before a, and the empty key is
    // skipped, since it would match anywhere. In aab'a' the first a gives 2, ab gives 1, and the
    // quoted a is translated too.
    const std::vector<std::pair<std::string, std::string>> pairs = {{"", "never"}, {"ab", "1"}, {"a", "2"}};
    EXPECT_EQ(TranslateByPairs(pairs, "aab'a'", kPictureColumn, kFormatColumn), "21'2'");
    EXPECT_EQ(TranslateByPairs(pairs, "1-2", kFormatColumn, kPictureColumn), "ab-a");
    EXPECT_EQ(TranslateByTable(DatePictureTable, "dd.MM", PictureColumn{2}, kFormatColumn), "dd.MM");
}

// In %m%%d%Y the d follows an escaped percent sign and is plain text, so asking for the day finds
// nothing.
TEST_F(DateTextsTest, ReducesAPictureToSomeParts) {
    const struct {
        const char* text;
        int parts;
        bool asDate;
        const char* reduced;
    } rows[] = {
        {"MM/dd/yyyy", kMonthPart | kYearPart, true, "MM/yyyy"},
        {"dd.MM.yyyy.", kDayPart | kMonthPart, true, "dd.MM."},
        {"yyyy. MM. dd.", kDayPart | kMonthPart, true, "MM. dd."},
        {"dd MMMM yyyy", kMonthPart, true, "MMMM"},
        {"h:mm:ss tt", kHourPart | kMinutePart, false, "h:mm"},
        {"HH:mm:ss", kMinutePart | kSecondPart, false, "mm:ss"},
        {"d' de 'MMMM' de 'yyyy", kMonthPart | kYearPart, true, "MMMM' de 'yyyy"},
        {"ddMMyyyy", kYearPart, true, "yyyy"},
        {"%d%m%Y", kMonthPart | kYearPart, true, "%m%Y"},
        {"%d%m%Y", kDayPart | kYearPart, true, "%d%Y"},
        {"%m%%d%Y", kDayPart, true, ""},
    };
    for (const auto& row : rows) {
        const PictureColumn column = row.text[0] == '%' ? kFormatColumn : kPictureColumn;
        EXPECT_EQ(ReducePicture(row.parts, row.text, column, row.asDate), row.reduced) << row.text;
    }
}

TEST_F(DateTextsTest, WritesEveryConversion) {
    // These letters serve %#p, while %p still writes PM.
    UserLocale().amPmLetters = {"a", "p"};
    // An unknown conversion such as %Q or %5 writes nothing, and neither does a lone percent sign
    // at the end.
    const TextPair rows[] = {
        {"%d.%m.%Y", "06.03.2016"},
        {"%#d.%#m.%y %e %##d %C", "6.3.16 6 06 20"},
        {"%a %A %b %h %B", "Sun Sunday Mar Mar March"},
        {"%j %#j %u %w %#w %U %W %#W", "066 66 7 00 0 10 09 9"},
        {"%H %I %#I %M %#M %S %#S %p %#p", "13 01 1 05 5 09 9 PM p"},
        {"%D|%T|%r", "03/06/16|13:05:09|01:05:09 PM"},
        {"%x|%#x|%X|%#X", "03/06/16|Sunday, March 06, 2016|13:05:09|13:05"},
        {"%c|%#c", "03/06/16 13:05:09|Sunday, March 06, 2016 13:05:09"},
        {"%z%n%t100%%", "Winter\n\t100%"},
        {"a%Qb%5c%", "abc"},
        {"abc%#", "abc"},
    };
    for (const auto& [format, text] : rows) {
        EXPECT_EQ(DateTimeToText(At(20160306, 130509), format, true, true), text) << format;
    }
    EXPECT_EQ(DateTimeToText(At(70701, 1500), "%Y %#Y %I %p %z", true, true), "0007 7 12 AM Summer");
    EXPECT_EQ(DateTimeToText(At(20160305, 123000), "%I %p", true, true), "12 PM");
    // Hour 24 gets through because checking is off, and comes out as 0, whereas hours 0 and 12
    // above are both written as 12.
    EXPECT_EQ(DateTimeToText(At(20160305, 240000), "%I %#I", false, true), "00 0");
    // A plain date has no time, so the time conversions write nothing and just the colon and space
    // remain. The zone name still follows from the date.
    EXPECT_EQ(DateToText(On(20160701), "%H:%M%p %z", true, true), ": Summer");
}

TEST_F(DateTextsTest, LeavesTheOutputAloneWhenThereIsNothingToWrite) {
    const QelDateDataType date(20160305);
    for (const char* format : {static_cast<const char*>(nullptr), "", "%H"}) {
        std::string out = "kept";
        FormatDateTime(&date, format, &out, true);
        // With nothing to write, the old content has to stay instead of being emptied.
        EXPECT_EQ(out, "kept");
    }
}

TEST_F(DateTextsTest, ChecksAValueOnlyWhenAsked) {
    // Month 13 has neither weekday nor name, so %a and %B come out blank while the digits are
    // written as they are.
    EXPECT_EQ(DateToText(On(20161330), "%d.%m.%Y%a%B", false, true), "30.13.2016");
    EXPECT_EQ(DateAsText(On(20160230), false, true, false), "");
    EXPECT_THAT([] { PartsToText(2016, 2, 30, "%d", true, true); }, Raises(655));
    EXPECT_EQ(TimeAsText(At(20160305, 250000), true, false, true), "25:00:00");
    EXPECT_THAT([] { TimeAsText(At(20160305, 250000), true, true, true); }, Raises(656));
    EXPECT_EQ(PartsToText(2016, 2, 30, 10, 0, 0, "%d %H", false, true), "30 10");
    EXPECT_EQ(PartsToText(2016, 3, 5, 25, 0, 0, "%d %H", false, false), "");
    // A valid time with the empty date gives an empty text, even with raising on.
    EXPECT_EQ(TimeAsText(At(0, 100000), true, true, true), "");
}

TEST_F(DateTextsTest, WritesInTheFormatsOfTheLocale) {
    const QelDateTimeDataType value = At(20160305, 100908);
    EXPECT_EQ(DateTimeAsText(value, false, true, true, true), "Saturday, March 05, 2016 10:09");
    // The long picture dddd, MMMM dd, yyyy loses the day together with the comma after it and
    // keeps the space before it.
    EXPECT_EQ(DatePartsAsText(value, kMonthPart | kYearPart, true, true, true), "March 2016");
    EXPECT_EQ(TimePartsAsText(value, kMinutePart | kSecondPart, true, true, true), "09:08");
    EXPECT_EQ(DateTimePartsAsText(value, kYearPart | kSecondPart, true, false, true, true), "16 08");
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0, so both conversions have to agree on the
    // shift.
    DateTimeToTm(value, fields);
    EXPECT_EQ(TmToText(fields, "%c", true, true), "03/05/16 10:09:08");
}

// The parts run from year to second. Plain conversions need their full width, while # accepts
// fewer digits, even none: .3 gives day 0. The year 35 becomes 2035 but 36 becomes 1936. A
// separator in the format matches any character of the text, yet must stop at its terminating
// null.
TEST_F(DateTextsTest, ParsesTheNamedParts) {
    constexpr int kFails = -1;
    constexpr std::uint16_t k = 99;  // Kept from before.
    const struct {
        const char* text;
        const char* format;
        std::array<std::uint16_t, 6> parts;
        int end;
    } rows[] = {
        {"05.03.2016 rest", "%d.%m.%Y r", {2016, 3, 5, k, k, k}, 10},
        {"5.3.2016", "%#d.%#m.%Y", {2016, 3, 5, k, k, k}, 8},
        {"20160305100908", "%Y%m%d%H%M%S", {2016, 3, 5, 10, 9, 8}, 14},
        {"35x03y05", "%y-%m-%d", {2035, 3, 5, k, k, k}, 8},
        {"36", "%y", {1936, k, k, k, k, k}, 2},
        {"ab07", "%%%Q%H", {k, k, k, 7, k, k}, 4},
        {".3", "%#d.%#m", {k, 3, 0, k, k, k}, 2},
        {"5.3.2016", "%d.%m.%Y", {k, k, k, k, k, k}, kFails},
        {"05.03.201", "%d.%m.%Y", {k, 3, 5, k, k, k}, kFails},
        {"05.", "%d.%#m", {k, k, 5, k, k, k}, kFails},
        {"05\0--03", "%d---%m", {k, k, 5, k, k, k}, kFails},
        {"05xx", "%d%", {k, k, 5, k, k, k}, kFails},
        {"05xx", "%d%#", {k, k, 5, k, k, k}, kFails},
    };
    for (const auto& row : rows) {
        std::array<std::uint16_t, 6> p = {k, k, k, k, k, k};
        const char* end = nullptr;
        const bool parsed =
            ParseDateTime(row.text, row.format, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], true, &end);
        // In the first row the end is 10, right after the year: the trailing text of that format
        // is not consumed.
        EXPECT_EQ(parsed ? end - row.text : kFails, row.end) << row.text << " as " << row.format;
        // A failure does not take back parts already read: 05.03.201 lacks a digit of its year but
        // leaves day 5 and month 3.
        EXPECT_EQ(p, row.parts) << row.text << " as " << row.format;
    }
}

TEST_F(DateTextsTest, RefusesMissingTextsAndOversizedNumbers) {
    std::uint16_t part = 0;
    // With both missing, the text is reported ahead of the format.
    EXPECT_THAT([&] { ParseDate(nullptr, nullptr, part, part, part, true, nullptr); }, Raises(651));
    EXPECT_THAT([&] { ParseDate("05", nullptr, part, part, part, true, nullptr); }, Raises(659));
    EXPECT_FALSE(ParseDate("05", nullptr, part, part, part, false, nullptr));

    const char* next = nullptr;
    EXPECT_TRUE(ReadNumber("0000065535", &next, 10, &part, false));
    EXPECT_FALSE(ReadNumber("65536", &next, 5, &part, false));
    // Eleven digits are refused although their value is 1. Neither refusal may touch the 65535
    // read before.
    EXPECT_FALSE(ReadNumber("00000000001", &next, 11, &part, false));
    EXPECT_EQ(part, 65535);
}

}  // namespace
}  // namespace qelDate
