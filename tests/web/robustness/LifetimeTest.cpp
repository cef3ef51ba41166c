// Loading, unloading and the end of the process. A hang shows as the test's time-out.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <list>
#include <thread>
#include <vector>

#include "support/Heap.h"
#include "support/TlsServer.h"
#include "web/robustness/Library.h"

namespace {

/// How many thread-local storage indexes the process has left, of the thousand or so that it starts with.
int FreeTlsIndexes() {
    std::vector<DWORD> indexes;
    for (DWORD index = 0; (index = TlsAlloc()) != TLS_OUT_OF_INDEXES;) {
        indexes.push_back(index);
    }
    std::ranges::for_each(indexes, TlsFree);
    return static_cast<int>(indexes.size());
}

/// A success behind which WinHTTP keeps the connection for its next request.
Reply KeptAlive() {
    const std::string body = SoapAnswer(R"(<return errorcode="0"/>)");
    return {.bytes = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
            .holdOpen = true};
}

class Lifetime : public LibraryCopy {
protected:
    Lifetime() { server.AlwaysAnswer(Success()); }

    /// Leaves one handler signed on and another with an error.
    void LoadUseAndUnload(const ScriptedServer& peer) const {
        {
            const LoadedDll dll(fileName);
            ASSERT_EQ(dll.Init(0, peer.Url().c_str()), 0U);
            ASSERT_EQ(dll.UserInit(0, &kUser), 0U);
            ASSERT_EQ(dll.UserInit(1, nullptr), 8U);
        }
        ASSERT_EQ(GetModuleHandleA(kName), nullptr);
    }

    ScriptedServer server;
};

TEST_F(Lifetime, TheLibraryLoadsAndUnloadsAgainAndAgain) {
    constexpr int kCycles = 200;
    ASSERT_NO_FATAL_FAILURE(LoadUseAndUnload(server));
    EXPECT_THAT(server.LastRequest().body, testing::HasSubstr(R"(client_name="Atelier.dll")"));
    server.StopRecording();

    const int indexes = FreeTlsIndexes();
    const int blocks = LiveBlocks();
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        ASSERT_NO_FATAL_FAILURE(LoadUseAndUnload(server)) << cycle;
    }
    EXPECT_EQ(LiveBlocks() - blocks, 0);
    EXPECT_EQ(FreeTlsIndexes(), indexes);
}

TEST_F(Lifetime, TheLibraryUnloadsWithAConnectionOpen) {
    for (int cycle = 0; cycle < 3; ++cycle) {
        TlsServer secure;
        ScriptedServer plain;
        secure.Answer(KeptAlive());
        plain.Answer(KeptAlive());
        ASSERT_NO_FATAL_FAILURE(LoadUseAndUnload(secure));
        ASSERT_NO_FATAL_FAILURE(LoadUseAndUnload(plain));
    }
}

constexpr int kCleanExit = 42;

/// The loader swallows a crash in a library that it is detaching, so it has to be caught first.
LONG WINAPI FailOnCrash(EXCEPTION_POINTERS* exception) {
    if (exception->ExceptionRecord->ExceptionCode != DBG_PRINTEXCEPTION_C) {
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

[[noreturn]] void EndProcess() {
    // Wine itself can deadlock when the end of the process catches a thread in the middle of a system call,
    // so the other threads get time to reach their waits.
    constexpr DWORD kSettlingMilliseconds = 2000;
    Sleep(kSettlingMilliseconds);
    AddVectoredExceptionHandler(1, FailOnCrash);
    std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : kCleanExit);
}

/// The end of a process stops its other threads wherever they are, even between freeing a block and
/// forgetting it. This stops them there on purpose, and fails the process if such a block is freed again.
class ThreadStopper {
public:
    explicit ThreadStopper(HMODULE module) : patch(module, "free", Free) {}

    /// Runs `call` on a thread that stops for good once it has freed `count` blocks. False if it finished.
    template <class Call>
    bool StopAfter(int count, Call call) {
        const std::size_t before = stopped;
        std::thread thread([=] {
            freesLeft = count;
            call();
            freesLeft = 0;
            settled = true;
        });
        while (!settled.exchange(false)) {
            Sleep(1);
        }
        if (stopped == before) {
            thread.join();
            return false;
        }
        thread.detach();
        return true;
    }

private:
    static void Free(void* block) {
        if (block && std::ranges::count(dangling, block) > 0) {
            TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
        }
        if (block && --freesLeft == 0) {
            dangling.at(stopped++) = block;
            settled = true;
            Sleep(INFINITE);
        }
        std::free(block);
    }

    static inline thread_local int freesLeft = 0;
    static inline std::array<void*, 100> dangling{};
    static inline std::size_t stopped = 0;
    static inline std::atomic<bool> settled = false;
    ImportPatch patch;
};

/// The child process never returns to remove a folder, so these use the library where it was built.
class LifetimeDeathTest : public ScriptedHandler {
protected:
    [[noreturn]] void EndWhileACallWaits() {
        server.Answer(Silence());
        std::thread([&] { wsqdnChangePassword(handle, "new"); }).detach();
        while (server.Requests().size() < 2) {
            Sleep(1);
        }
        EndProcess();
    }

    /// One HTTPS handler is idle, and another waits for its answer on a thread of its own.
    [[noreturn]] static void EndWithHttpsHandlers() {
        TlsServer answering;
        TlsServer silent;
        answering.Answer(KeptAlive());
        silent.Answer(Silence());
        EXPECT_EQ(wsqdnInit(1, answering.Url().c_str()), 0U);
        EXPECT_EQ(wsqdnInit(2, silent.Url().c_str()), 0U);
        EXPECT_EQ(wsqdnUserInit(1, &kUser), 0U);
        std::thread([] { wsqdnUserInit(2, &kUser); }).detach();
        while (silent.Requests().empty()) {
            Sleep(1);
        }
        EndProcess();
    }

    /// One thread for each block that a call frees, each with a server that it may keep waiting.
    /// wsqdnGetVersion frees nothing under a lock, which would hold up the next thread.
    [[noreturn]] static void EndWithCallsStoppedEverywhere() {
        ThreadStopper stopper(ImportedLibrary());
        std::list<ScriptedServer> servers;
        std::uint32_t next = 0;
        do {
            servers.emplace_back().AlwaysAnswer(Success());
            EXPECT_EQ(wsqdnCreateHandler(&next), 0U);
            EXPECT_EQ(wsqdnInit(next, servers.back().Url().c_str()), 0U);
            EXPECT_EQ(wsqdnUserInit(next, &kUser), 0U);
        } while (stopper.StopAfter(servers.size(), [=] {
            dv_version_datatype* version = nullptr;
            wsqdnGetVersion(next, &version);
        }));
        EXPECT_GT(servers.size(), 1U);
        servers.clear();
        EndProcess();
    }

    const testing::ExitedWithCode clean{kCleanExit};
};

TEST_F(LifetimeDeathTest, TheProcessEndsWithHandlersOpen) {
    EXPECT_EXIT(EndProcess(), clean, "");
}

TEST_F(LifetimeDeathTest, TheProcessEndsWhileACallWaitsForItsAnswer) {
    EXPECT_EXIT(EndWhileACallWaits(), clean, "");
}

TEST_F(LifetimeDeathTest, TheProcessEndsWithHttpsHandlersOpen) {
    EXPECT_EXIT(EndWithHttpsHandlers(), clean, "");
}

TEST_F(LifetimeDeathTest, TheProcessEndsWhereverItStopsACall) {
    EXPECT_EXIT(EndWithCallsStoppedEverywhere(), clean, "");
}

}  // namespace
