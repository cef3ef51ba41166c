#pragma once

// Fixtures for tests that call the built DLL. They expect code page 1250, which ctest sets up.

#include <gmock/gmock.h>
#include <qeldalvane.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/AnsiText.h"
#include "support/Heap.h"
#include "support/Records.h"
#include "support/ScriptedServer.h"
#include "support/StandIn.h"
#include "support/Xml.h"

/// A value for `*out` by which a test can tell that a call has left it alone.
template <class Record>
Record* Untouched() {
    static Record marker;
    return &marker;
}

/// The user as whom the tests sign on, unless a test says otherwise.
inline constexpr dv_userdata_type kUser = {sizeof(dv_userdata_type), "ana", "s3cret", "ROU", "ron"};

/// A new handler, without URL or user.
class NewHandler : public testing::Test {
protected:
    NewHandler() { EXPECT_EQ(wsqdnCreateHandler(&handle), 0U); }
    ~NewHandler() override { wsqdnDestroyHandler(handle); }

    std::string LastError() const { return wsqdnGetLastErrorText(handle); }

    /// Expects that a call was refused with `code`, and that the error text names exactly `arguments`.
    void ExpectRefused(std::uint32_t result, std::uint32_t code, const std::string& arguments) const {
        EXPECT_EQ(result, code) << arguments;
        EXPECT_THAT(LastError(), testing::EndsWith("\r\n (" + arguments + ")"));
    }

    /// Expects that `function` fails with `code`, and gives what has become of a `*out` that was Untouched().
    template <class Parameter, class Record>
    Record* OutputAfter(std::uint32_t code,
                        std::uint32_t(WSQDN_CALL* function)(std::uint32_t, Parameter, Record**),
                        std::type_identity_t<Parameter> argument) const {
        auto* out = Untouched<Record>();
        EXPECT_EQ(function(handle, argument, &out), code);
        return out;
    }

    std::uint32_t handle = 0;
};

/// A handler that is signed on to a scripted server.
class ScriptedHandler : public NewHandler {
protected:
    void SetUp() override {
        Answer(R"(<return errorcode="0"/>)");
        ASSERT_EQ(wsqdnInit(handle, server.Url().c_str()), 0U);
        ASSERT_EQ(wsqdnUserInit(handle, &kUser), 0U) << LastError();
    }

    /// Makes `content` the answer to every request from now on.
    void Answer(std::string_view content) { server.AlwaysAnswer(GzipReply(SoapAnswer(content))); }

    /// The last request's first element of that name, as CanonicalXml gives it.
    std::string Sent(std::string_view name) const { return CanonicalXml(server.LastRequest().body, name); }

    /// Expects that the last request holds this element, with exactly these attributes and children.
    void ExpectSent(std::string_view element) const {
        const std::string expected = CanonicalXml(element);
        EXPECT_EQ(Sent(expected.substr(1, expected.find('>') - 1)), expected);
    }

    void ExpectNothingSentSinceSignOn() const { EXPECT_EQ(server.Requests().size(), 1U); }

    /// A way to spoil a test's records, and how a call must then be refused.
    struct Fault {
        std::function<void()> spoil;
        std::uint32_t result;
        const char* arguments;
    };

    /// Expects that `call` reports each fault in preference to all behind it, and sends nothing. The records
    /// stay spoilt.
    void ExpectOrderOfErrors(const std::function<std::uint32_t()>& call, const std::vector<Fault>& faults) {
        for (auto fault = faults.rbegin(); fault != faults.rend(); ++fault) {
            fault->spoil();
            ExpectRefused(call(), fault->result, fault->arguments);
        }
        ExpectNothingSentSinceSignOn();
    }

    ScriptedServer server;
};

/// A handler that is signed on to a stand-in service of its own.
class StandInHandler : public NewHandler {
protected:
    void SetUp() override {
        ASSERT_EQ(wsqdnInit(handle, service.Url().c_str()), 0U);
        ASSERT_EQ(SignOn(service.Password()), 0U) << LastError();
    }

    std::uint32_t SignOn(const std::string& password) {
        const dv_userdata_type user = {sizeof user, service.User().c_str(), password.c_str(), "ROU", "ron"};
        return wsqdnUserInit(handle, &user);
    }

    StandIn service;
};

/// Matches a record that equals `expected` byte for byte.
MATCHER_P(SameBytes, expected, "") {
    static_assert(sizeof arg == sizeof expected);
    return std::ranges::equal(std::as_bytes(std::span(&arg, 1)), std::as_bytes(std::span(&expected, 1)));
}

/// Matches a list record whose size, byte size and count are right for `count` items.
MATCHER_P(IsListOf, count, "") {
    const auto expected = static_cast<std::uint32_t>(count);
    return arg.size == 16 && arg.count == expected && arg.byteSize == expected * sizeof *arg.items &&
           (arg.items != nullptr) == (expected != 0);
}

/// Compares a field of a packed record. EXPECT_EQ would bind a reference to it, which its address may not
/// allow.
#define EXPECT_FIELD(field, expected) EXPECT_THAT(+(field), FieldIs(expected))

inline auto FieldIs(const std::string& text) {
    return testing::StrEq(text);
}
inline auto FieldIs(std::nullptr_t) {
    return testing::IsNull();
}
inline auto FieldIs(double number) {
    return testing::Eq(number);
}
inline auto FieldIs(int number) {
    return FieldIs(static_cast<double>(number));
}
