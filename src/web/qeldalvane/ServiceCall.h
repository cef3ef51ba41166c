#pragma once

// The shape that every method of the handler shares. A method says only what is its own:
//
//     return Call(out, [&](CallerBlocks& blocks) {
//         const auto& answer = Exchange(&Proxy::GetPartner, IdText(partnerId));
//         return Soap2PartnerData(blocks, answer.partner_data);
//     });

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "web/qeldalvane/LocaleGuard.h"
#include "web/qeldalvane/Position.h"
#include "web/qeldalvane/QelDalvane.h"
#include "web/qeldalvane/records/CallerBlocks.h"
#include "web/qeldalvane/records/Fields.h"

/// Ends a call with this result. Whatever text and log entry it needs have been seen to.
struct CallEnded {
    std::uint32_t result;
};

/// The service answered without a result.
struct EmptyAnswer {};

/// Ends the call with a result or a runtime error number as it is, unless that is 0.
inline void EndCallOnError(int result) {
    if (result != 0) {
        throw CallEnded{static_cast<std::uint32_t>(result)};
    }
}

/// Gives the result for an answer's `errorcode`. For a failure it also logs the exchange and stores the text:
/// the answer's own `answerError`, or the library's text for that code when there is none.
std::int32_t ReportServiceError(struct soap* soap, LONG64 errorcode, const QelExceptLocation& position,
                                const std::string* answerError, std::string* lastErrorOut);

/// Logs an error of the library's own, with the messages of the exchange, and gives its code.
std::int32_t LogException(struct soap* soap, const QelExceptBase& error);

namespace detail {

/// Most answers must have an `errorcode`; in the others an absent one means success.
inline LONG64 ErrorCodeOf(LONG64 errorcode) {
    return errorcode;
}
inline LONG64 ErrorCodeOf(const LONG64* errorcode) {
    return errorcode ? *errorcode : 0;
}

/// An empty response structure for a proxy operation, whose last parameter names the type.
template <class... Parameters>
auto ResponseFor(int (qelvanedalwsdlBindingProxy::*)(Parameters...)) {
    using Last = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
    return std::remove_reference_t<Last>{};
}

}  // namespace detail

template <class Body>
std::uint32_t QelDalvane::Guarded(Body body) noexcept {
    std::uint32_t result = WSQDN_OK;
    try {
        const LocaleGuard locale;
        try {
            body();
        } catch (...) {
            result = ReportCurrentException();
        }
    } catch (...) {  // Not even enough memory for a text.
        lastError.clear();
        result = WSQDN_ERR_UNEXPECTED;
    }
    proxy->destroy();
    return result;
}

template <class Body>
std::uint32_t QelDalvane::Call(Body body) noexcept {
    return Guarded([&] {
        RequireSignOn();
        body();
    });
}

template <class Output, class Body>
std::uint32_t QelDalvane::Call(Output* out, Body body) noexcept {
    if (out) {
        *out = {};
    }
    return CallKeepingOutput(out, body);
}

template <class Record, class Output, class Body>
std::uint32_t QelDalvane::CallWithRecord(const Record* record, Output* out, Body body) noexcept {
    return IsValidRecord(record) ? Call(out, body) : Guarded([&] { CheckRecord(record); });
}

template <class Output, class Body>
std::uint32_t QelDalvane::CallKeepingOutput(Output* out, Body body) noexcept {
    return Guarded([&] {
        if (!out) {
            throw QelExceptBaseArg(qelutils::kErrMissingObject, Position(), StrVector("out"));
        }
        RequireSignOn();
        CallerBlocks blocks;
        *out = body(blocks);
        blocks.HandOver();
    });
}

template <class Response>
const auto& QelDalvane::Accept(const Response& response) {
    CheckExchange();
    if (!response.return_) {
        throw EmptyAnswer{};
    }
    const auto& answer = *response.return_;
    EndCallOnError(ReportServiceError(proxy.get(), detail::ErrorCodeOf(answer.errorcode), Position(),
                                      answer.error, &lastError));
    return answer;
}

template <class Operation, class... Args>
const auto& QelDalvane::Exchange(Operation operation, Args... args) {
    auto response = detail::ResponseFor(operation);
    PrepareExchange();
    LabelExchange();
    (*proxy.*operation)(Authentication(), std::move(args)..., response);
    return Accept(response);
}
