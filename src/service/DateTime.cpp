#include "service/DateTime.h"

#include <stdsoap2.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <utility>

namespace service {
namespace {

namespace chrono = std::chrono;

constexpr int kTmBaseYear = 1900;
constexpr int kEpochYear = 1970;

/// Takes a text apart from the left, and remembers whether it was all as expected.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool Skip(char mark) {
        const bool found = rest.starts_with(mark);
        rest.remove_prefix(found);
        return found;
    }

    void SkipAll(std::string_view marks) {
        rest.remove_prefix(std::min(rest.find_first_not_of(marks), rest.size()));
    }

    void Expect(char mark) { good &= Skip(mark); }

    /// A number of up to `digits` digits, after an optional `separator`.
    int Field(char separator, std::size_t digits = 2) {
        Skip(separator);
        unsigned number = 0;
        const auto [end, error] =
            std::from_chars(rest.data(), rest.data() + std::min(digits, rest.size()), number);
        good &= error == std::errc();
        rest.remove_prefix(end - rest.data());
        return static_cast<int>(number);
    }

    bool AtEnd() const { return rest.empty(); }
    bool Succeeded() const { return good && AtEnd(); }

private:
    std::string_view rest;
    bool good = true;
};

std::tm ScanFields(Scanner& scanner) {
    std::tm fields{};
    const int year = scanner.Field('+', 4);
    // Year 1 is how some platforms write a date that was never set.
    fields.tm_year = (year == 1 ? kEpochYear : year) - kTmBaseYear;
    fields.tm_mon = scanner.Field('-') - 1;
    fields.tm_mday = scanner.Field('-');
    scanner.Expect('T');
    fields.tm_hour = scanner.Field(' ');
    fields.tm_min = scanner.Field(':');
    fields.tm_sec = scanner.Field(':');
    fields.tm_isdst = -1;
    if (scanner.Skip('.')) {
        scanner.SkipAll("0123456789");
    }
    return fields;
}

/// The zone's distance from UTC, if there is a zone.
std::optional<chrono::minutes> ScanZone(Scanner& scanner) {
    if (scanner.Skip('Z')) {
        return chrono::minutes(0);
    }
    const bool west = scanner.Skip('-');
    if (!west && !scanner.Skip('+')) {
        return std::nullopt;
    }
    chrono::minutes offset = chrono::hours(scanner.Field(' '));
    if (!scanner.AtEnd()) {
        offset += chrono::minutes(scanner.Field(':'));
    }
    return west ? -offset : offset;
}

std::time_t ToTime(const std::tm& fields, chrono::minutes zone) {
    const auto month =
        chrono::year(fields.tm_year + kTmBaseYear) / chrono::January + chrono::months(fields.tm_mon);
    const chrono::sys_seconds time = chrono::sys_days(month / 1) + chrono::days(fields.tm_mday - 1) +
                                     chrono::hours(fields.tm_hour) + chrono::minutes(fields.tm_min) +
                                     chrono::seconds(fields.tm_sec) - zone;
    const auto seconds = time.time_since_epoch().count();
    return std::in_range<std::time_t>(seconds) ? static_cast<std::time_t>(seconds) : -1;
}

}  // namespace

std::optional<std::time_t> ParseDateTime(std::string_view text) {
    Scanner scanner(text);
    scanner.SkipAll(" ");
    std::tm fields = ScanFields(scanner);
    const auto zone = ScanZone(scanner);
    scanner.SkipAll(" ");
    if (!scanner.Succeeded()) {
        return std::nullopt;
    }
    return zone ? ToTime(fields, *zone) : std::mktime(&fields);
}

const char* FormatDateTime(soap* context, std::time_t time) {
    const chrono::sys_seconds instant{chrono::seconds(time)};
    const auto midnight = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(instant - midnight);
    std::snprintf(context->tmpbuf, sizeof context->tmpbuf, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return context->tmpbuf;
}

}  // namespace service
