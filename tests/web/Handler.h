#pragma once

// Fixtures for tests that call the built DLL. They expect code page 1250, which ctest sets up.

#include <gmock/gmock.h>
#include <qeldalvane.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "support/AnsiText.h"
#include "support/Records.h"
#include "support/ScriptedServer.h"
#include "support/Xml.h"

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

    std::uint32_t handle = 0;
};

/// A handler that is signed on to a scripted server.
class ScriptedHandler : public NewHandler {
protected:
    static constexpr dv_userdata_type kUser = {sizeof(dv_userdata_type), "ana", "s3cret", "ROU", "ron"};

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

    ScriptedServer server;
};

/// Matches a record that equals `expected` byte for byte.
MATCHER_P(SameBytes, expected, "") {
    static_assert(sizeof arg == sizeof expected);
    return std::memcmp(&arg, &expected, sizeof arg) == 0;
}

/// Matches a list record whose size, byte size and count are right for `count` items.
MATCHER_P(IsListOf, count, "") {
    const auto expected = static_cast<std::uint32_t>(count);
    return arg.size == 16 && arg.count == expected && arg.byteSize == expected * sizeof *arg.items &&
           (arg.items != nullptr) == (expected != 0);
}

/// A value for `*out` by which a test can tell that a call has left it alone.
template <class Record>
Record* Untouched() {
    static Record marker;
    return &marker;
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
