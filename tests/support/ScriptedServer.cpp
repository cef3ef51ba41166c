#include "support/ScriptedServer.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "support/Sockets.h"

namespace {

constexpr std::size_t kBlockSize = 65536;
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kLastChunk = "\r\n0\r\n\r\n";

/// Runs `input` through `step`, which is zlib's deflate or inflate, for as long as that gives something.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int)) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = input.size();
    std::string output;
    std::array<char, kBlockSize> block;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        step(&stream, Z_FINISH);
        output.append(block.data(), block.size() - stream.avail_out);
    } while (stream.avail_out == 0);
    return output;
}

std::string Gunzip(std::string_view bytes) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindowBits);
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&stream, inflateEnd);
    return Pump(stream, bytes, inflate);
}

std::string Unchunk(std::string_view bytes) {
    std::string body;
    for (std::size_t lineEnd; (lineEnd = bytes.find(kLineEnd)) != bytes.npos;) {
        const std::size_t size = std::strtoul(bytes.data(), nullptr, 16);
        bytes.remove_prefix(lineEnd + kLineEnd.size());
        body += bytes.substr(0, size);
        bytes.remove_prefix(std::min(bytes.size(), size + kLineEnd.size()));
    }
    return body;
}

bool IsChunked(const ReceivedRequest& request) {
    return request.Header("Transfer-Encoding") == "chunked";
}

std::string DecodedBody(const ReceivedRequest& request) {
    std::string body = IsChunked(request) ? Unchunk(request.rawBody) : request.rawBody;
    return request.Header("Content-Encoding") == "gzip" ? Gunzip(body) : body;
}

}  // namespace

std::string Gzip(std::string_view text) {
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                 Z_DEFAULT_STRATEGY);
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> end(&stream, deflateEnd);
    return Pump(stream, text, deflate);
}

Reply PlainReply(std::string_view body, int status, std::string_view moreHeaders) {
    std::string bytes =
        "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not OK") +
        "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n";
    bytes.append(moreHeaders).append(kLineEnd).append(body);
    return {std::move(bytes)};
}

Reply GzipReply(std::string_view body, int status) {
    return PlainReply(Gzip(body), status, "Content-Encoding: gzip\r\n");
}

Reply ChunkedReply(std::string_view body) {
    std::string bytes =
        "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nTransfer-Encoding: chunked\r\n"
        "Connection: close\r\n\r\n";
    const std::size_t half = body.size() / 2;
    for (const std::string_view chunk : {body.substr(0, half), body.substr(half)}) {
        std::array<char, 2 * sizeof(std::size_t)> size{};
        const auto end = std::to_chars(size.data(), size.data() + size.size(), chunk.size(), 16).ptr;
        bytes.append(size.data(), end).append(kLineEnd).append(chunk).append(kLineEnd);
    }
    bytes.append(kLastChunk.substr(kLineEnd.size()));
    return {std::move(bytes)};
}

std::vector<std::pair<Reply, Reply>> WholeAndCutReplies(std::string_view body) {
    const auto cut = [](Reply reply, std::string_view end) {
        reply.bytes.resize(reply.bytes.size() - end.size());
        return reply;
    };
    const std::string padded = std::string(body) + "\n\n";
    const Reply paddedGzip = PlainReply(Gzip(body) + "\n\n", 200, "Content-Encoding: gzip\r\n");
    return {
        {PlainReply(padded), cut(PlainReply(padded), "\n\n")},
        {GzipReply(body), cut(paddedGzip, "\n\n")},
        {ChunkedReply(body), cut(ChunkedReply(body), kLastChunk.substr(kLineEnd.size()))},
    };
}

Reply Silence() {
    return {.bytes = "", .holdOpen = true};
}

std::string ReceivedRequest::Header(std::string_view name) const {
    const std::string start = std::string(kLineEnd).append(name).append(": ");
    const auto sameLetter = [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    };
    const auto line = std::search(head.begin(), head.end(), start.begin(), start.end(), sameLetter);
    const auto value = line == head.end() ? line : line + start.size();
    return {value, std::find(value, head.end(), '\r')};
}

class ScriptedServer::Worker {
public:
    Worker() {
        thread = std::thread([this] {
            while (WaitForInput(listener)) {
                Serve(listener.Accept());
            }
        });
    }

