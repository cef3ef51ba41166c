#pragma once

#include <ctime>
#include <optional>
#include <string_view>

struct soap;

/// The text of an xsd:dateTime. The runtime's own reader is not used: it takes a bare date for a date-time
/// and "+0200" for 200 hours, and goes through the C library's time zone code even for UTC.
namespace service {

/// Reads "2024-02-29T13:05:09", with or without the dashes and colons, then an optional fraction, which is
/// dropped, and an optional zone; without one the time is local. A field beyond its range carries over, as
/// with mktime, and a time that time_t cannot hold gives -1. Nothing if the text has another form.
std::optional<std::time_t> ParseDateTime(std::string_view text);

/// "2024-02-29T13:05:09Z", in the context's scratch buffer.
const char* FormatDateTime(soap* context, std::time_t time);

}  // namespace service
