/*
 * Checks the https transport of the C interface against local servers whose certificates, replies
 * and connection endings are scripted. A test signs on through the fixture, scripts what the
 * server sends next, makes a call, and compares both the result code and what reached the server.
 * Where a password could leak, the number and first byte of the received requests matter as much
 * as the result.
 */
#include <span>

#include "support/TlsServer.h"
#include "web/Handler.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::uint32_t kNoAnswer = 2613;
constexpr std::uint32_t kHttpError = 2628;
constexpr std::uint32_t kSslError = 2629;
constexpr std::uint32_t kPluginError = 2639;
constexpr std::uint32_t kEndOfData = 2646;

const std::string kSuccess = SoapAnswer(R"(<return errorcode="0"/>)");

class Https : public NewHandler {
protected:
    /// Signs on with a handler that has had no URL yet.
    std::uint32_t SignOn(const std::string& url) {
        // Init takes any URL here, even one without a scheme; a bad one shows only in the result
        // of UserInit. Destroying the handler first lets a test sign on repeatedly.
        wsqdnDestroyHandler(handle);
        EXPECT_EQ(wsqdnInit(handle, url.c_str()), 0U);
        return wsqdnUserInit(handle, &kUser);
    }
};

TEST_F(Https, CarriesCallsToATrustedServer) {
    TlsServer server;
    server.Answer(GzipReply(kSuccess));
    ASSERT_EQ(SignOn(server.Url()), 0U) << LastError();
    EXPECT_EQ(server.LastRequest().Header("Content-Encoding"), "gzip");
    EXPECT_EQ(server.LastRequest().Header("User-Agent"), "gSOAP/2.7");
    EXPECT_EQ(server.LastRequest().Header("Accept-Encoding"), "gzip, deflate");
    EXPECT_THAT(server.LastRequest().body, HasSubstr(R"(service_alias_psw="s3cret")"));

    server.Answer(PlainReply(SoapAnswer(R"(<return service_version="7.1"/>)")));
    Output<dv_version_datatype> version(handle);
    ASSERT_EQ(wsqdnGetVersion(handle, version.Out()), 0U) << LastError();
    EXPECT_FIELD(version->service_version, "7.1");
}

TEST_F(Https, SendsNothingToAServerItCannotTrust) {
    using enum TlsServer::Kind;
    for (const TlsServer::Kind kind : {kUntrusted, kExpired, kMisnamed, kTls11}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TlsServer server(kind);
        server.AlwaysAnswer(GzipReply(kSuccess));
        EXPECT_EQ(SignOn(server.Url()), kHttpError);
        EXPECT_EQ(wsqdnChangePassword(handle, "again"), kHttpError);
        // The refusal comes during the handshake, so no request and no password has reached the
        // server.
        EXPECT_THAT(server.Requests(), IsEmpty());
    }
}

TEST_F(Https, TakesOnlyStatus200AndLeavesOtherBodiesUnread) {
    const std::string fault = SoapFault("Server", "unread");
    // A 404 with a success body still fails, and Reply{} is an answer without a single byte.
    const std::pair<Reply, std::uint32_t> cases[] = {
        {PlainReply(fault, 401, "WWW-Authenticate: Basic realm=\"test\"\r\n"), kPluginError},
        {PlainReply(fault, 407, "Proxy-Authenticate: Basic realm=\"test\"\r\n"), kPluginError},
        {PlainReply(fault, 500), kHttpError},
        {PlainReply(kSuccess, 404), kHttpError},
        {Reply{}, kNoAnswer},
    };
    TlsServer server;
    server.AlwaysAnswer(GzipReply(kSuccess));
    ASSERT_EQ(SignOn(server.Url()), 0U) << LastError();
    for (const auto& [reply, code] : cases) {
        SCOPED_TRACE(reply.bytes.substr(0, 12));
        const std::size_t before = server.Requests().size();
        server.Answer(reply);
        EXPECT_EQ(wsqdnChangePassword(handle, "new"), code);
        EXPECT_THAT(LastError(), AllOf(Not(IsEmpty()), Not(HasSubstr("unread"))));
        // Exactly one more request: neither a 401 nor an empty answer makes the library try again.
        // The call after it gets the standing success reply, so the failure has not ended the
        // session.
        EXPECT_EQ(server.Requests().size(), before + 1);
        EXPECT_EQ(wsqdnChangePassword(handle, "new"), 0U);
    }
}

TEST_F(Https, NoSpellingOfTheSchemeSendsInTheClear) {
    ScriptedServer plain;
    plain.AlwaysAnswer(GzipReply(kSuccess));
    const std::string rest = "://127.0.0.1:" + std::to_string(plain.Port()) + "/service";
    for (const std::string scheme :
         {"HTTPS", "Https", "httpS", " https", "\thttps", "\"https", "\nhttps", "ftp", "httpx", "", "//"}) {
        SCOPED_TRACE(scheme);
        EXPECT_EQ(SignOn(scheme + rest), kSslError);
        EXPECT_EQ(wsqdnGetVersion(handle, Output<dv_version_datatype>(handle).Out()), kSslError);
    }
    EXPECT_EQ(SignOn(rest.substr(3)), kSslError);
    // The lower-case scheme is the one accepted. It fails only because this server speaks no TLS,
    // and it brings the connection that the check for a non-empty list needs.
    EXPECT_EQ(SignOn("https" + rest), kHttpError);

    // The server takes connections in order, so it has seen them all. Only a TLS handshake may have come.
    constexpr char kHandshakeRecord = 0x16;
    ASSERT_THAT(plain.Requests(), Not(IsEmpty()));
    for (const ReceivedRequest& request : plain.Requests()) {
        // An HTTP request in the clear would begin with a letter of its method, such as P, 0x50,
        // not with 0x16.
        EXPECT_EQ(request.head.front(), kHandshakeRecord);
    }
}

TEST_F(Https, NeverTakesAnAnswerCutShortForASuccess) {
    TlsServer server;
    server.Answer(GzipReply(kSuccess));
    ASSERT_EQ(SignOn(server.Url()), 0U) << LastError();
    // WinHTTP decodes chunks itself, and under Wine takes a connection closed before the last chunk for the
    // answer's end, with nothing to tell the two apart. So only the answers of announced length are tested.
    const auto replies = WholeAndCutReplies(kSuccess);
    for (const auto& [whole, cut] : std::span(replies).first(2)) {
        SCOPED_TRACE(cut.bytes.substr(cut.bytes.size() - 12));
        server.Answer(whole);
        EXPECT_EQ(wsqdnChangePassword(handle, "new"), 0U) << LastError();
        // A whole reply of the same kind has just succeeded, so the failure is due to the cut
        // alone.
        server.Answer(cut);
        EXPECT_EQ(wsqdnChangePassword(handle, "new"), kEndOfData);
    }
}

TEST_F(Https, DoesNotFollowARedirectionIntoTheClear) {
    ScriptedServer plain;
    plain.AlwaysAnswer(GzipReply(kSuccess));
    TlsServer server;
    // Status 307 asks the client to repeat the same method and body, so following it would send
    // the password to the plain server.
    server.AlwaysAnswer(PlainReply("", 307, "Location: " + plain.Url() + "\r\n"));
    EXPECT_NE(SignOn(server.Url()), 0U);
    EXPECT_THAT(server.Requests(), Not(IsEmpty()));
    EXPECT_THAT(plain.Requests(), IsEmpty());
}

}  // namespace