    ~Worker() {
        stopping = true;
        thread.join();
    }

    const Listener listener;
    std::atomic<bool> recording = true;

    std::mutex mutex;
    std::deque<std::shared_ptr<const Reply>> queue;
    std::shared_ptr<const Reply> standingReply = std::make_shared<Reply>();
    std::vector<ReceivedRequest> requests;

private:
    /// False when the server is to end.
    bool WaitForInput(const Socket& socket) const {
        while (!stopping) {
            if (socket.WaitForInput(std::chrono::milliseconds(20))) {
                return true;
            }
        }
        return false;
    }

    /// The next bytes from the client; none when it has hung up or the server is to end.
    std::string_view Receive(const Socket& client) {
        const int count = WaitForInput(client) ? recv(client.handle, block.data(), block.size(), 0) : 0;
        return {block.data(), static_cast<std::size_t>(std::max(count, 0))};
    }

    ReceivedRequest ReadRequest(const Socket& client) {
        ReceivedRequest request;
        std::string& head = request.head;
        while (head.find(kHeadEnd) == head.npos) {
            const std::string_view bytes = Receive(client);
            head += bytes;
            if (bytes.empty() || !std::isupper(static_cast<unsigned char>(head.front()))) {
                return request;
            }
        }
        const std::size_t headSize = head.find(kHeadEnd) + kHeadEnd.size();
        request.rawBody = head.substr(headSize);
        head.resize(headSize);

        const bool chunked = IsChunked(request);
        const std::size_t length = std::strtoul(request.Header("Content-Length").c_str(), nullptr, 10);
        std::size_t received = request.rawBody.size();
        while (chunked ? !request.rawBody.ends_with(kLastChunk) : received < length) {
            const std::string_view bytes = Receive(client);
            if (bytes.empty()) {
                break;
            }
            received += bytes.size();
            if (recording || chunked) {
                request.rawBody += bytes;
            }
        }
        return request;
    }

    /// Records the request and picks its reply; null when nothing came.
    std::shared_ptr<const Reply> Accept(ReceivedRequest request) {
        if (request.head.empty()) {
            return nullptr;
        }
        const std::lock_guard lock(mutex);
        if (recording) {
            request.body = DecodedBody(request);
            requests.push_back(std::move(request));
        }
        if (queue.empty()) {
            return standingReply;
        }
        std::shared_ptr<const Reply> reply = std::move(queue.front());
        queue.pop_front();
        return reply;
    }

    void Serve(const Socket& client) {
        const std::shared_ptr<const Reply> reply = Accept(ReadRequest(client));
        if (!reply) {
            return;
        }
        send(client.handle, reply->bytes.data(), static_cast<int>(reply->bytes.size()), 0);
        while (reply->holdOpen && !Receive(client).empty()) {
        }
        shutdown(client.handle, SD_SEND);
    }

    std::array<char, kBlockSize> block{};
    std::atomic<bool> stopping = false;
    std::thread thread;
};

ScriptedServer::ScriptedServer() : worker(std::make_unique<Worker>()) {}

ScriptedServer::~ScriptedServer() = default;

int ScriptedServer::Port() const {
    return worker->listener.Port();
}

std::string ScriptedServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(Port()) + "/service";
}

void ScriptedServer::Answer(Reply reply) {
    const std::lock_guard lock(worker->mutex);
    worker->queue.push_back(std::make_shared<Reply>(std::move(reply)));
}

void ScriptedServer::AlwaysAnswer(Reply reply) {
    const std::lock_guard lock(worker->mutex);
    worker->standingReply = std::make_shared<Reply>(std::move(reply));
}

void ScriptedServer::StopRecording() {
    worker->recording = false;
}

void ScriptedServer::ForgetRequests() {
    const std::lock_guard lock(worker->mutex);
    worker->requests.clear();
}

std::vector<ReceivedRequest> ScriptedServer::Requests() const {
    const std::lock_guard lock(worker->mutex);
    return worker->requests;
}

ReceivedRequest ScriptedServer::LastRequest() const {
    const std::lock_guard lock(worker->mutex);
    return worker->requests.at(worker->requests.size() - 1);
}
