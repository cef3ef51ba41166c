#include "plugins/MessageLog.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "plugins/Client.h"
#include "support/ScriptedServer.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

/// What a writer was given.
struct Written {
    bool isSent;
    int immediate;
    std::optional<std::string> data;
    int code;
    std::string text;
};

/// Keeps the records in the vector that the context's `user` points to.
int Remember(struct soap* soap, bool isSent, int immediate, std::FILE* /*file*/, const char* data, int code,
             const char* text) {
    static_cast<std::vector<Written>*>(soap->user)
        ->push_back({isSent, immediate, data ? std::optional<std::string>(data) : std::nullopt, code, text});
    return 0;
}

Reply ChunkedReply(std::string_view body, std::string_view moreHeaders = "") {
    std::ostringstream bytes;
    bytes << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n" << moreHeaders << "\r\n" << std::hex;
    for (std::size_t done = 0, size = 7; done < body.size(); done += size, size = size * 5 % 9973) {
        bytes << body.substr(done, size).size() << "\r\n" << body.substr(done, size) << "\r\n";
    }
    return {bytes.str() + "0\r\n\r\n"};
}

std::string HeadOf(const Reply& reply) {
    return reply.bytes.substr(0, reply.bytes.find("\r\n\r\n") + 4);
}

class MessageLog : public testing::Test {
protected:
    MessageLog() {
        Watch(client);
        server.AlwaysAnswer(GzipReply(Answer()));
    }

    void Watch(Client& watched) {
        watched.user = &records;
        ASSERT_EQ(watched.UseLog(), SOAP_OK);
        soap_errlog_set_files(&watched, nullptr, "");
        soap_errlog_set_writer(&watched, Remember);
    }

    /// The records since the last look.
    std::vector<Written> Records() { return std::exchange(records, {}); }

    /// Checks that the log holds the server's last request and `answer`. Both may be too large to print.
    void ExpectCaptured(Client& watched, const std::string& answer) {
        soap_errlog_write(&watched, 0, "");
        const std::vector<Written> written = Records();
        ASSERT_EQ(written.size(), 2U);
        EXPECT_TRUE(written[0].data == answer) << written[0].data.value_or("none").substr(0, 400);
        EXPECT_TRUE(written[1].data == server.LastRequest().body);
    }

    std::vector<Written> records;
    ScriptedServer server;
    Client client;
};

