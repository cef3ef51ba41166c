#include "plugins/WinHttpTransport.h"

#include <gmock/gmock.h>

#include "plugins/Client.h"
#include "plugins/WinHttpRequest.h"
#include "support/TlsServer.h"

namespace {

int g_ResendDemands = 0;

}  // namespace

extern "C" BOOL WINAPI __real_WinHttpReceiveResponse(HINTERNET request, LPVOID reserved);

extern "C" BOOL WINAPI __wrap_WinHttpReceiveResponse(HINTERNET request, LPVOID reserved) {
    const BOOL received = __real_WinHttpReceiveResponse(request, reserved);
    if (g_ResendDemands == 0) {
        return received;
    }
    --g_ResendDemands;
    SetLastError(ERROR_WINHTTP_RESEND_REQUEST);
    return FALSE;
}

namespace {

using testing::EndsWith;
using testing::StartsWith;

Reply Challenge(int status) {
    return PlainReply(
        "", status, std::string(status == 401 ? "WWW" : "Proxy") + "-Authenticate: Basic realm=\"test\"\r\n");
}

class WinHttpTransport : public testing::Test {
protected:
    WinHttpTransport() {
        EXPECT_EQ(client.UseWinHttp(), SOAP_OK);
        server.AlwaysAnswer(PlainReply(Answer()));
    }

