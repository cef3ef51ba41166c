#pragma once

#include <cstdio>

struct soap;

/// The errlog_writer of every handler. A record reads, line by line: the context's label between dashes,
/// "ErrorCode: " and the code, the error text, a rule, the message, an empty line. The value of every
/// `service_alias_psw` attribute and `new_password` element is replaced by "*****". Gives 0, also without a
/// file, or the file's error state.
int WriteMessageLog(struct soap* soap, bool isSent, int immediate, std::FILE* file, const char* data,
                    int code, const char* text);
