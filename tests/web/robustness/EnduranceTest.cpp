#include <array>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <thread>
#include <vector>

#include "support/Heap.h"
#include "web/robustness/Library.h"

namespace {

using testing::Each;
using testing::EndsWith;
using testing::StartsWith;

std::string PartnerAnswer(const std::string& fee) {
    return SoapAnswer(
        R"(<return errorcode="0"><partner_data global_id="1" external_id="2" name="Ţiriac şi fiii"
        payment_type="PAY_TRANSFER" partner_type="PT_INSURER" product_shop_fee_type="PFT_SHOP_PRICE"
        client_type="CT_SCA" data_datetime="2020-01-02T03:04:05Z" par_work_hourly_fee=")" +
        fee + R"("><addressdatas/><contactslist/></partner_data></return>)");
}

class Endurance : public BusyHandler {
protected:
    static constexpr int kCalls = 2000;

    void ExpectFlat(const Reply& reply, std::uint32_t result, int calls) {
        server.StopRecording();
        server.AlwaysAnswer(reply);
        const auto call = [&] {
            Output<dv_partner_datatype> partner(handle);
            return wsqdnGetPartner(handle, 7, partner.Out());
        };
        ASSERT_EQ(call(), result);
        const int before = LiveBlocks();
        for (int i = 0; i < calls; ++i) {
            ASSERT_EQ(call(), result) << i;
        }
        EXPECT_EQ(LiveBlocks(), before) << result;
    }
};

TEST_F(Endurance, GoodCallsLeaveTheHeapFlat) {
    ExpectFlat(GzipReply(PartnerAnswer("1.5")), 0, kCalls);
}

TEST_F(Endurance, FailingCallsLeaveTheHeapFlat) {
    const std::string partner = PartnerAnswer("1.5");
    const std::pair<Reply, std::uint32_t> failures[] = {
        {{}, 2646},
        {GzipReply(partner.substr(0, partner.find("</return>"))), 2646},
        {PlainReply("<html>Busy</html>", 503), 2628},
        {GzipReply(SoapFault("Server", "The database is down."), 500), 2601},
        {GzipReply(SoapAnswer(R"(<return errorcode="15"/>)")), 15},
    };
    for (const auto& [reply, result] : failures) {
        ExpectFlat(reply, result, kCalls / std::size(failures));
    }
}

/// Programs from some compilers, Delphi for one, run with these exceptions unmasked. The flags are examined
/// too, because an emulator may set them without trapping.
TEST_F(Endurance, OddNumbersDoNotTrapInACallerThatUnmasksFloatingPointExceptions) {
    constexpr unsigned kTraps = _EM_INVALID | _EM_ZERODIVIDE | _EM_OVERFLOW;
    const auto unmasked = [](auto call) {
        _clearfp();
        const unsigned callers = _control87(0, kTraps);
        call();
        const unsigned flags = _clearfp();
        const unsigned after = _control87(0, 0);
        _control87(kTraps, kTraps);
        EXPECT_EQ(flags & kTraps, 0U);
        EXPECT_EQ(after, callers);
    };
    for (const char* fee : {"1.5", "NaN", "INF", "-INF", "1e999", "1e-999", "1.7976931348623157e308"}) {
        SCOPED_TRACE(fee);
        server.AlwaysAnswer(GzipReply(PartnerAnswer(fee)));
        Output<dv_partner_datatype> partner(handle);
        unmasked([&] { wsqdnGetPartner(handle, 7, partner.Out()); });
    }
    Answer(R"(<return errorcode="0"/>)");
    for (const double number : {std::nan(""), HUGE_VAL, -HUGE_VAL, DBL_MAX, DBL_TRUE_MIN}) {
        SCOPED_TRACE(number);
        auto partner = Sized<dv_partner_datatype>();
        partner.par_work_hourly_fee = number;
        Output<dv_partner_returntype> stored(handle);
        unmasked([&] { EXPECT_EQ(wsqdnCreateOrReplacePartner(handle, &partner, stored.Out()), 0U); });

        // An optional number is compared, to see whether it is to be sent.
        auto product = Sized<dv_product_type>();
        product.weight = number;
        Output<dv_product_resulttype> id(handle);
        unmasked([&] { EXPECT_EQ(wsqdnCreateOrReplaceProduct(handle, &product, id.Out()), 0U); });
    }
}

std::vector<std::string> LogRecords(const std::string& log) {
    std::vector<std::string> records;
    for (std::size_t begin = 0; begin < log.size();) {
        const std::size_t next = log.find("\n------- ", begin);
        const std::size_t end = next == log.npos ? log.size() : next + 1;
        records.push_back(log.substr(begin, end - begin));
        begin = end;
    }
    return records;
}

class Threads : public LibraryCopy {
protected:
    static constexpr int kThreads = 8;
    static constexpr int kRounds = 20;