TEST_F(MessageLog, CapturesEachMessageOnceAndUncompressed) {
    Client overWinHttp;
    overWinHttp.UseWinHttp();
    Watch(overWinHttp);
    const std::string longHeader = "X-Padding: " + std::string(4000, 'p') + "\r\n";

    for (const std::string& text : {std::string("a\x1F"
                                                "b"),
                                    std::string(300'000, 'r'), Noise()}) {
        const std::string xml = Answer(text);
        for (const Reply& reply :
             {PlainReply(xml), GzipReply(xml), PlainReply(xml, 200, longHeader), ChunkedReply(xml),
              ChunkedReply(Gzip(xml), "Content-Encoding: gzip\r\n")}) {
            SCOPED_TRACE(HeadOf(reply).substr(0, 140) + text.substr(0, 5));
            server.AlwaysAnswer(reply);
            ASSERT_EQ(client.Call(server.Url(), text), SOAP_OK);
            ExpectCaptured(client, HeadOf(reply) + xml);
            ASSERT_EQ(overWinHttp.Call(server.Url(), text), SOAP_OK);
            ExpectCaptured(overWinHttp, xml);
        }
    }
}

TEST_F(MessageLog, CapturesAnAnswerThatTrickles) {
    static const auto read = Client().frecv;
    static std::size_t pieceSize;
    Client slow;
    slow.frecv = [](struct soap* soap, char* buffer, std::size_t size) {
        return read(soap, buffer, std::min(size, pieceSize));
    };
    Watch(slow);
    for (const std::size_t size : {1, 2, 13, 50}) {
        pieceSize = size;
        for (const Reply& reply : {PlainReply(Answer()), GzipReply(Answer()), ChunkedReply(Answer())}) {
            SCOPED_TRACE(HeadOf(reply) + std::to_string(size));
            server.Answer(reply);
            ASSERT_EQ(slow.Call(server.Url()), SOAP_OK);
            ExpectCaptured(slow, HeadOf(reply) + Answer());
        }
    }
}

TEST_F(MessageLog, CapturesAnUncompressedRequestWithItsHeader) {
    Client plain(SOAP_IO_DEFAULT);
    Watch(plain);
    ASSERT_EQ(plain.Call(server.Url()), SOAP_OK);
    soap_errlog_write(&plain, 0, "");
    EXPECT_EQ(Records().at(1).data, server.LastRequest().head + server.LastRequest().body);
}

TEST_F(MessageLog, WritesTheErrorsThatTheLevelAsksFor) {
    const std::vector<int> byDefault = {-1, 1,  2,  3,  5,  6,  8,  9,  12, 13, 14, 15, 16, 17,  18,
                                        19, 23, 24, 25, 26, 28, 29, 31, 39, 42, 43, 44, 45, 100, 599};
    std::vector<int> all = {-1};
    for (int error = 1; error <= 45; ++error) {
        all.push_back(error);
    }
    all.insert(all.end(), {99, 100, 599, 600});

    const auto written = [&](std::optional<std::uint16_t> level) {
        std::vector<int> errors;
        for (const int error : all) {
            // The runtime's hook for a request, which is quicker than an exchange.
            client.fpreparesend(&client, "request", 7);
            if (level) {
                soap_errlog_set_level(&client, *level);
            }
            client.error = SOAP_OK;
            EXPECT_EQ(soap_errlog_flush(&client), 0U);
            EXPECT_THAT(Records(), IsEmpty());
            client.error = error;
            EXPECT_EQ(soap_errlog_flush(&client), 0U);
            if (!Records().empty()) {
                errors.push_back(error);
            }
        }
        return errors;
    };
    EXPECT_EQ(written(std::nullopt), byDefault);
    EXPECT_THAT(written(0), IsEmpty());
    for (const std::uint16_t level : {1, 3, 4, 5}) {
        EXPECT_EQ(written(level), all) << level;
    }
}

TEST_F(MessageLog, LevelFourWritesASuccessAsItEndsAndAFailureAtTheFlush) {
    soap_errlog_set_level(&client, 4);
    ASSERT_EQ(client.Call(server.Url()), SOAP_OK);
    client.destroy();
    const auto byLevel = [](bool isSent, int code) {
        return AllOf(Field(&Written::isSent, isSent), Field(&Written::immediate, 0),
                     Field(&Written::code, code));
    };
    EXPECT_THAT(Records(), ElementsAre(byLevel(true, 0), byLevel(false, 0)));

    server.Answer(GzipReply("<html/>"));
    ASSERT_EQ(client.Call(server.Url()), SOAP_TAG_MISMATCH);
    EXPECT_THAT(Records(), IsEmpty());
    soap_errlog_flush(&client);
    soap_errlog_flush(&client);
    EXPECT_THAT(records, ElementsAre(byLevel(true, SOAP_TAG_MISMATCH), byLevel(false, SOAP_TAG_MISMATCH)));
    EXPECT_THAT(Records().at(0).text, HasSubstr("html"));

    // An exchange that is given up half-way is no success.
    ASSERT_EQ(soap_connect(&client, server.Url().c_str(), "action"), SOAP_OK);
    soap_send(&client, Noise().c_str());
    client.destroy();
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(MessageLog, AFailedExchangeLeavesTheCompressionUsable) {
    std::string damaged = Gzip(Answer(Noise()));
    damaged.resize(damaged.size() / 2);
    server.Answer(PlainReply(damaged, 200, "Content-Encoding: gzip\r\n"));
    EXPECT_NE(client.Call(server.Url()), SOAP_OK);
    EXPECT_EQ(client.zlib_state, SOAP_ZLIB_NONE);
    EXPECT_EQ(client.Call(server.Url()), SOAP_OK);
}

TEST_F(MessageLog, KeepsMessagesUntilTheyAreWrittenOrTheNextExchangeConnects) {
    ASSERT_EQ(client.Call(server.Url()), SOAP_OK);
    client.destroy();
    ExpectCaptured(client, HeadOf(GzipReply(Answer())) + Answer());

    EXPECT_EQ(soap_errlog_write(&client, 5, nullptr), 0U);
    EXPECT_THAT(Records(), IsEmpty());
    soap_errlog_write(&client, 5, "text alone");
    EXPECT_THAT(Records(),
                testing::AllOf(testing::SizeIs(2), testing::Each(Field(&Written::data, std::nullopt))));

    ASSERT_EQ(client.Call(server.Url()), SOAP_OK);
    const std::string nobody = ScriptedServer().Url();
    ASSERT_EQ(client.Call(nobody), SOAP_TCP_ERROR);
    soap_errlog_flush(&client);
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(MessageLog, AFileThatFailsStopsTheWriteAndUsesTheMessagesUp) {
    const TempFolder folder;
    soap_errlog_reset_writer(&client);
    soap_errlog_set_files(&client, (folder / "recv.log").c_str(), (folder / "missing\\sent.log").c_str());
    server.Answer(Reply{});
    ASSERT_EQ(client.Call(server.Url()), SOAP_EOF);
    EXPECT_EQ(soap_errlog_flush(&client), 7U);
    EXPECT_FALSE(folder.Exists("recv.log"));
    EXPECT_EQ(soap_errlog_flush(&client), 0U);

    EXPECT_EQ(soap_errlog_write(&client, 3, "100%s"), 7U);
    EXPECT_EQ(soap_errlog_write(&client, 4, ""), 7U);
    EXPECT_EQ(folder.Read("recv.log"),
              "100%s\r\nErrorCode: 3)\r\n--------------\r\n[received data "
              "missing]\r\n----------------------------\r\n"
              "[error text missing]\r\nErrorCode: 4)\r\n--------------\r\n[received data missing]\r\n"
              "----------------------------\r\n");
}

TEST_F(MessageLog, RecordsOfSeveralThreadsStayWhole) {
    constexpr int kRecords = 10;
    constexpr std::size_t kTextSize = 20'000;
    const TempFolder folder;
    std::vector<std::jthread> threads;
    for (const char letter : {'a', 'b', 'c', 'd'}) {
        threads.emplace_back([&, letter] {
            Client own;
            own.UseLog();
            soap_errlog_set_files(&own, nullptr, (folder / "sent.log").c_str());
            for (int i = 0; i < kRecords; ++i) {
                EXPECT_EQ(soap_errlog_write(&own, 0, std::string(kTextSize, letter).c_str()), 0U);
            }
        });
    }
    threads.clear();

    const std::string tail =
        "\r\nErrorCode: 0)\r\n--------------\r\n[sent data missing]\r\n----------------------------\r\n";
    const std::string log = folder.Read("sent.log");
    ASSERT_EQ(log.size(), 4 * kRecords * (kTextSize + tail.size()));
    for (std::size_t at = 0; at < log.size(); at += kTextSize + tail.size()) {
        ASSERT_TRUE(log.substr(at).starts_with(std::string(kTextSize, log[at]) + tail)) << at;
    }
}

TEST_F(MessageLog, RegisteringAgainChangesNothing) {
    Client twice;
    twice.UseWinHttp();
    Watch(twice);
    EXPECT_EQ(twice.UseWinHttp(), SOAP_OK);
    EXPECT_EQ(twice.UseLog(), SOAP_OK);
    server.Answer(PlainReply(Answer()));
    ASSERT_EQ(twice.Call(server.Url()), SOAP_OK);
    ExpectCaptured(twice, Answer());
}

TEST_F(MessageLog, ACopyOfTheContextHasALogOfItsOwn) {
    auto original = std::make_unique<Client>();
    Watch(*original);
    ASSERT_EQ(original->Call(server.Url()), SOAP_OK);
    soap_errlog_set_text(original.get(), "original");
    soap_errlog_set_level(original.get(), 4);

    qelvanedalwsdlBindingProxy copy(static_cast<const soap&>(*original));
    soap_errlog_set_text(&copy, "copy");
    EXPECT_STREQ(soap_errlog_get_text(original.get()), "original");
    // The messages kept are the original's alone.
    EXPECT_EQ(soap_errlog_write(&copy, 0, nullptr), 0U);
    EXPECT_THAT(Records(), IsEmpty());
    soap_errlog_write(original.get(), 0, "");
    EXPECT_THAT(Records(), testing::SizeIs(2));

    // The copy outlives the original, with the level that it took over.
    original.reset();
    const Reply reply = PlainReply(Answer());
    server.Answer(reply);
    const std::string url = server.Url();
    copy.soap_endpoint = url.c_str();
    ns2__ChangeServicePasswordResponse response;
    ASSERT_EQ(copy.ChangeServicePassword(nullptr, "hello", response), SOAP_OK);
    copy.destroy();
    EXPECT_THAT(Records(), ElementsAre(Field(&Written::data, server.LastRequest().body),
                                       Field(&Written::data, HeadOf(reply) + Answer())));
    EXPECT_STREQ(soap_errlog_get_text(&copy), "copy");
}

TEST_F(MessageLog, KeepsACopyOfTheLabel) {
    EXPECT_EQ(soap_errlog_get_text(&client), nullptr);
    soap_errlog_set_text(&client, std::string("label").c_str());
    EXPECT_STREQ(soap_errlog_get_text(&client), "label");
    soap_errlog_clear_text(&client);
    EXPECT_EQ(soap_errlog_get_text(&client), nullptr);
}

TEST(MessageLogMissing, OperationsSaySo) {
    Client client;
    EXPECT_EQ(soap_errlog_set_level(&client, 1), 40);
    EXPECT_EQ(soap_errlog_set_text(&client, "label"), 40);
    EXPECT_EQ(soap_errlog_reset_writer(&client), 40);
    EXPECT_EQ(soap_errlog_flush(&client), 40U);
    EXPECT_EQ(soap_errlog_write(&client, 1, "text"), 40U);
    EXPECT_EQ(soap_errlog_get_text(&client), nullptr);
    EXPECT_EQ(soap_errlog_set_files(&client, "a", "b"), 0);
}

}  // namespace
