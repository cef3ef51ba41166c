#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "service/Peer.h"

namespace service_test {
namespace {

using namespace service;

constexpr auto kRefused = std::nullopt;

template <typename T>
using Cases = std::initializer_list<std::pair<const char*, std::optional<T>>>;

template <typename T>
void ExpectConversions(const Type& type, soap_mode mode, Cases<T> cases) {
    soap context;
    context.mode = mode;
    for (const auto& [text, expected] : cases) {
        T value{};
        const int error = Parse(&context, type, text, &value);
        EXPECT_EQ(error, expected ? SOAP_OK : SOAP_TYPE) << text;
        EXPECT_EQ(context.error, error);
        EXPECT_EQ(value, expected.value_or(T{})) << text;
    }
}

TEST(ServiceValues, Booleans) {
    ExpectConversions<bool>(type_bool, SOAP_XML_STRICT,
                            {{"true", true}, {"false", false}, {"1", true}, {"0", false}, {"", kRefused}});
    ExpectConversions<bool>(type_bool, 0,
                            {{"2", kRefused}, {"-1", kRefused}, {"TRUE", kRefused}, {"", false}});

    soap context;
    bool value = true;
    context.error = SOAP_REQUIRED;
    EXPECT_EQ(soap_s2bool(&context, nullptr, &value), SOAP_REQUIRED);
    EXPECT_STREQ(soap_bool2s(&context, value), "true");
}

TEST(ServiceValues, Enumerations) {
    ExpectConversions<int>(type_ns1__CarAttachTypes, SOAP_XML_STRICT,
                           {{"DAT_OTHER", 2},
                            {"dat_other", kRefused},
                            {"8", 8},
                            {"9", kRefused},
                            {"-1", kRefused},
                            {"5x", kRefused},
                            {"", kRefused}});
    ExpectConversions<int>(type_ns1__CarAttachTypes, 0, {{"9", 9}, {"-3", -3}});
    ExpectConversions<int>(type_ns1__ContactType, 0, {{"CT_NA", kRefused}, {"CONT_NA", 6}});
    ExpectConversions<int>(type_ns1__ClientType, 0, {{"CT_NA", 7}});

    soap context;
    EXPECT_STREQ(soap_ns1__CarAttachTypes2s(&context, ns1__CarAttachTypes{8}), "DAT_DECLARATION");
    EXPECT_STREQ(soap_ns1__CarAttachTypes2s(&context, ns1__CarAttachTypes{9}), "9");
    EXPECT_STREQ(soap_ns1__CarAttachTypes2s(&context, ns1__CarAttachTypes{-1}), "-1");
}

TEST(ServiceValues, Numbers) {
    ExpectConversions<LONG64>(type_LONG64, SOAP_XML_STRICT,
                              {{"-9223372036854775808", std::numeric_limits<LONG64>::min()},
                               {" +12", 12},
                               {"12.0", 12},
                               {"9223372036854775808", kRefused},
                               {"abc", kRefused},
                               {"+-1", kRefused},
                               {"", kRefused}});
    ExpectConversions<double>(type_double, SOAP_XML_STRICT,
                              {{"12.5", 12.5},
                               {"-1E-300", -1e-300},
                               {".5 ", 0.5},
                               {"-INF", -INFINITY},
                               {"12,5", kRefused},
                               {"", kRefused}});
    ExpectConversions<signed char>(type_byte, 0, {{"-128", -128}, {"128", kRefused}});
}

TEST(ServiceValues, DateTimes) {
    constexpr time_t kNoon = 1'709'208'000;  // 2024-02-29T12:00:00Z
    ExpectConversions<time_t>(type_time, SOAP_XML_STRICT,
                              {{"2024-02-29T12:00:00Z", kNoon},
                               {"2024-02-29T12:00:00.987Z", kNoon},
                               {"2024-02-29T14:00:00+02:00", kNoon},
                               {"2024-02-29T14:00:00+0200", kNoon},
                               {"2024-02-29T11:30:00-00:30", kNoon},
                               {"2024-03-01T01:00:00+13", kNoon},
                               {"20240229T120000Z", kNoon},
                               {"1969-12-31T00:00:00Z", -86'400},
                               {"2024-02-29", kRefused},
                               {"2024-02-29T12:00Z", kRefused},
                               {"2024-02-29T12:00:00X", kRefused},
                               {"", kRefused}});
    std::tm local = {};
    local.tm_year = 2024 - 1900;
    local.tm_mday = 15;
    local.tm_isdst = -1;
    ExpectConversions<time_t>(type_time, SOAP_XML_STRICT, {{"2024-01-15T00:00:00", std::mktime(&local)}});

    soap context;
    EXPECT_STREQ(Format(&context, type_time, &kNoon), "2024-02-29T12:00:00Z");
}

TEST(ServiceValues, GoUnderTheirDefaultTags) {
    Peer peer;
    const int number = -5;
    const LONG64 big = 1LL << 40;
    const double real = 0.1;
    const time_t time = 0;
    const auto subject = ns1__HortiType::HORT_CUSTOMER;
    const std::string text = "<a> & b";
    const bool flag = true;
    const bool* pointer = &flag;
    EXPECT_EQ(peer.Written(type_int, &number), "<int>-5</int>");
    EXPECT_EQ(peer.Written(type_LONG64, &big), "<long>1099511627776</long>");
    EXPECT_EQ(peer.Written(type_double, &real), "<double>0.10000000000000001</double>");
    EXPECT_EQ(peer.Written(type_time, &time), "<dateTime>1970-01-01T00:00:00Z</dateTime>");
    EXPECT_EQ(peer.Written(type_ns1__HortiType, &subject), "<ns1:HortiType>HORT_CUSTOMER</ns1:HortiType>");
    EXPECT_EQ(peer.Written(type_std__string, &text), "<string>&lt;a&gt; &amp; b</string>");
    EXPECT_EQ(peer.Written(type_PointerTobool, &pointer), "<boolean>true</boolean>");
}

TEST(ServiceValues, AsParametersAreWrittenWithTheirTypes) {
    Peer peer;
    ns2__GetHistoryOfRepairsResponse history;
    peer.GetHistoryOfRepairs(nullptr, "", ns1__HortiType::HORT_CAR, history);
    EXPECT_EQ(
        peer.RequestBody(),
        R"(<ns2:GetHistoryOfRepairs><hortitype xsi:type="ns1:HortiType">HORT_CAR</hortitype></ns2:GetHistoryOfRepairs>)");

    ns2__GetCarAttachmentResponse attachment;
    peer.GetCarAttachment(nullptr, 7, attachment);
    EXPECT_EQ(
        peer.RequestBody(),
        R"(<ns2:GetCarAttachment><attachment_id xsi:type="xsd:long">7</attachment_id></ns2:GetCarAttachment>)");
}

TEST(ServiceValues, AsParametersAreReadByName) {
    const std::string subject = "<hortitype> 1 </hortitype>";
    const struct {
        std::string body;
        int error;
        const char* id = "";
    } cases[] = {
        {"<r>" + subject + R"(<car_global_id xsi:type="xsd:int">0042</car_global_id></r>)", SOAP_OK, "0042"},
        {"<r>" + subject + R"(<car_global_id xsi:nil="true"/></r>)", SOAP_OK},
        {"<r>" + subject + R"(<car_global_id href="#a"/></r><x id="a">17</x>)", SOAP_OK, "17"},
        {"<r>" + subject + "</r>", SOAP_OCCURS},
        {R"(<r><hortitype xsi:type="xsd:int">1</hortitype></r>)", SOAP_TYPE},
    };
    for (const auto& [body, error, id] : cases) {
        Peer peer;
        ns2__GetHistoryOfRepairs request;
        peer.ReplyWithBody(body);
        ASSERT_EQ(peer.Receive(type_ns2__GetHistoryOfRepairs, &request), error) << body;
        if (!error) {
            EXPECT_EQ(request.car_global_id, id);
            EXPECT_EQ(request.hortitype, ns1__HortiType::HORT_CUSTOMER);
        }
    }
}

TEST(ServiceValues, ANumberMayComeAsANarrowerType) {
    Peer peer;
    ns2__GetCarAttachment request;
    peer.ReplyWithBody(R"(<r><attachment_id xsi:type="xsd:int">7</attachment_id></r>)");
    EXPECT_EQ(peer.Receive(type_ns2__GetCarAttachment, &request), SOAP_OK);
    EXPECT_EQ(request.attachment_id, 7);
    peer.ReplyWithBody(R"(<r><attachment_id xsi:type="xsd:double">7</attachment_id></r>)");
    EXPECT_EQ(peer.Receive(type_ns2__GetCarAttachment, &request), SOAP_TYPE);
}

}  // namespace
}  // namespace service_test
