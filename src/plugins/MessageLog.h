#pragma once

#include <cstdint>
#include <cstdio>

struct soap;
struct soap_plugin;

// A plugin of the SOAP runtime that keeps a context's last request and answer, uncompressed, and appends
// them to two log files on demand. The messages stay until a write has used them or the next exchange
// connects; releasing the context's data does not drop them. All contexts may share the files: a record is
// written whole, under a lock. An exchange whose messages do not fit into memory fails with SOAP_EOM.
//
// Nothing here throws. Unless it says otherwise, a function gives 0, SOAP_PLUGIN_ERROR when the plugin is not
// registered, or SOAP_EOM when memory is short.

/// The id under which soap_lookup_plugin finds the plugin.
inline constexpr char kErrlogPluginId[] = "ERRLOG-1.3";

/// The levels that have a meaning of their own. Any other level logs every failed exchange.
enum ErrlogLevel : std::uint16_t {
    kErrlogNothing = 0,
    /// Failures of the connection, of HTTP and of the answer's form, and SOAP faults. The default.
    kErrlogProtocolFailures = 2,
    /// Successful exchanges too, each as it ends.
    kErrlogEverything = 4,
};

/// What a write gives when a log cannot be opened, written or closed.
inline constexpr std::uint32_t kErrlogWriteFailed = 7;

/// Writes one record to `file`, which is null when that log has no path, and gives 0 for success. `immediate`
/// is 1 for soap_errlog_write and 0 for a write by level. `data` is the message; it and `text` may be null.
using errlog_writer = int (*)(struct soap* soap, bool isSent, int immediate, std::FILE* file,
                              const char* data, int code, const char* text);

/// The entry for soap_register_plugin_arg; the argument has no effect. The logs start as the path of the
/// module that holds this code, less its extension, followed by "_sent.log" and "_recv.log". Registering
/// again changes nothing. A copy of the context has a log of its own, with the same settings and no messages.
int errlog_plugin(struct soap* soap, struct soap_plugin* plugin, void* argument);

/// The writer in force after registration. It hides nothing.
int errlog_default_writer(struct soap* soap, bool isSent, int immediate, std::FILE* file, const char* data,
                          int code, const char* text);

/// What a record shows in place of a message that there is none of.
const char* errlog_missing_data_text(bool isSent);

int soap_errlog_set_level(struct soap* soap, std::uint16_t level);

/// Sets the label that a writer may put at the head of its records; null clears it.
int soap_errlog_set_text(struct soap* soap, const char* text);
int soap_errlog_clear_text(struct soap* soap);
/// The label; null when there is none, or no plugin.
const char* soap_errlog_get_text(struct soap* soap);

/// With a null writer nothing is written.
int soap_errlog_set_writer(struct soap* soap, errlog_writer writer);
int soap_errlog_reset_writer(struct soap* soap);

/// Replaces the paths; null or the empty text leaves that log without a file. Gives 0 without the plugin too.
int soap_errlog_set_files(struct soap* soap, const char* recvFile, const char* sentFile);

/// Writes the kept messages with the context's error and its description, if there are any and the level asks
/// for that error. The sent log comes first; a failure there leaves the other unwritten.
std::uint32_t soap_errlog_flush(struct soap* soap);

/// Writes the kept messages with `code` and `text` at every level, unless there is neither a message nor a
/// text. The received log comes first; a failure there leaves the other unwritten.
std::uint32_t soap_errlog_write(struct soap* soap, int code, const char* text);
