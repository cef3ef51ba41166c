// The library ends while its handlers are still open. A hang shows as the test's time-out.

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "support/LoadedDll.h"
#include "support/TlsServer.h"
#include "support/Xml.h"

namespace {

constexpr dv_userdata_type kUser = {sizeof(dv_userdata_type), "ana", "s3cret", "ROU", "ron"};
constexpr int kCleanExit = 42;

/// A reply behind which WinHTTP keeps the connection for its next request.
Reply KeptAlive() {
    const std::string body = SoapAnswer(R"(<return errorcode="0"/>)");
    return {.bytes = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
            .holdOpen = true};
}

bool SignOn(const LoadedDll& dll, std::uint32_t handle, const ScriptedServer& server) {
    return dll.Init(handle, server.Url().c_str()) == 0 && dll.UserInit(handle, &kUser) == 0;
}

TEST(Unloading, WithOpenHandlersWorksAgainAndAgain) {
    for (int round = 0; round < 3; ++round) {
        TlsServer secure;
        ScriptedServer plain;
        secure.Answer(KeptAlive());
        plain.Answer(KeptAlive());
        {
            const LoadedDll dll(QDN_DLL);
            EXPECT_TRUE(SignOn(dll, 0, secure));
            EXPECT_TRUE(SignOn(dll, 1, plain));
        }
        EXPECT_EQ(GetModuleHandleA("QelDalvane.dll"), nullptr);
    }
}

/// Ends the process with one HTTPS handler idle and another, on a thread of its own, waiting for an answer.
[[noreturn]] void ExitWithOpenHandlers() {
    TlsServer answering;
    TlsServer silent;
    answering.Answer(KeptAlive());
    silent.Answer(Silence());
    const LoadedDll dll(QDN_DLL);
    const bool signedOn = SignOn(dll, 0, answering);
    std::thread([&] { SignOn(dll, 1, silent); }).detach();
    while (silent.Requests().empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::exit(signedOn ? kCleanExit : EXIT_FAILURE);
}

TEST(UnloadingDeathTest, AtTheEndOfTheProcessNeitherHangsNorCrashes) {
    EXPECT_EXIT(ExitWithOpenHandlers(), testing::ExitedWithCode(kCleanExit), "");
}

}  // namespace
