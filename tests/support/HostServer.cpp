#include "support/HostServer.h"

#include <array>
#include <sstream>

#include "support/Sockets.h"

namespace {

constexpr std::chrono::seconds kStartupPatience(60);

/// Starts a program of the system that Wine runs on, and does not wait for it.
void SpawnOnHost(const std::vector<std::string>& command) {
    using Spawn = LONG(WINAPI*)(const char* const* arguments, int wait);
    const auto spawn = reinterpret_cast<Spawn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll"), "__wine_unix_spawnvp")));
    std::vector<const char*> arguments;
    for (const std::string& argument : command) {
        arguments.push_back(argument.c_str());
    }
    arguments.push_back(nullptr);
    if (!spawn || spawn(arguments.data(), FALSE) != 0) {
        throw std::runtime_error("Cannot start " + command.front() + "; this test runs under Wine only.");
    }
}

Socket StartScript(const Listener& listener, const std::string& script,
                   const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {QDN_PYTHON, "-B", QDN_SERVER_SCRIPTS "/" + script, "--tether",
                                        std::to_string(listener.Port())};
    command.insert(command.end(), arguments.begin(), arguments.end());
    SpawnOnHost(command);
    if (!listener.WaitForInput(kStartupPatience)) {
        throw std::runtime_error(script + " did not start.");
    }
    return listener.Accept();
}

}  // namespace

struct HostServer::Tether {
    Tether(const std::string& script, const std::vector<std::string>& arguments)
        : connection(StartScript(listener, script, arguments)) {}

    Listener listener;
    Socket connection;
};

HostServer::HostServer(const std::string& script, const std::vector<std::string>& arguments)
    : tether(std::make_unique<Tether>(script, arguments)) {
    std::string introduction;
    while (!introduction.ends_with("\n\n")) {
        std::array<char, 4096> block;
        const int count = recv(tether->connection.handle, block.data(), block.size(), 0);
        if (count <= 0) {
            throw std::runtime_error(script + " ended early.");
        }
        introduction.append(block.data(), count);
    }
    std::istringstream lines(introduction);
    for (std::string line; std::getline(lines, line) && !line.empty();) {
        facts.push_back(line);
    }
}

HostServer::~HostServer() = default;
