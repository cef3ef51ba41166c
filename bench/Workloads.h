#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Floor.h"
#include "support/ScriptedServer.h"

inline constexpr int kProductCount = 20'000;
inline constexpr std::size_t kAttachmentSize = 16 * 1024 * 1024;

struct Workload {
    /// The content of the response element.
    std::string answer;
    /// Makes one exported call, checks what it gives and releases that. Raises std::runtime_error on a
    /// failure.
    std::function<void(std::uint32_t handle)> call;
};

Workload Partner();
Workload Products(int count);
Workload ProductsA(int count);
Workload Download();
Workload Upload();

/// A handler, at the default log level, that is signed on to a server of its own with a workload's answer.
class Rig {
public:
    explicit Rig(Workload workload);

    void Call() const { call(handler.handle); }

    /// Makes a first call, and gives the floor for the bytes that it exchanged. The server records no more.
    Floor WarmUp();

private:
    struct Handler {
        Handler();
        Handler(const Handler&) = delete;
        Handler& operator=(const Handler&) = delete;
        ~Handler();

        std::uint32_t handle = 0;
    };

    ScriptedServer server;
    Handler handler;
    std::function<void(std::uint32_t handle)> call;
    std::size_t answerSize = 0;
};
