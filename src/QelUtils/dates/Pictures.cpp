/*
 * Translates between Windows date pictures such as "dd.MM.yyyy" and percent formats such as
 * "%d.%m.%Y", and cuts either down to chosen parts. Split breaks a text into table elements, each
 * with the literal that follows it, and translation and reduction rebuild a text from these
 * pieces. The pieces are views into the source text and pointers into the table, so both must
 * outlive them. TranslateByPairs works without pieces and copies what it does not match.
 */
#include "QelUtils/dates/Pictures.h"

#include <algorithm>
#include <string_view>

#include "QelUtils/system/StartupOrder.h"
#include "QelUtils/text/Trim.h"

namespace qelDate {
namespace {

constexpr char kQuote = '\'';
constexpr char kPercent = '%';
/// What Windows does not take literally in a picture.
constexpr std::string_view kPictureLetters = "dgHhMmsty'";

using TextPair = std::pair<std::string, std::string>;

// The result is a view into the row. A column that is neither picture nor format gives an empty
// cell, which Match passes over.
std::string_view Cell(const std::string& first, const std::string& second, PictureColumn column) {
    if (column == kPictureColumn) {
        return first;
    }
    return column == kFormatColumn ? second : std::string_view();
}

std::string_view Cell(const DatePictureFormat& row, PictureColumn column) {
    return Cell(row.picture, row.format, column);
}

std::string_view Cell(const TextPair& row, PictureColumn column) {
    return Cell(row.first, row.second, column);
}

/// The first row with which `text` starts, or null.
template <class Row>
const Row* Match(const std::vector<Row>& table, std::string_view text, PictureColumn column) {
    const auto found = std::ranges::find_if(table, [&](const Row& row) {
        // Every text starts with the empty string, so an empty cell would match everywhere and the
        // callers would remove nothing and never finish.
        return !Cell(row, column).empty() && text.starts_with(Cell(row, column));
    });
    return found == table.end() ? nullptr : &*found;
}

/// Removes the literal text with which `rest` starts, up to the next element, and returns it as it is
/// written.
std::string_view TakeLiteral(const std::vector<DatePictureFormat>& table, std::string_view& rest,
                             PictureColumn column) {
    std::size_t length = 0;
    bool quoted = false;
    // Inside quotes no element is looked for, so the d in 'de' stays literal. An unclosed quote
    // makes the whole rest literal. A doubled quote switches the state twice and so leaves it
    // unchanged.
    while (length < rest.size() && (quoted || !Match(table, rest.substr(length), column))) {
        if (column == kPictureColumn && rest[length] == kQuote) {
            quoted = !quoted;
        }
        // "%%" is stepped over as a pair. Otherwise the second '%' of "%%d" would be taken
        // together with the d as the element "%d".
        length += column == kFormatColumn && rest.substr(length).starts_with("%%") ? 2 : 1;
    }
    const std::string_view literal = rest.substr(0, length);
    rest.remove_prefix(length);
    return literal;
}

/// An element and the literal text after it. The first piece of a text is its leading literal and has no row.
struct Piece {
    const DatePictureFormat* row;
    std::string_view literal;
};

std::vector<Piece> Split(const std::vector<DatePictureFormat>& table, std::string_view text,
                         PictureColumn column) {
    std::vector<Piece> pieces{{nullptr, TakeLiteral(table, text, column)}};
    // TakeLiteral stops only at an element or at the end, so a failed match here means that the
    // text is used up.
    while (const DatePictureFormat* row = Match(table, text, column)) {
        text.remove_prefix(Cell(*row, column).size());
        pieces.push_back({row, TakeLiteral(table, text, column)});
    }
    return pieces;
}

// Strips the quotes and doubles each '%', which would otherwise start a conversion. 'o''clock'
// becomes o'clock: the first quote opens, the pair inside gives one quote, the last one closes.
std::string PictureLiteralToFormat(std::string_view literal) {
    std::string format;
    bool quoted = false;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] != kQuote) {
            format.append(literal[i] == kPercent ? 2 : 1, literal[i]);
        } else if (quoted && literal.substr(i).starts_with("''")) {
            format += literal[i++];
        } else {
            quoted = !quoted;
        }
    }
    return format;
}

// Halves "%%", doubles quotes, and puts the whole literal in quotes if it holds a character with a
// meaning in pictures. " de " is quoted because of its d, while ". " stays as it is.
std::string FormatLiteralToPicture(std::string_view literal) {
    std::string picture;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        picture.append(literal[i] == kQuote ? 2 : 1, literal[i]);
        if (literal.substr(i).starts_with("%%")) {
            ++i;
        }
    }
    return picture.find_first_of(kPictureLetters) == std::string::npos ? picture : kQuote + picture + kQuote;
}