    /// Reads a partner and stores it again, over and over. The fee tells the threads apart. The copy
    /// shares its heap with the imported library, through which Output releases the records.
    void Work(int thread, ScriptedServer& server) const {
        std::uint32_t handle = 0;
        ASSERT_EQ(dll.CreateHandler(&handle), 0U);
        server.AlwaysAnswer(Success());
        ASSERT_EQ(dll.Init(handle, server.Url().c_str()), 0U);
        ASSERT_EQ(dll.UserInit(handle, &kUser), 0U);
        dll.SetLogLevel(handle, 4);

        const std::string fee = Fee(thread);
        for (int round = 0; round < kRounds; ++round) {
            server.Answer(GzipReply(PartnerAnswer(fee) + padding));
            Output<dv_partner_datatype> partner(handle);
            ASSERT_EQ(getPartner(handle, 7, partner.Out()), 0U);
            EXPECT_FIELD(partner->par_work_hourly_fee, thread + 0.25);

            server.Answer(GzipReply(SoapAnswer(R"(<return errorcode="15" error="refused )" + fee + "\"/>")));
            Output<dv_partner_returntype> stored(handle);
            partner->product_fee_type = DV_PFT_SHOP_PRICE;
            EXPECT_EQ(storePartner(handle, partner.Get(), stored.Out()), 15U);
            EXPECT_EQ(lastError(handle), "refused " + fee);
            EXPECT_THAT(server.LastRequest().body, testing::HasSubstr("hourly_fee=\"" + fee + '"'));
        }
    }

    static std::string Fee(int thread) { return std::to_string(thread) + ".25"; }

    /// Makes a log record longer than a file's buffer, so that it takes several writes.
    const std::string padding = std::string(10'000, ' ');
    const LoadedDll dll{fileName};
    decltype(&wsqdnGetPartner) getPartner = dll.Find<decltype(wsqdnGetPartner)>("_wsqdnGetPartner@12");
    decltype(&wsqdnCreateOrReplacePartner) storePartner =
        dll.Find<decltype(wsqdnCreateOrReplacePartner)>("_wsqdnCreateOrReplacePartner@12");
    decltype(&wsqdnGetLastErrorText) lastError =
        dll.Find<decltype(wsqdnGetLastErrorText)>("_wsqdnGetLastErrorText@4");
};

TEST_F(Threads, EachGetsItsOwnAnswersUnderADecimalComma) {
    ASSERT_NE(std::setlocale(LC_ALL, "Romanian"), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const std::string callersLocale = std::setlocale(LC_ALL, nullptr);
    {
        std::array<ScriptedServer, kThreads> servers;
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] { Work(thread, servers[thread]); });
        }
    }
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), callersLocale);
    std::setlocale(LC_ALL, "C");

    // Each round logs two exchanges for the level, and the service's error once more.
    for (const char* name : {"Atelier_sent.log", "Atelier_recv.log"}) {
        const std::vector<std::string> records = LogRecords(folder.Read(name));
        EXPECT_EQ(records.size(), kThreads * kRounds * 3U) << name;
        for (const std::string& record : records) {
            ASSERT_THAT(record, testing::AllOf(StartsWith("------- "), EndsWith("\r\n\r\n")));
            ASSERT_EQ(Occurrences(record, "ErrorCode: "), 1) << record;
            ASSERT_EQ(Occurrences(record, ":Envelope") + 2 * Occurrences(record, " data missing]"), 2)
                << record;
        }
    }
    const std::string received = folder.Read("Atelier_recv.log");
    for (int thread = 0; thread < kThreads; ++thread) {
        EXPECT_EQ(Occurrences(received, PartnerAnswer(Fee(thread)) + padding), kRounds);
    }
}

}  // namespace
