#include "plugins/MessageLog.h"

#include <stdsoap2.h>
#include <windows.h>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "plugins/ExchangeCapture.h"
#include "plugins/Guarded.h"

using plugins::ExchangeCapture;
using plugins::Guarded;

namespace {

constexpr int kFirstHttpStatus = 100;
constexpr int kLastHttpStatus = 599;

/// The callbacks that the log wraps.
struct Callbacks {
    decltype(soap::fopen) fopen;
    decltype(soap::fpreparesend) fpreparesend;
    decltype(soap::fsend) fsend;
    decltype(soap::frecv) frecv;
    decltype(soap::fparse) fparse;
    decltype(soap::fpreparerecv) fpreparerecv;
    decltype(soap::fpreparefinalrecv) fpreparefinalrecv;
    decltype(soap::fdisconnect) fdisconnect;
};

struct errlog_data {
    std::string recvFile;
    std::string sentFile;
    ExchangeCapture exchange;
    std::optional<std::string> label;
    std::uint16_t level = kErrlogProtocolFailures;
    errlog_writer writer = errlog_default_writer;
    Callbacks saved{};
};

errlog_data* FindLog(struct soap* soap) {
    return static_cast<errlog_data*>(soap_lookup_plugin(soap, kErrlogPluginId));
}

/// Runs `work` on the context's log and gives its result.
template <class Work>
int WithLog(struct soap* soap, Work work) {
    errlog_data* log = FindLog(soap);
    return log ? Guarded([&] { return work(*log); }) : SOAP_PLUGIN_ERROR;
}

/// Needs neither building nor destroying, so it is usable at any moment of the library's life.
constinit struct {
    void lock() { AcquireSRWLockExclusive(&handle); }
    void unlock() { ReleaseSRWLockExclusive(&handle); }
    SRWLOCK handle = SRWLOCK_INIT;
} g_LogFilesLock;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct Record {
    bool immediate;
    int code;
    const char* text;
};

bool WriteRecord(struct soap* soap, const errlog_data& log, bool isSent, plugins::Capture& capture,
                 const Record& record) {
    const std::string message = capture.Take();
    const char* data = *message.c_str() ? message.c_str() : nullptr;
    const std::string& path = isSent ? log.sentFile : log.recvFile;

    const std::lock_guard lock(g_LogFilesLock);
    std::unique_ptr<std::FILE, CloseFile> file(path.empty() ? nullptr : std::fopen(path.c_str(), "a+b"));
    if (!file && !path.empty()) {
        return false;
    }
    return log.writer(soap, isSent, record.immediate, file.get(), data, record.code, record.text) == 0 &&
           (!file || std::fclose(file.release()) == 0);
}

/// Uses the kept messages up, whatever comes of it.
int WriteRecords(struct soap* soap, errlog_data& log, const Record& record) {
    ExchangeCapture exchange = std::exchange(log.exchange, {});
    const auto write = [&](bool isSent) {
        return WriteRecord(soap, log, isSent, isSent ? exchange.sent : exchange.received, record);
    };
    const bool sentFirst = !record.immediate;
    return write(sentFirst) && write(!sentFirst) ? SOAP_OK : static_cast<int>(kErrlogWriteFailed);
}

bool IsProtocolFailure(int error) {
    switch (error) {
        case SOAP_EOF:
        case SOAP_CLI_FAULT:
        case SOAP_SVR_FAULT:
        case SOAP_TAG_MISMATCH:
        case SOAP_SYNTAX_ERROR:
        case SOAP_NO_TAG:
        case SOAP_MUSTUNDERSTAND:
        case SOAP_NAMESPACE:
        case SOAP_FAULT:
        case SOAP_NO_METHOD:
        case SOAP_NO_DATA:
        case SOAP_GET_METHOD:
        case SOAP_PUT_METHOD:
        case SOAP_PATCH_METHOD:
        case SOAP_DEL_METHOD:
        case SOAP_HTTP_METHOD:
        case SOAP_NULL:
        case SOAP_DUPLICATE_ID:
        case SOAP_MISSING_ID:
        case SOAP_HREF:
        case SOAP_TCP_ERROR:
        case SOAP_HTTP_ERROR:
        case SOAP_ZLIB_ERROR:
        case SOAP_VERSIONMISMATCH:
        case SOAP_REQUIRED:
        case SOAP_PROHIBITED:
        case SOAP_OCCURS:
        case SOAP_LENGTH:
            return true;
        default:
            return error >= kFirstHttpStatus && error <= kLastHttpStatus;
    }
}

bool LevelAsksFor(std::uint16_t level, int error, bool endOfExchange) {
    switch (level) {
        case kErrlogNothing:
            return false;
        case kErrlogProtocolFailures:
            return IsProtocolFailure(error);
        case kErrlogEverything:
            return endOfExchange || error != SOAP_OK;
        default:
            return error != SOAP_OK;
    }
}

/// The write by level.
int errlog_write(struct soap* soap, errlog_data& log, bool endOfExchange) {
    const int error = soap->error;
    if (!log.writer || log.exchange.Empty() || !LevelAsksFor(log.level, error, endOfExchange)) {
        return SOAP_OK;
    }
    std::ostringstream fault;
    soap_stream_fault(soap, fault);
    return WriteRecords(soap, log, {.immediate = false, .code = error, .text = fault.str().c_str()});
}

int CaptureSent(errlog_data& log, std::string_view piece) {
    if (log.exchange.closed) {
        log.exchange = {};
    }
    return Guarded([&] {
        log.exchange.sent.Append(piece);
        return SOAP_OK;
    });
}

SOAP_SOCKET errlog_fopen(struct soap* soap, const char* endpoint, const char* host, int port) {
    errlog_data& log = *FindLog(soap);
    log.exchange = {};
    return log.saved.fopen(soap, endpoint, host, port);
}

/// Sees the request before it is compressed.
int errlog_fpreparesend(struct soap* soap, const char* piece, std::size_t size) {
    errlog_data& log = *FindLog(soap);
    if ((soap->omode & SOAP_ENC_ZLIB) && CaptureSent(log, {piece, size}) != SOAP_OK) {
        return SOAP_EOM;
    }
    return log.saved.fpreparesend ? log.saved.fpreparesend(soap, piece, size) : SOAP_OK;
}

int errlog_fsend(struct soap* soap, const char* piece, std::size_t size) {
    errlog_data& log = *FindLog(soap);
    if (!(soap->omode & SOAP_ENC_ZLIB) && CaptureSent(log, {piece, size}) != SOAP_OK) {
        return SOAP_EOM;
    }
    return log.saved.fsend(soap, piece, size);
}

std::size_t errlog_frecv(struct soap* soap, char* buffer, std::size_t capacity) {
    errlog_data& log = *FindLog(soap);
    const std::size_t size = log.saved.frecv(soap, buffer, capacity);
    log.exchange.OnRead({buffer, size});
    return size;
}

int errlog_fparse(struct soap* soap) {
    errlog_data& log = *FindLog(soap);
    const int result = log.saved.fparse(soap);
    log.exchange.OnHeaderEnd(soap->buflen - soap->bufidx);
    return result;
}

int errlog_fpreparerecv(struct soap* soap, const char* block, std::size_t size) {
    errlog_data& log = *FindLog(soap);
    log.exchange.OnParse({block, size}, (soap->mode & SOAP_ENC_ZLIB) != 0);
    return log.saved.fpreparerecv ? log.saved.fpreparerecv(soap, block, size) : SOAP_OK;
}

/// A lack of memory is reported only here, since the parser overlooks errors in the middle of a text.
int errlog_fpreparefinalrecv(struct soap* soap) {
    errlog_data& log = *FindLog(soap);
    if (log.exchange.truncated) {
        return SOAP_EOM;
    }
    log.exchange.answered = true;
    return log.saved.fpreparefinalrecv ? log.saved.fpreparefinalrecv(soap) : SOAP_OK;
}

/// Runs at the end of an exchange, but also before the next one connects and whenever the context's data is
/// released. It does not give back the context's error: the runtime keeps that by itself, and would leave its
/// compression state open if this callback failed.
int errlog_fdisconnect(struct soap* soap) {
    // A copy of the context that the runtime gave up on may have the callbacks but no plugin.
    if (!FindLog(soap)) {
        return SOAP_OK;
    }
    errlog_data& log = *FindLog(soap);
    const int result = log.saved.fdisconnect ? log.saved.fdisconnect(soap) : SOAP_OK;
    const bool wasOpen = !std::exchange(log.exchange.closed, true);
    if (wasOpen && log.exchange.answered && result == SOAP_OK && soap->error == SOAP_OK) {
        Guarded([&] { return errlog_write(soap, log, true); });
    }
    return result;
}

/// Calls `visit` with the context's slot, the place of its saved value, and the hook, for each callback.
template <class Visit>
void ForEachHook(struct soap& soap, Callbacks& saved, Visit visit) {
    visit(soap.fopen, saved.fopen, errlog_fopen);
    visit(soap.fpreparesend, saved.fpreparesend, errlog_fpreparesend);
    visit(soap.fsend, saved.fsend, errlog_fsend);
    visit(soap.frecv, saved.frecv, errlog_frecv);
    visit(soap.fparse, saved.fparse, errlog_fparse);
    visit(soap.fpreparerecv, saved.fpreparerecv, errlog_fpreparerecv);
    visit(soap.fpreparefinalrecv, saved.fpreparefinalrecv, errlog_fpreparefinalrecv);
    visit(soap.fdisconnect, saved.fdisconnect, errlog_fdisconnect);
}

/// A copy of a context gets a log of its own, with the same settings but none of the original's messages,
/// since the two are deleted apart.
int errlog_copy(struct soap* /*soap*/, struct soap_plugin* copy, struct soap_plugin* original) {
    return Guarded([&] {
        auto log = std::make_unique<errlog_data>(*static_cast<const errlog_data*>(original->data));
        log->exchange = {};
        copy->data = log.release();
        return SOAP_OK;
    });
}

void errlog_delete(struct soap* soap, struct soap_plugin* plugin) {
    const std::unique_ptr<errlog_data> log(static_cast<errlog_data*>(plugin->data));
    ForEachHook(*soap, log->saved, [](auto& slot, auto saved, auto hook) {
        if (slot == hook) {
            slot = saved;
        }
    });
}

/// The path of the module that holds this code, less its extension; empty when the system does not tell.
std::string OwnPathStem() {
    HMODULE module = nullptr;
    std::array<char, MAX_PATH> buffer{};
    if (!GetModuleHandleExA(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<const char*>(&g_LogFilesLock), &module)) {
        return {};
    }
    const DWORD length = GetModuleFileNameA(module, buffer.data(), buffer.size());
    if (length == buffer.size()) {
        return {};
    }
    const std::string_view path(buffer.data(), length);
    const std::size_t last = path.find_last_of(".\\/");
    return std::string(last != path.npos && path[last] == '.' ? path.substr(0, last) : path);
}

}  // namespace

