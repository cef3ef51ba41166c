// The proxy on the runtime's own sockets, where Windows differs from other systems.

#include <gmock/gmock.h>

#include "service/Service.h"
#include "support/ScriptedServer.h"
#include "support/Xml.h"

namespace {

class Connect : public testing::Test {
protected:
    // The endpoint points into url, which may be a temporary, so it is valid only during this call
    // and is set anew by each one.
    int Call(const std::string& url) {
        proxy.soap_endpoint = url.c_str();
        ns2__GetVersionResponse response;
        return proxy.GetVersion(response);
    }

    qelvanedalwsdlBindingProxy proxy{service::kInputMode, service::kOutputMode};
};

TEST_F(Connect, SeesARefusalRatherThanWaitingForTheTimeOut) {
    // The server is gone at the end of this statement, which leaves an address where nobody
    // listens.
    const std::string nobody = ScriptedServer().Url();
    proxy.connect_timeout = 5;
    EXPECT_EQ(Call(nobody), SOAP_TCP_ERROR);
    EXPECT_EQ(proxy.errnum, WSAECONNREFUSED);
    EXPECT_EQ(proxy.connect_timeout, 5);
}

TEST_F(Connect, GivesUpOnSilenceAfterTheReceiveTimeOut) {
    ScriptedServer server;
    proxy.recv_timeout = 1;
    // The second reply starts a body and then stalls with the connection open, so the time-out
    // must also apply in the middle of an answer.
    for (const Reply& reply : {Silence(), Reply{.bytes = "HTTP/1.1 200 OK\r\n\r\n<a", .holdOpen = true}}) {
        server.Answer(reply);
        EXPECT_EQ(Call(server.Url()), SOAP_EOF) << reply.bytes;
    }
    server.Answer(GzipReply(SoapAnswer("<return/>")));
    EXPECT_EQ(Call(server.Url()), SOAP_OK);
}

TEST_F(Connect, NeverFallsBackOnTheStandardStreams) {
    for (const char* url : {"", "/service", "HTTPS:///service", " https://localhost/service"}) {
        EXPECT_EQ(Call(url), SOAP_EOF) << url;
        EXPECT_STREQ(proxy.soap_fault_string(), "The address names no host") << url;
    }
}

}  // namespace
