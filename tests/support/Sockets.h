#pragma once

#include <winsock2.h>

#include <chrono>
#include <stdexcept>

/// Owns a socket.
class Socket {
public:
    explicit Socket(SOCKET handle) : handle(handle) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { closesocket(handle); }

    /// Whether a read or an accept would return at once, after waiting that long at most.
    bool WaitForInput(std::chrono::microseconds patience) const {
        const auto seconds = std::chrono::floor<std::chrono::seconds>(patience);
        timeval timeout{static_cast<long>(seconds.count()), static_cast<long>((patience - seconds).count())};
        fd_set readable{.fd_count = 1, .fd_array = {handle}};
        return select(0, &readable, nullptr, nullptr, &timeout) != 0;
    }

    Socket Accept() const { return Socket(accept(handle, nullptr, nullptr)); }

    const SOCKET handle;
};

/// Port 0 stands for any free one.
inline sockaddr_in LoopbackAddress(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<u_short>(port));
    return address;
}

struct WinsockUse {
    WinsockUse() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    }
    WinsockUse(const WinsockUse&) = delete;
    WinsockUse& operator=(const WinsockUse&) = delete;
    ~WinsockUse() { WSACleanup(); }
};

/// A socket that listens on a free loopback port. Winsock stays started for as long as it lives.
class Listener : private WinsockUse, public Socket {
public:
    Listener() : Socket(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)) {
        sockaddr_in address = LoopbackAddress(0);
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        int size = sizeof address;
        if (bind(handle, generic, size) != 0 || listen(handle, SOMAXCONN) != 0 ||
            getsockname(handle, generic, &size) != 0) {
            throw std::runtime_error("Cannot listen on the loopback address.");
        }
        port = ntohs(address.sin_port);
    }

    int Port() const { return port; }

private:
    int port = 0;
};