    ScriptedServer server;
    Client client;
};

TEST_F(WinHttpTransport, PostsTheRuntimesHeadersToTheWholeAddress) {
    const std::string query = "?key=" + std::string(3000, 'k');
    ASSERT_EQ(client.Call(server.Url() + query), SOAP_OK);

    const ReceivedRequest request = server.LastRequest();
    EXPECT_THAT(request.head, StartsWith("POST /service" + query + " HTTP/1.1\r\n"));
    EXPECT_EQ(request.Header("Host"), "127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_EQ(request.Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(request.Header("Content-Encoding"), "gzip");
    EXPECT_EQ(request.Header("Content-Length"), std::to_string(request.rawBody.size()));
    EXPECT_EQ(request.Header("User-Agent"), "gSOAP/2.7");
    EXPECT_EQ(request.Header("Accept-Encoding"), "gzip, deflate");
    EXPECT_THAT(request.Header("SOAPAction"), EndsWith("/index.php/ChangeServicePassword\""));
    EXPECT_FALSE(soap_valid_socket(client.socket));
}

TEST_F(WinHttpTransport, CarriesBodiesOfAnySizeInEveryOutputMode) {
    for (const soap_mode mode :
         {service::kOutputMode, soap_mode{SOAP_IO_DEFAULT}, soap_mode{SOAP_IO_CHUNK}}) {
        Client sender(mode);
        sender.UseWinHttp();
        for (const std::string& text : {std::string("short"), Noise()}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", size " << text.size());
            const std::size_t before = server.Requests().size();
            server.Answer(mode == service::kOutputMode ? GzipReply(Answer(text)) : PlainReply(Answer(text)));
            ASSERT_EQ(sender.Call(server.Url(), text), SOAP_OK);
            EXPECT_EQ(server.Requests().size(), before + 1);
            EXPECT_NE(server.LastRequest().body.find('>' + text + "</new_password>"), std::string::npos);
            EXPECT_TRUE(*sender.response.return_->error == text);
        }
    }
}

TEST_F(WinHttpTransport, ReportsEachFailureAndRecovers) {
    const struct {
        const char* what;
        Reply reply;
        int error;
        int errnum;
    } cases[] = {
        {"a fault's status", PlainReply(Answer(), 500), SOAP_HTTP_ERROR, 500},
        {"another success", PlainReply(Answer(), 202), SOAP_HTTP_ERROR, 202},
        {"the server's challenge", Challenge(401), SOAP_PLUGIN_ERROR, 0},
        {"the proxy's challenge", Challenge(407), SOAP_PLUGIN_ERROR, 0},
        {"a hang-up", Reply{}, SOAP_NO_DATA, ERROR_WINHTTP_INVALID_SERVER_RESPONSE},
    };
    for (const auto& [what, reply, error, errnum] : cases) {
        SCOPED_TRACE(what);
        server.Answer(reply);
        EXPECT_EQ(client.Call(server.Url()), error);
        EXPECT_EQ(client.errnum, errnum);
        EXPECT_EQ(client.Call(server.Url()), SOAP_OK);
    }

    EXPECT_EQ(client.Call("gopher://127.0.0.1/"), SOAP_EOF);
    EXPECT_EQ(client.errnum, ERROR_WINHTTP_UNRECOGNIZED_SCHEME);
    EXPECT_EQ(client.Call("https:///service"), SOAP_EOF);
    const std::string nobody = ScriptedServer().Url();
    EXPECT_EQ(client.Call(nobody), SOAP_HTTP_ERROR);
    EXPECT_EQ(client.errnum, ERROR_WINHTTP_CANNOT_CONNECT);
    EXPECT_EQ(client.Call(server.Url()), SOAP_OK);
}

TEST_F(WinHttpTransport, GivesUpOnSilenceAfterTheReceiveTimeOut) {
    Client impatient;
    impatient.recv_timeout = 1;
    impatient.UseWinHttp();
    Reply halfAnswer = PlainReply(Answer());
    halfAnswer.bytes.resize(halfAnswer.bytes.size() - 20);
    halfAnswer.holdOpen = true;
    for (const Reply& reply : {Silence(), halfAnswer}) {
        server.Answer(reply);
        EXPECT_THAT(impatient.Call(server.Url()), testing::AnyOf(SOAP_NO_DATA, SOAP_EOF));
        EXPECT_NE(impatient.errnum, 0);
    }
}

TEST_F(WinHttpTransport, AnswersAChallengeOnceWithAnAllowedScheme) {
    ASSERT_EQ(winhttp_set_server_credentials(&client, "user", "secret", 0), SOAP_OK);
    server.Answer(Challenge(401));
    EXPECT_EQ(client.Call(server.Url()), SOAP_OK);
    ASSERT_EQ(server.Requests().size(), 2U);
    EXPECT_EQ(server.LastRequest().Header("Authorization"), "Basic dXNlcjpzZWNyZXQ=");
    EXPECT_EQ(server.LastRequest().body, server.Requests().front().body);

    server.AlwaysAnswer(Challenge(401));
    EXPECT_EQ(client.Call(server.Url()), SOAP_HTTP_ERROR);

    winhttp_set_server_credentials(&client, "user", "secret", WINHTTP_AUTH_SCHEME_DIGEST);
    EXPECT_EQ(client.Call(server.Url()), SOAP_PLUGIN_ERROR);
    EXPECT_EQ(server.LastRequest().Header("Authorization"), "");
}

TEST_F(WinHttpTransport, AnswersTheProxyAndThenTheServer) {
    winhttp_set_proxy_credentials(&client, "gate", "open", WINHTTP_AUTH_SCHEME_BASIC);
    winhttp_set_server_credentials(&client, "user", "secret", 0);
    server.Answer(Challenge(407));
    server.Answer(Challenge(401));
    EXPECT_EQ(client.Call(server.Url()), SOAP_OK);
    EXPECT_EQ(server.LastRequest().Header("Authorization"), "Basic dXNlcjpzZWNyZXQ=");

    server.AlwaysAnswer(Challenge(407));
    EXPECT_EQ(client.Call(server.Url()), SOAP_HTTP_ERROR);
    EXPECT_EQ(server.LastRequest().Header("Proxy-Authorization"), "Basic Z2F0ZTpvcGVu");
}

TEST_F(WinHttpTransport, MakesFiveAttemptsAtMost) {
    g_ResendDemands = 4;
    EXPECT_EQ(client.Call(server.Url()), SOAP_OK);
    EXPECT_EQ(client.errnum, 0);
    g_ResendDemands = 5;
    EXPECT_EQ(client.Call(server.Url()), SOAP_HTTP_ERROR);
    EXPECT_EQ(server.Requests().size(), 10U);
}

TEST_F(WinHttpTransport, RefusesWhatItCannotDo) {
    EXPECT_EQ(soap_copy(&client), nullptr);

    ASSERT_EQ(soap_connect(&client, server.Url().c_str(), "action"), SOAP_OK);
    EXPECT_EQ(client.fposthdr(&client, "X", std::string(4090, 'x').c_str()), SOAP_OK);
    EXPECT_EQ(client.fposthdr(&client, "Y", std::string(4091, 'y').c_str()), SOAP_EOM);
    EXPECT_EQ(client.fsend(&client, "a body of no announced length", 29), SOAP_EOM);
    soap_closesock(&client);
    EXPECT_EQ(client.fsend(&client, "closed", 6), SOAP_EOF);

    Client plain;
    EXPECT_EQ(winhttp_set_server_credentials(&plain, "user", "secret", 0), SOAP_PLUGIN_ERROR);
    EXPECT_EQ(plain.error, SOAP_PLUGIN_ERROR);
}

TEST(WinHttpTls, CarriesLargeMessagesAndTellsWhyAServerWasRefused) {
    Client client;
    client.UseWinHttp();
    TlsServer trusted;
    trusted.Answer(GzipReply(Answer(Noise())));
    ASSERT_EQ(client.Call(trusted.Url(), Noise()), SOAP_OK);
    EXPECT_NE(trusted.LastRequest().body.find(Noise()), std::string::npos);
    EXPECT_TRUE(*client.response.return_->error == Noise());

    const TlsServer misnamed(TlsServer::Kind::kMisnamed);
    EXPECT_EQ(client.Call(misnamed.Url()), SOAP_HTTP_ERROR);
    EXPECT_THAT(client.errnum,
                testing::AnyOf(ERROR_WINHTTP_SECURE_FAILURE, ERROR_WINHTTP_SECURE_CHANNEL_ERROR));
}

}  // namespace
