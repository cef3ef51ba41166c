#pragma once

#include <cstdio>
#include <string>
#include <string_view>

struct soap;

/// `text` with the value of every `service_alias_psw` attribute and `new_password` element replaced by
/// "*****". The text may be XML or quote it: a quote or angle bracket counts written bare or as a character
/// or entity reference, and a value ends where the same character is next written the same way.
std::string MaskedPasswords(std::string_view text);

/// The errlog_writer of every handler. A record reads, line by line: the context's label between dashes,
/// "ErrorCode: " and the code, the error text, a rule, the message, an empty line. The text and the message
/// are masked as MaskedPasswords masks. Gives 0, also without a file, or the file's error state.
int WriteMessageLog(struct soap* soap, bool isSent, int immediate, std::FILE* file, const char* data,
                    int code, const char* text);
