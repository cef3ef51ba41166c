#include <clocale>
#include <functional>
#include <utility>

#include "web/Handler.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ServiceCall : public ScriptedHandler {
protected:
    /// Makes a call that is to fail, and gives its result.
    std::uint32_t FailingCall() const {
        auto* partner = Untouched<dv_partner_datatype>();
        const std::uint32_t result = wsqdnGetPartner(handle, 7, &partner);
        EXPECT_EQ(partner, nullptr);
        return result;
    }
};

TEST_F(ServiceCall, ReturnsTheServicesErrorCodeWithItsTextOrTheLibrarys) {
    const struct {
        const char* answer;
        std::uint32_t result;
        const wchar_t* text;
    } cases[] = {
        {R"(<return errorcode="15" error="Lipseşte %s 100%"/>)", 15, L"Lipseşte %s 100%"},
        {R"(<return errorcode="15"/>)", 15, L"Partener data nu se găseşte!"},
        {R"(<return errorcode="13" error=""/>)", 13, L""},
        {R"(<return errorcode="51"/>)", 51, L"Eroare necunoscută! (2850)"},
        {R"(<return errorcode="-1" error="e"/>)", 0xFFFFFFFF, L"e"},
        {R"(<return errorcode="4294967311"/>)", 15, L"Partener data nu se găseşte!"},
        {R"(<return errorcode="4294967296" error="huge"/>)", 1, L"huge"},
        {R"(<return errorcode="4294967296"/>)", 1, L"Eroare necunoscută!"},
        {"", 1, L"Eroare necunoscută!"},
    };
    for (const auto& [answer, result, text] : cases) {
        Answer(answer);
        EXPECT_EQ(FailingCall(), result) << answer;
        EXPECT_EQ(LastError(), Ansi(text)) << answer;
    }
}

TEST_F(ServiceCall, TurnsAFailedExchangeIntoItsCodeAndText) {
    server.Answer(PlainReply(SoapFault("Server", "out of %s order"), 500));
    EXPECT_EQ(FailingCall(), 2601U);
    EXPECT_THAT(LastError(), testing::AllOf(StartsWith("Eroare de pe partea de server!\r\n ("),
                                            HasSubstr("out of %s order")));

    // Only a client's and a server's fault have codes of their own.
    const std::pair<const char*, std::uint32_t> faults[] = {
        {"Client", 2600}, {"MustUnderstand", 2611}, {"VersionMismatch", 2611}, {"Other", 2611}};
    for (const auto& [code, result] : faults) {
        server.Answer(PlainReply(SoapFault(code, "refused"), 500));
        EXPECT_EQ(FailingCall(), result) << code;
    }
    EXPECT_THAT(LastError(), StartsWith("Textul de eroare cod 2611 lipse"));

    server.Answer(PlainReply("", 404));
    EXPECT_EQ(FailingCall(), 2628U);
    EXPECT_THAT(LastError(),
                testing::AllOf(StartsWith("Eroare prelucrare HTTP."), testing::EndsWith(", 404)")));
}

TEST_F(ServiceCall, NeverTakesAnAnswerCutShortForASuccess) {
    for (const auto& [whole, cut] : WholeAndCutReplies(SoapAnswer(R"(<return errorcode="0"/>)"))) {
        SCOPED_TRACE(cut.bytes.substr(cut.bytes.size() - 12));
        server.Answer(whole);
        EXPECT_EQ(wsqdnDeleteCarAttachment(handle, 1), 0U) << LastError();
        server.Answer(cut);
        EXPECT_EQ(wsqdnDeleteCarAttachment(handle, 1), 2646U);
        EXPECT_THAT(LastError(), StartsWith("Sfarsitul inregistrarii!"));
    }
}

TEST_F(NewHandler, ReportsAServerThatCannotBeReached) {
    const dv_userdata_type user = {20, "ana", "s3cret", "ROU", "ron"};
    ASSERT_EQ(wsqdnInit(handle, ScriptedServer().Url().c_str()), 0U);
    EXPECT_EQ(wsqdnUserInit(handle, &user), 2627U);
    EXPECT_THAT(LastError(), StartsWith("Eroare TCP/UDP IP "));
}

TEST_F(ServiceCall, SendsTheHeaderLinesAndTheEnvelopeThatTheServiceKnows) {
    auto* partner = Untouched<dv_partner_datatype>();
    ASSERT_EQ(wsqdnGetPartner(handle, 7, &partner), 0U) << LastError();
    const ReceivedRequest request = server.LastRequest();
    const std::string port = std::to_string(server.Port());
    const std::string length = std::to_string(request.rawBody.size());
    EXPECT_EQ(request.head, "POST /service HTTP/1.1\r\nHost: 127.0.0.1:" + port +
                                "\r\nUser-Agent: gSOAP/2.7\r\nContent-Type: text/xml; charset=utf-8\r\n"
                                "Content-Encoding: gzip\r\nContent-Length: " +
                                length +
                                "\r\nAccept-Encoding: gzip, deflate\r\n"
                                "SOAPAction: \"http://" QDN_SERVICE_HOST
                                "/dev/qelvanedal/index.php/GetPartner\"\r\n\r\n");
    EXPECT_THAT(request.body,
                HasSubstr(R"( xmlns:ns2=")" QDN_OPERATION_NAMESPACE
                          R"(" SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">)"
                          "<SOAP-ENV:Body><ns2:GetPartner><auth "));
}

