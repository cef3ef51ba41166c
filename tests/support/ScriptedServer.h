#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// What the server does with one request: it sends `bytes`, then closes the connection. So `Reply{}` hangs up
/// without a word, and a shortened `bytes` is an answer cut short.
struct Reply {
    std::string bytes;
    /// Stay silent behind the bytes, until the client hangs up or the server ends.
    bool holdOpen = false;
};

/// `text` in the gzip format.
std::string Gzip(std::string_view text);

/// An HTTP answer with an XML body. Each of `moreHeaders` ends in "\r\n".
Reply PlainReply(std::string_view body, int status = 200, std::string_view moreHeaders = "");
/// The same, compressed.
Reply GzipReply(std::string_view body, int status = 200);
/// An HTTP 200 answer whose XML body comes in two chunks and the last, empty one.
Reply ChunkedReply(std::string_view body);
/// Complete answers with `body`, each paired with the same answer cut short where its XML is still whole: in
/// the body that the Content-Length announces, plain or compressed, and before the last chunk.
std::vector<std::pair<Reply, Reply>> WholeAndCutReplies(std::string_view body);
/// No answer at all, on a connection that stays open.
Reply Silence();

struct ReceivedRequest {
    /// The request line and the header lines, with the empty line; or all that came, if that was not HTTP.
    std::string head;
    /// The body as it came.
    std::string rawBody;
    /// The body without chunk framing and compression.
    std::string body;

    /// The value of a header line, whose name is matched in any letter case; empty when there is none.
    std::string Header(std::string_view name) const;
};

/// An HTTP server on a free loopback port that answers with given bytes and records what it is asked. It
/// serves one connection at a time, one request each, on a thread of its own.
class ScriptedServer {
public:
    ScriptedServer();
    virtual ~ScriptedServer();

    virtual int Port() const;
    /// "http://127.0.0.1:<port>/service"
    virtual std::string Url() const;

    /// Queues the reply to one request.
    void Answer(Reply reply);
    /// Sets the reply to every request that finds the queue empty. At first that is to hang up.
    void AlwaysAnswer(Reply reply);
    /// From now on requests are read and forgotten, so that the server neither grows nor spends time on them.
    void StopRecording();
    /// Forgets the requests so far, and frees them.
    void ForgetRequests();

    /// The requests so far. Each is recorded before it is answered; a connection without a byte is not.
    std::vector<ReceivedRequest> Requests() const;
    /// Raises std::out_of_range when there is none.
    ReceivedRequest LastRequest() const;

private:
    class Worker;
    std::unique_ptr<Worker> worker;
};
