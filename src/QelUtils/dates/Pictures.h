#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The text of a date is described either by a Windows picture, "dd.MM.yyyy", or by a format, "%d.%m.%Y". Both
// consist of elements and literal text. A picture protects literal text by single quotes, within which a
// quote is doubled; a format doubles a literal "%".

namespace qelDate {

/// The bits of a mask that names parts of a picture or a format.
enum PartMask : std::uint16_t {
    kYearPart = 1,
    kMonthPart = 2,
    kDayPart = 4,  ///< With the name of the day.
    kHourPart = 8,
    kMinutePart = 16,
    kSecondPart = 32,
    kTimeMarkerPart = 64,
    kDateParts = kYearPart | kMonthPart | kDayPart,
    kTimeParts = kHourPart | kMinutePart | kSecondPart | kTimeMarkerPart,
};

/// One element in both syntaxes, with the part that it shows.
struct DatePictureFormat {
    std::string picture;
    std::string format;
    std::uint16_t parts;
};

/// Chooses a syntax, or the first or the second text of a pair. Any other value chooses an empty text.
enum PictureColumn : std::int32_t { kPictureColumn, kFormatColumn };

/// Every element that has both forms, longer pictures before their prefixes.
std::vector<DatePictureFormat> BuildPictureTable();
/// The same, built when the library is loaded.
extern const std::vector<DatePictureFormat> DatePictureTable;

std::string PictureToFormat(const std::string& picture);
std::string FormatToPicture(const std::string& format);

/// Translates each element by the first row that matches it, and keeps literal text literal.
std::string TranslateByTable(const std::vector<DatePictureFormat>& table, const std::string& source,
                             PictureColumn from, PictureColumn to);
/// The same for texts of no particular syntax: whatever matches no row is copied.
std::string TranslateByPairs(const std::vector<std::pair<std::string, std::string>>& table,
                             const std::string& source, PictureColumn from, PictureColumn to);

/// The elements that show one of `parts`, each with the literal text that follows it. The last one keeps that
/// text only with `asDate`, since a date may end in a full stop. Spaces at both ends are dropped.
std::string ReducePicture(std::uint16_t parts, const std::string& text, PictureColumn column, bool asDate);

}  // namespace qelDate
