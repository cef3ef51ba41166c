#include <gmock/gmock.h>

#include <cstdlib>
#include <new>

#include "plugins/Client.h"
#include "support/ScriptedServer.h"

namespace {

/// The test's own thread only: the server's goes on undisturbed.
struct Allocations {
    /// How many more succeed before one fails; none fails while it is negative.
    int beforeFailure = -1;
    int live = 0;
};
thread_local Allocations g_Allocations;

}  // namespace

void* operator new(std::size_t size) {
    if (g_Allocations.beforeFailure >= 0 && g_Allocations.beforeFailure-- == 0) {
        throw std::bad_alloc();
    }
    ++g_Allocations.live;
    return std::malloc(size);
}

void operator delete(void* block) noexcept {
    g_Allocations.live -= block != nullptr;
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    operator delete(block);
}

namespace {

/// Everything that the plugins allocate for. Gives the first error.
int UseThePlugins(const std::string& url, std::string request) {
    Client client;
    client.soap_endpoint = url.c_str();
    int error = SOAP_OK;
    const auto ok = [&](int result) { return (error = result) == SOAP_OK; };
    if (ok(client.UseWinHttp()) && ok(client.UseLog()) &&
        ok(soap_errlog_set_files(&client, nullptr, nullptr)) &&
        ok(soap_errlog_set_text(&client, "a label too long to fit into the string itself")) &&
        ok(winhttp_set_server_credentials(&client, "a long user name", "a long password", 0)) &&
        ok(client.ChangeServicePassword(nullptr, std::move(request), client.response))) {
        error = static_cast<int>(soap_errlog_write(&client, 1, "text"));
    }
    return error;
}

TEST(PluginAllocations, EachFailureGivesAnErrorAndLeaksNothing) {
    ScriptedServer server;
    const std::string url = server.Url();
    const std::string noise = Noise(150'000);
    for (const Reply& reply : {PlainReply(Answer(noise)), GzipReply(Answer(noise))}) {
        server.AlwaysAnswer(reply);
        for (int allowed = 0;; ++allowed) {
            const int before = g_Allocations.live;
            std::string request = noise;
            g_Allocations.beforeFailure = allowed;
            const int error = UseThePlugins(url, std::move(request));
            const bool failed = std::exchange(g_Allocations.beforeFailure, -1) < 0;
            ASSERT_EQ(g_Allocations.live, before) << allowed;
            if (!failed) {
                EXPECT_EQ(error, SOAP_OK);
                EXPECT_GT(allowed, 20);
                break;
            }
            EXPECT_THAT(error, testing::AnyOf(SOAP_EOM, SOAP_PLUGIN_ERROR)) << allowed;
        }
    }
}

}  // namespace