int errlog_plugin(struct soap* soap, struct soap_plugin* plugin, void* /*argument*/) {
    return Guarded([&] {
        auto log = std::make_unique<errlog_data>();
        if (const std::string stem = OwnPathStem(); !stem.empty()) {
            log->recvFile = stem + "_recv.log";
            log->sentFile = stem + "_sent.log";
        }
        ForEachHook(*soap, log->saved,
                    [](auto& slot, auto& saved, auto hook) { saved = std::exchange(slot, hook); });
        plugin->id = kErrlogPluginId;
        plugin->fcopy = errlog_copy;
        plugin->fdelete = errlog_delete;
        plugin->data = log.release();
        return SOAP_OK;
    });
}

const char* errlog_missing_data_text(bool isSent) {
    return isSent ? "[sent data missing]" : "[received data missing]";
}

int errlog_default_writer(struct soap* /*soap*/, bool isSent, int /*immediate*/, std::FILE* file,
                          const char* data, int code, const char* text) {
    if (!file) {
        return 0;
    }
    std::fprintf(file, "%s\r\nErrorCode: %d)\r\n--------------\r\n%s\r\n----------------------------\r\n",
                 text && *text ? text : "[error text missing]", code,
                 data && *data ? data : errlog_missing_data_text(isSent));
    return std::ferror(file);
}