TEST_F(ServiceCall, KeepsTheLastErrorThroughASuccessAndHandsItOutOnce) {
    server.Answer(PlainReply(SoapAnswer(R"(<return errorcode="3" error="first"/>)")));
    EXPECT_EQ(wsqdnDeleteCarAttachment(handle, 1), 3U);
    EXPECT_EQ(wsqdnDeleteCarAttachment(handle, 1), 0U);
    EXPECT_EQ(LastError(), "first");
    EXPECT_EQ(LastError(), "");
}

TEST_F(ServiceCall, RefusesANullOutputBeforeSending) {
    const auto partner = Sized<dv_partner_datatype>();
    const auto partnerSearch = Sized<dv_partnersearch_patterntype>();
    const auto partnerCheck = Sized<dv_partnercheck_datatype>();
    const auto address = Sized<dv_address_datatype>();
    const auto contact = Sized<dv_connect_datatype>();
    const auto car = Sized<dv_car_datatype>();
    const auto carSearch = Sized<dv_carsearch_patterntype>();
    const auto carCheck = Sized<dv_carcheck_datatype>();
    const auto attachment = Sized<dv_attachment_type>();
    const auto product = Sized<dv_product_type>();
    const auto filter = Sized<dv_product_filter_type>();
    const auto prices = Sized<dv_pricedata_type>();
    const auto warehouse = Sized<dv_warehousedata_type>();
    const auto move = Sized<dv_storemove_type>();
    const auto bill = Sized<dv_billhead_type>();
    dv_price_listtype* pricesOut = nullptr;

    const std::pair<const char*, std::function<std::uint32_t()>> calls[] = {
        {"GetVersion", [&] { return wsqdnGetVersion(handle, nullptr); }},
        {"GetPartner", [&] { return wsqdnGetPartner(handle, 7, nullptr); }},
        {"CreateOrReplacePartner", [&] { return wsqdnCreateOrReplacePartner(handle, &partner, nullptr); }},
        {"SearchPartner", [&] { return wsqdnSearchPartner(handle, &partnerSearch, nullptr); }},
        {"CheckPartner", [&] { return wsqdnCheckPartner(handle, &partnerCheck, nullptr); }},
        {"CreateOrReplaceAddress", [&] { return wsqdnCreateOrReplaceAddress(handle, 7, &address, nullptr); }},
        {"CreateOrReplaceConnect", [&] { return wsqdnCreateOrReplaceConnect(handle, 7, &contact, nullptr); }},
        {"GetCar", [&] { return wsqdnGetCar(handle, 7, nullptr); }},
        {"CreateOrReplaceCar", [&] { return wsqdnCreateOrReplaceCar(handle, &car, nullptr); }},
        {"SearchCar", [&] { return wsqdnSearchCar(handle, &carSearch, nullptr); }},
        {"CheckCar", [&] { return wsqdnCheckCar(handle, &carCheck, nullptr); }},
        {"CreateCarAttachment", [&] { return wsqdnCreateCarAttachment(handle, &attachment, nullptr); }},
        {"GetCarAttachments", [&] { return wsqdnGetCarAttachments(handle, 7, nullptr); }},
        {"GetCarAttachment", [&] { return wsqdnGetCarAttachment(handle, 7, nullptr); }},
        {"CreateOrReplaceProduct", [&] { return wsqdnCreateOrReplaceProduct(handle, &product, nullptr); }},
        {"GetProduct", [&] { return wsqdnGetProduct(handle, 7, nullptr); }},
        {"GetProductA", [&] { return wsqdnGetProductA(handle, 7, nullptr); }},
        {"GetSameProducts", [&] { return wsqdnGetSameProducts(handle, &filter, nullptr, &pricesOut); }},
        {"GetSameProductsA", [&] { return wsqdnGetSameProductsA(handle, &filter, nullptr); }},
        {"CreateOrReplacePrices", [&] { return wsqdnCreateOrReplacePrices(handle, &prices, nullptr); }},
        {"CreateOrReplaceWarehouse",
         [&] { return wsqdnCreateOrReplaceWarehouse(handle, &warehouse, nullptr); }},
        {"GetWarehouse", [&] { return wsqdnGetWarehouse(handle, 7, nullptr); }},
        {"PutStoreMove", [&] { return wsqdnPutStoreMove(handle, &move, &partner, nullptr); }},
        {"GetHistoryOfRepairs", [&] { return wsqdnGetHistoryOfRepairs(handle, 7, 1, nullptr); }},
        {"CreateBill", [&] { return wsqdnCreateBill(handle, &bill, nullptr); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        ExpectRefused(call(), 8, "out");
    }
    ExpectNothingSentSinceSignOn();
}

TEST_F(ServiceCall, WritesDecimalPointsAndGivesTheCallerItsLocaleBack) {
    ASSERT_NE(std::setlocale(LC_ALL, "Romanian"), nullptr);
    const std::string callers = std::setlocale(LC_ALL, nullptr);
    auto partner = Sized<dv_partner_datatype>();
    partner.par_work_hourly_fee = 1.5;
    Output<dv_partner_returntype> stored(handle);

    EXPECT_EQ(wsqdnCreateOrReplacePartner(handle, &partner, stored.Out()), 0U);
    EXPECT_THAT(Sent("partner"), HasSubstr("par_work_hourly_fee=1.5\n"));
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), callers);

    partner.payment_type = 99;
    EXPECT_EQ(wsqdnCreateOrReplacePartner(handle, &partner, stored.Out()), 12U);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), callers);
    std::setlocale(LC_ALL, "C");
}

}  // namespace
