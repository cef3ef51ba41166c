/*
 * Drives proxy calls through an in-memory peer and checks the request sent, the error code
 * returned and the objects and fault texts that come out. A test stores an answer in the peer,
 * makes the call, then looks at the response or at the recorded request. Many tests send several
 * answers through one proxy, so anything that a failed call leaves behind would show in a later
 * one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "service/Peer.h"

namespace service_test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The well-formed answer that the tests wrap, compress or damage; read correctly, it gives
// service_version "7".
const std::string kVersion = Response(R"(<return service_version="7"/>)");

std::string Fault(const std::string& content) {
    return Envelope("<env:Fault>" + content + "</env:Fault>");
}

class ServiceProxy : public testing::Test {
protected:
    // Also checks that the returned code is the one kept in the context, because ErrorText reads
    // it from there.
    int GetVersion(std::string answer) {
        peer.Reply(std::move(answer));
        const int error = peer.GetVersion(version);
        EXPECT_EQ(error, peer.error);
        return error;
    }

    std::string ErrorText() {
        std::ostringstream text;
        peer.soap_stream_fault(text);
        return text.str();
    }

    // A failed ASSERT ends only this helper, not the calling test. After destroy has released the
    // deserialized objects, version.return_ must not be followed.
    void ExpectUsable() {
        ASSERT_EQ(GetVersion(kVersion), SOAP_OK);
        EXPECT_EQ(*version.return_->service_version, "7");
        peer.destroy();
    }

    Peer peer;
    // Shared by the GetVersion calls of a test, so each call has to reset it before decoding.
    ns2__GetVersionResponse version;
};

TEST_F(ServiceProxy, PostsACompressedEnvelope) {
    ns1__AuthType auth;
    auth.service_alias_name = "shop";
    auth.service_alias_psw = "a\"b&c";
    auth.country = "ROU";
    ns2__GetPartnerResponse response;
    peer.soap_endpoint = "http://127.0.0.1:1234/path";
    // 4294967297 is 2^32 + 1, which a 32-bit errorcode would cut down to 1.
    peer.Reply(Http(Response(R"(<return errorcode="4294967297" error=""/>)")));

    ASSERT_EQ(peer.GetPartner(&auth, "42", response), SOAP_OK);

    const std::string header = peer.RequestHeader();
    EXPECT_THAT(header, StartsWith("POST /path HTTP/1.1\r\nHost: 127.0.0.1:1234\r\nUser-Agent: gSOAP/2.7\r\n"
                                   "Content-Type: text/xml; charset=utf-8\r\nContent-Encoding: gzip\r\n"
                                   "Content-Length: "));
    EXPECT_THAT(header,
                EndsWith("\r\nAccept-Encoding: gzip, deflate\r\nSOAPAction: \"http://" QDN_SERVICE_HOST
                         "/dev/qelvanedal/index.php/GetPartner\"\r\n\r\n"));
    // Eight header lines and the blank line after them make nine line feeds, so no further header
    // stands between the checked start and end.
    EXPECT_EQ(std::ranges::count(header, '\n'), 9);
    EXPECT_EQ(peer.RequestXml(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              R"(<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/")"
              R"( xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/")"
              R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
              R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:ns1="urn:qelvanedalwsdl")"
              R"( xmlns:ns2=")" QDN_OPERATION_NAMESPACE R"(")"
              R"( SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"><SOAP-ENV:Body>)"
              R"(<ns2:GetPartner><auth xsi:type="ns1:AuthType" service_alias_name="shop")"
              R"( service_alias_psw="a&quot;b&amp;c" country="ROU"></auth>)"
              R"(<global_id xsi:type="xsd:integer">42</global_id></ns2:GetPartner>)"
              "</SOAP-ENV:Body></SOAP-ENV:Envelope>\r\n");
    EXPECT_EQ(response.return_->errorcode, 4294967297);
    // An empty attribute gives an empty string, while an absent one leaves its pointer null.
    EXPECT_EQ(*response.return_->error, "");
    EXPECT_EQ(response.return_->debugstr, nullptr);
    EXPECT_EQ(response.return_->partner_data, nullptr);
}

TEST_F(ServiceProxy, HasADefaultEndpointAndTimeouts) {
    ExpectUsable();
    EXPECT_STREQ(peer.soap_endpoint, "http://" QDN_SERVICE_HOST ":8081/dev/qelvanedal/index.php");
    EXPECT_EQ(peer.RequestBody(), "<ns2:GetVersion></ns2:GetVersion>");
    EXPECT_THAT((std::array{peer.connect_timeout, peer.send_timeout, peer.recv_timeout}), testing::Each(300));

    const qelvanedalwsdlBindingProxy copy(static_cast<const soap&>(peer));
    EXPECT_EQ(copy.omode, service::kOutputMode);
    EXPECT_EQ(copy.soap_endpoint, nullptr);
}

TEST_F(ServiceProxy, MeasuresAnUncompressedRequestFirst) {
    // Content-Length precedes the body, so without compression or chunking the bytes are counted
    // before they are sent; the count must equal what then follows.
    Peer plain(SOAP_IO_DEFAULT, SOAP_IO_DEFAULT);
    ns1__AuthType auth;
    ns2__GetCarResponse response;
    plain.Reply(Response(""));
    ASSERT_EQ(plain.GetCar(&auth, "1", response), SOAP_OK);
    EXPECT_THAT(plain.RequestHeader(),
                HasSubstr("Content-Length: " + std::to_string(plain.RequestXml().size()) + "\r\n"));
}

TEST_F(ServiceProxy, ReadsEveryFramingOfAnAnswer) {
    std::ostringstream chunked;
    chunked << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
            << std::hex << kVersion.size() << "\r\n"
            << kVersion << "\r\n0\r\n\r\n";
    // Pieces of one byte split each tag, header line and compressed block across reads; pieces of
    // seven cut them at shifting places.
    for (const std::size_t pieceSize : {1, 7, SOAP_BUFLEN}) {
        // The first two answers carry no HTTP header, so plain XML and gzip data have to be told
        // apart by their first bytes.
        for (const std::string& answer :
             {kVersion, Compress(kVersion), Http(kVersion), chunked.str(),
              Http(Compress(kVersion), "200 OK", "Content-Encoding: gzip\r\n"),
              Http(Compress(kVersion, Compression::kDeflate), "200 OK", "Content-Encoding: deflate\r\n")}) {
            peer.pieceSize = pieceSize;
            ASSERT_EQ(GetVersion(answer), SOAP_OK) << pieceSize << " " << answer;
            EXPECT_EQ(*version.return_->service_version, "7");
        }
    }
}

TEST_F(ServiceProxy, AnErrorPageIsKeptAsTheDetail) {
    // The announced length exceeds a signed 32-bit number and the five bytes that come, yet the
    // status is the result and those bytes become the detail.
    EXPECT_EQ(GetVersion("HTTP/1.1 503 Busy\r\nContent-Length: 4000000000\r\n\r\nLater"), 503);
    EXPECT_STREQ(peer.soap_fault_detail(), "Later");
}

TEST_F(ServiceProxy, AnAnswerWithoutItsReturnIsNoError) {
    for (const std::string& answer :
         {Response(""), Envelope("<other/>"), Response(R"(<return xsi:nil="true"/>)")}) {
        // Fills version.return_ first, so that the null pointer below can only come from the
        // second call clearing it.
        ASSERT_EQ(GetVersion(kVersion), SOAP_OK);
        EXPECT_EQ(GetVersion(answer), SOAP_OK) << answer;
        EXPECT_EQ(version.return_, nullptr);
    }
}

TEST_F(ServiceProxy, ReportsWhatIsWrongWithAnAnswer) {
    // An HTTP error status is the result unless the body holds a fault: the good answer under
    // status 500 gives 500, a Server fault under it gives SOAP_SVR_FAULT. A fault code is judged
    // by the namespace of its prefix, not by the prefix itself: s:Client is a client fault when s
    // is bound to the SOAP namespace, and env:Client is not when env is bound to another.
    const std::pair<std::string, int> cases[] = {
        {"", SOAP_EOF},
        {Http("<html><body>Maintenance</body></html>"), SOAP_TAG_MISMATCH},
        {Http("<html/>"), SOAP_TAG_MISMATCH},
        {Http("Fatal error"), SOAP_NO_TAG},
        {Http("<html>Gone</html>", "404 Not Found"), 404},
        {Http("<html>Oops</html>", "500 Internal Server Error"), 500},
        {Http(kVersion, "500 Internal Server Error"), 500},
        {R"(<Envelope xmlns="urn:other"><Body/></Envelope>)", SOAP_VERSIONMISMATCH},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 11111111111111111111\r\n\r\nGone", 404},
        {"--b\r\n\r\n" + kVersion + "\r\n--b--\r\n", SOAP_MIME_ERROR},
        {Envelope(""), SOAP_NO_TAG},
        {Envelope(R"(<r xsi:nil="true"/>)"), SOAP_NULL},
        {Response("<return/><return/>"), SOAP_TAG_MISMATCH},
        {Response("<other/>"), SOAP_TAG_MISMATCH},
        {Response("<return/>", "<other/>"), SOAP_TAG_MISMATCH},
        {Response("<return></other>"), SOAP_SYNTAX_ERROR},
        {Response("<return><></return>"), SOAP_SYNTAX_ERROR},
        {Fault("<faultcode>env:Client</faultcode>"), SOAP_CLI_FAULT},
        {Http(Fault("<faultcode>env:Server</faultcode>"), "500 Internal Server Error"), SOAP_SVR_FAULT},
        {Fault("<faultcode>Server</faultcode>"), SOAP_FAULT},
        {Fault("<faultcode>env:MustUnderstand</faultcode>"), SOAP_FAULT},
        {Fault("<faultcode>env:VersionMismatch</faultcode>"), SOAP_FAULT},
        {Fault("<faultcode>ns1:Server</faultcode>"), SOAP_FAULT},
        {Fault("<faultcode>other:Client</faultcode>"), SOAP_FAULT},
        {Fault(R"(<faultcode xmlns:env="urn:other">env:Client</faultcode>)"), SOAP_FAULT},
        {Fault(R"(<faultcode xmlns:s="http://schemas.xmlsoap.org/soap/envelope/">s:Client</faultcode>)"),
         SOAP_CLI_FAULT},
        {Fault(R"(<faultcode xmlns="http://schemas.xmlsoap.org/soap/envelope/">Server</faultcode>)"),
         SOAP_SVR_FAULT},
        {Fault(""), SOAP_FAULT},
        {Response("", "<env:Fault><faultcode>env:Server</faultcode></env:Fault>"), SOAP_SVR_FAULT},
    };
    for (const auto& [answer, error] : cases) {
        EXPECT_EQ(GetVersion(answer), error) << answer;
        // Has to come before ExpectUsable, whose successful call clears the error. That call also
        // shows that the next case starts from a working proxy.
        EXPECT_NE(ErrorText(), "");
        ExpectUsable();
    }
}

TEST_F(ServiceProxy, KeepsAFaultsTexts) {
    // An empty detail counts as absent; of several child elements, the XML of the first alone is
    // kept.
    const std::pair<std::string, const char*> details[] = {
        {"", nullptr},
        {"<detail/>", nullptr},
        {"<detail>line 12</detail>", "line 12"},
        {R"(<detail><trace at="x">deep<b/></trace><more/></detail>)", R"(<trace at="x">deep<b/></trace>)"},
    };
    for (const auto& [xml, detail] : details) {
        // The percent sequences must pass through unchanged, which they would not if the text were
        // used as a printf format.
        ASSERT_EQ(GetVersion(Fault(
                      "<faultcode>env:Server</faultcode><faultstring>%n%s &amp; more</faultstring>" + xml)),
                  SOAP_SVR_FAULT);
        EXPECT_STREQ(peer.soap_fault()->faultcode, "SOAP-ENV:Server");
        EXPECT_STREQ(peer.soap_fault_string(), "%n%s & more");
        EXPECT_STREQ(peer.soap_fault_detail(), detail);
        EXPECT_THAT(ErrorText(), HasSubstr("%n%s & more"));
    }

    GetVersion(Fault(R"(<detail><why xsi:type="ns1:StringType" value="locked"/></detail>)"));
    // The type number is checked before the cast below, which would otherwise treat an object of
    // another type as a string; ASSERT ends the test on a mismatch.
    ASSERT_EQ(peer.soap_fault()->detail->__type, SOAP_TYPE_ns1__StringType);
    EXPECT_EQ(static_cast<ns1__StringType*>(peer.soap_fault()->detail->fault)->value, "locked");
}

TEST_F(ServiceProxy, ReadsASoap12Fault) {
    EXPECT_EQ(
        GetVersion(R"(<e:Envelope xmlns:e="http://www.w3.org/2003/05/soap-envelope"><e:Body><e:Fault>)"
                   "<e:Code><e:Value>e:Sender</e:Value></e:Code><e:Reason><e:Text>No</e:Text></e:Reason>"
                   "</e:Fault></e:Body></e:Envelope>"),
        SOAP_CLI_FAULT);
    EXPECT_STREQ(peer.soap_fault_string(), "No");
    ExpectUsable();
    // Reading a SOAP 1.2 answer must not switch the proxy to that version: the next request still
    // uses the SOAP 1.1 envelope and encoding.
    EXPECT_THAT(peer.RequestXml(), HasSubstr("http://schemas.xmlsoap.org/soap/envelope/"));
    EXPECT_THAT(
        peer.RequestXml(),
        HasSubstr(R"( SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"><SOAP-ENV:Body>)"));
}

TEST_F(ServiceProxy, AFailedSendDoesNotShowAnEarlierFault) {
    GetVersion(Fault("<faultcode>env:Server</faultcode><faultstring>earlier</faultstring>"));
    // From here on each send fails, so no new answer is read that could replace the earlier fault;
    // the call itself has to drop it.
    peer.fsend = [](soap*, const char*, std::size_t) { return SOAP_EOF; };
    EXPECT_EQ(GetVersion(kVersion), SOAP_EOF);
    EXPECT_THAT(ErrorText(), testing::Not(HasSubstr("earlier")));
}

TEST_F(ServiceProxy, AnAnswerCutAnywhereFails) {
    const std::string xml =
        Envelope(R"(<r><return href="#a"/></r><a id="a" service_version="7"></a>)", "<h>x</h>");
    // Without this the loops would prove nothing, since an answer that is wrong as a whole also
    // fails when cut.
    ASSERT_EQ(GetVersion(xml), SOAP_OK);
    const std::string deflated =
        Http(Compress(xml, Compression::kDeflate), "200 OK", "Content-Encoding: deflate\r\n");
    for (const std::string& whole : {xml, Http(xml), Compress(xml), deflated}) {
        for (std::size_t size = 0; size < whole.size(); ++size) {
            ASSERT_NE(GetVersion(whole.substr(0, size)), SOAP_OK) << size << " of " << whole;
            peer.destroy();
        }
    }
    // For bare XML the exact code matters too: SOAP_EOF at each cut, even inside a tag, and not a
    // syntax or tag error.
    for (std::size_t size = 0; size < xml.size(); ++size) {
        ASSERT_EQ(GetVersion(xml.substr(0, size)), SOAP_EOF) << xml.substr(0, size);
    }
    ExpectUsable();
}

TEST_F(ServiceProxy, DamagedCompressionFails) {
    constexpr std::size_t kGzipHeaderSize = 10;
    const std::string whole = Compress(kVersion);
    for (const std::size_t pieceSize : {16, SOAP_BUFLEN}) {
        // Starts after the fixed gzip header, where a field such as the time stamp can change
        // without harming the data, and goes on through the checksum and length that end the
        // stream.
        for (std::size_t at = kGzipHeaderSize; at < whole.size(); ++at) {
            std::string damaged = whole;
            damaged[at] = static_cast<char>(~damaged[at]);
            peer.pieceSize = pieceSize;
            ASSERT_NE(GetVersion(damaged), SOAP_OK) << at;
            peer.destroy();
        }
    }
    ExpectUsable();
}

TEST_F(ServiceProxy, PassesOverHeaderEntriesUnlessTheyMustBeUnderstood) {
    // Passing over an entry must not cost stack for each level, as a nested call for each of
    // 200,000 elements would exhaust a usual stack.
    constexpr std::size_t kDepth = 200'000;
    // The mustUnderstand mark counts on a nested element too, but not where an actor names another
    // receiver.
    const std::pair<std::string, int> cases[] = {
        {"<a>text<b/>more<c><d/></c></a><e/>", SOAP_OK},
        {R"(<a env:mustUnderstand="1"/>)", SOAP_MUSTUNDERSTAND},
        {R"(<a><b env:mustUnderstand="1"/></a>)", SOAP_MUSTUNDERSTAND},
        {R"(<a env:mustUnderstand="1" env:actor="urn:other"/>)", SOAP_OK},
        {R"(<a id="1" xsi:type="ns1:AuthType"><lacks-its-attributes/></a>)", SOAP_OK},
        {Repeat("<a>", kDepth) + Repeat("</a>", kDepth), SOAP_OK},
    };
    for (const auto& [header, error] : cases) {
        EXPECT_EQ(GetVersion(Envelope("<r><return/></r>", header)), error) << header.substr(0, 80);
    }
}

TEST_F(ServiceProxy, NestedObjectsCannotOverflowTheStack) {
    constexpr std::size_t kDepth = 9'000;
    std::string entries;
    for (std::size_t i = 0; i < kDepth; ++i) {
        entries += R"(<a xsi:type="ns1:WarehouseType" id=")" + std::to_string(i) + "\">";
    }
    EXPECT_EQ(GetVersion(Envelope("<r/>", entries + Repeat("</a>", kDepth))), SOAP_OK);
    // The same depth that passes in the header is refused in a fault. The Subcode elements have no
    // end tags, so the limit has to be met on the way down.
    EXPECT_EQ(GetVersion(Fault("<env:Code>" + Repeat("<env:Subcode>", kDepth))), SOAP_LEVEL);
}

}  // namespace
}  // namespace service_test