int soap_errlog_set_level(struct soap* soap, std::uint16_t level) {
    return WithLog(soap, [&](errlog_data& log) {
        log.level = level;
        return SOAP_OK;
    });
}

int soap_errlog_set_text(struct soap* soap, const char* text) {
    return WithLog(soap, [&](errlog_data& log) {
        if (text) {
            log.label = text;
        } else {
            log.label.reset();
        }
        return SOAP_OK;
    });
}

int soap_errlog_clear_text(struct soap* soap) {
    return soap_errlog_set_text(soap, nullptr);
}

const char* soap_errlog_get_text(struct soap* soap) {
    const errlog_data* log = FindLog(soap);
    return log && log->label ? log->label->c_str() : nullptr;
}

int soap_errlog_set_writer(struct soap* soap, errlog_writer writer) {
    return WithLog(soap, [&](errlog_data& log) {
        log.writer = writer;
        return SOAP_OK;
    });
}

int soap_errlog_reset_writer(struct soap* soap) {
    return soap_errlog_set_writer(soap, errlog_default_writer);
}

int soap_errlog_set_files(struct soap* soap, const char* recvFile, const char* sentFile) {
    if (!FindLog(soap)) {
        return SOAP_OK;
    }
    return WithLog(soap, [&](errlog_data& log) {
        log.recvFile = recvFile ? recvFile : "";
        log.sentFile = sentFile ? sentFile : "";
        return SOAP_OK;
    });
}

std::uint32_t soap_errlog_flush(struct soap* soap) {
    return WithLog(soap, [&](errlog_data& log) { return errlog_write(soap, log, false); });
}

std::uint32_t soap_errlog_write(struct soap* soap, int code, const char* text) {
    return WithLog(soap, [&](errlog_data& log) {
        if (!log.writer || (log.exchange.Empty() && !text)) {
            return SOAP_OK;
        }
        return WriteRecords(soap, log, {.immediate = true, .code = code, .text = text});
    });
}
