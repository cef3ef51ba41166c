#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "support/ScriptedServer.h"

class Socket;

/// The least that any client must do for an exchange: connect, compress the request at level 6, send it,
/// receive the answer and inflate it. It does no XML work, keeps nothing, and has its buffers beforehand.
class Floor {
public:
    /// `request` is one that the library sent to the server at `port`, whose answer has `answerSize` bytes of
    /// XML.
    Floor(int port, ReceivedRequest request, std::size_t answerSize);

    /// Raises std::runtime_error unless as many bytes go each way as did for the library.
    void Exchange();

private:
    void Compress();
    void Receive(const Socket& connection);

    int port;
    ReceivedRequest request;
    std::size_t answerSize;
    /// The request's head, and room for its compressed body.
    std::string message;
    std::vector<char> received;
    std::vector<char> inflated;
};