std::string TranslateLiteral(std::string_view literal, PictureColumn from, PictureColumn to) {
    if (from == kPictureColumn && to == kFormatColumn) {
        return PictureLiteralToFormat(literal);
    }
    if (from == kFormatColumn && to == kPictureColumn) {
        return FormatLiteralToPicture(literal);
    }
    // Within one column, or with any other column, the literal needs no change.
    return std::string(literal);
}

}  // namespace

// Match takes the first row that fits, so a longer picture must stand before a shorter one that
// begins it: "MMMM", "MMM", "MM", "M". With "M" first, "MM" would be read as two months without a
// leading zero. The order does not matter for the formats, as none of them begins another.
std::vector<DatePictureFormat> BuildPictureTable() {
    return {
        {"yyyy", "%Y", kYearPart},     {"MMMM", "%B", kMonthPart},    {"MMM", "%b", kMonthPart},
        {"dddd", "%A", kDayPart},      {"ddd", "%a", kDayPart},       {"yy", "%y", kYearPart},
        {"MM", "%m", kMonthPart},      {"dd", "%d", kDayPart},        {"HH", "%H", kHourPart},
        {"hh", "%I", kHourPart},       {"mm", "%M", kMinutePart},     {"ss", "%S", kSecondPart},
        {"tt", "%p", kTimeMarkerPart}, {"M", "%#m", kMonthPart},      {"d", "%#d", kDayPart},
        {"H", "%#H", kHourPart},       {"h", "%#I", kHourPart},       {"m", "%#M", kMinutePart},
        {"s", "%#S", kSecondPart},     {"t", "%#p", kTimeMarkerPart},
    };
}

// The table is filled at run time. The priority fixes its place among the static objects, so that
// those initialised later can already translate pictures.
[[gnu::init_priority(qelutils::kStartDatePictures)]] const std::vector<DatePictureFormat> DatePictureTable =
    BuildPictureTable();

std::string PictureToFormat(const std::string& picture) {
    return TranslateByTable(DatePictureTable, picture, kPictureColumn, kFormatColumn);
}

std::string FormatToPicture(const std::string& format) {
    return TranslateByTable(DatePictureTable, format, kFormatColumn, kPictureColumn);
}

// The picture "d 'de' MMMM" splits into d with the literal " 'de' " and MMMM with an empty one,
// and becomes "%#d de %B". Text before the first element arrives as a piece without a row and is
// translated all the same.
std::string TranslateByTable(const std::vector<DatePictureFormat>& table, const std::string& source,
                             PictureColumn from, PictureColumn to) {
    std::string result;
    for (const Piece& piece : Split(table, source, from)) {
        if (piece.row) {
            result += Cell(*piece.row, to);
        }
        result += TranslateLiteral(piece.literal, from, to);
    }
    return result;
}

std::string TranslateByPairs(const std::vector<TextPair>& table, const std::string& source,
                             PictureColumn from, PictureColumn to) {
    std::string result;
    for (std::string_view rest = source; !rest.empty();) {
        const TextPair* row = Match(table, rest, from);
        // An unmatched character is copied as it is; quotes and "%%" have no special meaning here.
        // Each pass removes at least one character, as Match never returns a row with an empty
        // cell.
        result += row ? Cell(*row, to) : rest.substr(0, 1);
        rest.remove_prefix(row ? Cell(*row, from).size() : 1);
    }
    return result;
}

// Keeps the elements whose part is in `parts`, each joined to the next by the literal that
// followed the earlier one. From "dd.MM.yyyy", day and year give "dd.yyyy". Literals before the
// first element or after a dropped one disappear.
std::string ReducePicture(std::uint16_t parts, const std::string& text, PictureColumn column, bool asDate) {
    std::string result;
    std::string_view separator;
    for (const Piece& piece : Split(DatePictureTable, text, column)) {
        if (piece.row && (piece.row->parts & parts) != 0) {
            result.append(separator).append(Cell(*piece.row, column));
            separator = piece.literal;
        }
    }
    // A date keeps the literal after its last element: day and month of "dd.MM.yyyy" give
    // "dd.MM.". A time drops it, so hour and minute of "HH:mm:ss" give "HH:mm".
    if (asDate) {
        result += separator;
    }
    // Removes the space that a kept separator can leave at the end, as when "d MMMM yyyy" loses
    // its year.
    return qelutils::Trim(result, ' ');
}

}  // namespace qelDate
