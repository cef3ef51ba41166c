#include "support/Heap.h"
#include "web/robustness/Library.h"

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kItem = R"(<item globalid="5"/>)";

/// An answer to wsqdnCheckCar.
std::string ListAnswer(const std::string& items, const std::string& declaredCount = "") {
    return SoapAnswer(R"(<return errorcode="0"><globalids enc:arrayType="ns1:CheckGlobalidType[)" +
                      declaredCount + "]\">" + items + "</globalids></return>");
}

std::string Before(std::string_view place, const std::string& addition, std::string text) {
    return text.insert(text.find(place), addition);
}

Reply Gzipped(std::string_view bytes) {
    return PlainReply(bytes, 200, "Content-Encoding: gzip\r\n");
}

std::string Damaged(std::string bytes, std::size_t fromEnd) {
    bytes[bytes.size() - fromEnd] ^= 0x55;
    return bytes;
}

class BadAnswers : public BusyHandler {
protected:
    struct Outcome {
        std::uint32_t result = 0;
        std::string text;
    };

    void SetUp() override {
        BusyHandler::SetUp();
        server.StopRecording();
    }

    /// Calls for `reply`, which must leave no record, and then for a good answer, which must come through.
    Outcome FailThenSucceed(const Reply& reply) {
        server.AlwaysAnswer(reply);
        auto* refused = Untouched<dv_check_listtype>();
        Outcome outcome{wsqdnCheckCar(handle, &check, &refused), LastError()};
        EXPECT_EQ(refused, nullptr);

        server.AlwaysAnswer(good);
        Output<dv_check_listtype> found(handle);
        EXPECT_EQ(wsqdnCheckCar(handle, &check, found.Out()), 0U) << LastError();
        EXPECT_TRUE(found.Get() && found->count == 1 && found->items->globalid == 5);
        return outcome;
    }

    void CutEverywhere(const Reply& whole, const testing::Matcher<std::uint32_t>& result) {
        FailThenSucceed({});
        const int before = LiveBlocks();
        for (std::size_t size = whole.bytes.size(); size-- > 0;) {
            const Outcome outcome = FailThenSucceed({whole.bytes.substr(0, size)});
            ASSERT_THAT(outcome.result, result) << size << ": " << outcome.text;
            ASSERT_NE(outcome.text, "") << size;
        }
        EXPECT_EQ(LiveBlocks(), before);
    }

    const dv_carcheck_datatype check = Sized<dv_carcheck_datatype>();
    const std::string goodXml = ListAnswer(kItem);
    const Reply good = GzipReply(goodXml);
};

TEST_F(BadAnswers, EachEndsInItsCodeAndTextAndHarmsNothing) {
    constexpr int kDepth = 100'000;
    constexpr std::size_t kGzipHeaderSize = 10;
    const std::string gzip = Gzip(goodXml);
    const std::string formats = "%n%s%n%s%999999d";
    const auto begins = [](const wchar_t* text) { return StartsWith(Ansi(text)); };
    const auto endOfData = begins(L"Sfarsitul inregistrarii!");
    const auto mismatch = begins(L"Nepotrivire nume tag sau namespace.");
    const auto zlibError = AllOf(begins(L"Eroare Zlib/gzip: '"), HasSubstr("ZLIB ERROR"));
    const auto httpError = [&](const char* status) {
        return AllOf(begins(L"Eroare prelucrare HTTP."), HasSubstr(status));
    };
    const auto noMemory = begins(L"Memorie insuficientă!");
    const auto outOfBounds = begins(L"Indexul vectorului în afara limitelor.");

    const struct {
        const char* name;
        Reply reply;
        std::uint32_t result;
        testing::Matcher<std::string> text;
    } cases[] = {
        {"a silent hang-up", {}, 2646, endOfData},
        {"half a header", {"HTTP/1.1 200 OK\r\nContent-Le"}, 2646, endOfData},
        {"half the XML", PlainReply(goodXml.substr(0, goodXml.size() / 2)), 2646, endOfData},
        {"a huge header line", PlainReply(goodXml, 200, "Server: " + std::string(kDepth, 'x') + "\r\n"), 2628,
         begins(L"Eroare prelucrare HTTP.")},

        {"gzip that is none", Gzipped(goodXml), 2630, zlibError},
        {"gzip with bad blocks", Gzipped(gzip.substr(0, kGzipHeaderSize) + Repeat("\xFF", 99)), 2630,
         zlibError},
        {"gzip with a bad checksum", Gzipped(Damaged(gzip, 8)), 2630, zlibError},
        {"gzip with a bad length", Gzipped(Damaged(gzip, 4)), 2630, zlibError},

        {"HTML", PlainReply("<!DOCTYPE html><html><body>Mentenanta<br></body></html>"), 2602, mismatch},
        {"HTML for 404", PlainReply("<html>" + formats + "</html>", 404), 2628, httpError("404")},
        {"HTML for 500", PlainReply("<html>" + formats + "</html>", 500), 2628, httpError("500")},
        {"plain text", PlainReply("Fatal error"), 2605, begins(L"Lipsă etichetă xml.")},
        {"crossed tags", PlainReply(SoapAnswer(R"(<return errorcode="0"></other>)")), 2604,
         begins(L"Violarea regulii Well-formedness.")},

        {"formats in a client fault", GzipReply(SoapFault("Client", formats), 500), 2600,
         AllOf(begins(L"Eroare pagina client!"), HasSubstr(formats))},
        {"formats in a long server fault", GzipReply(SoapFault("Server", Repeat(formats, 999)), 500), 2601,
         AllOf(begins(L"Eroare de pe partea de server!"), HasSubstr(Repeat(formats, 999)))},
        {"formats in a service error",
         GzipReply(SoapAnswer(R"(<return errorcode="15" error=")" + formats + "\"/>")), 15, formats},
        {"formats in an id", GzipReply(ListAnswer(R"(<item href="#%n%s%n"/>)")), 2624,
         AllOf(begins(L"Id lipsă ("), HasSubstr("%n%s%n"))},

        {"a count whose bytes wrap round", GzipReply(ListAnswer(Repeat(kItem, 3), "1073741825")), 2619,
         noMemory},
        {"a count beyond 64 bits", GzipReply(ListAnswer(kItem, "99999999999999999999")), 2619, noMemory},
        {"dimensions whose product wraps round", GzipReply(ListAnswer(kItem, "65536,65536")), 2619, noMemory},
        {"a position past the end", GzipReply(ListAnswer(R"(<item enc:position="[2]" globalid="5"/>)", "2")),
         2606, outOfBounds},
        {"a huge position", GzipReply(ListAnswer(R"(<item enc:position="[2147483647]" globalid="5"/>)", "2")),
         2606, outOfBounds},
        {"a negative position", GzipReply(ListAnswer(R"(<item enc:position="[-1]" globalid="5"/>)", "2")),
         2606, outOfBounds},

        {"a dangling id", GzipReply(SoapAnswer(R"(<return href="#nowhere"/>)")), 2624, begins(L"Id lipsă (")},
        {"a duplicate id", GzipReply(ListAnswer(Repeat(R"(<item id="a" globalid="5"/>)", 2))), 2623,
         begins(L"Referinţă multiplă la ID-ul ")},
        {"an id of another type",
         GzipReply(SoapAnswer(R"(<return id="a" errorcode="0"><globalids href="#a"/></return>)")), 2625,
         begins(L"Tip obiect incompatibil ref/id ")},

        {"deep nesting in the body", GzipReply(ListAnswer(R"(<item globalid="5">)" + Repeat("<a>", kDepth))),
         2602, mismatch},
        {"deep nesting in the header",
         GzipReply(Before("<env:Body>",
                          "<env:Header>" + Repeat("<a>", kDepth) + Repeat("</a>", kDepth) + "</env:Header>",
                          SoapAnswer(""))),
         1, Ansi(L"Eroare necunoscută!")},
        {"deep nesting in a fault",
         GzipReply(Before("</env:Fault>", "<env:Code>" + Repeat("<env:Subcode>", kDepth),
                          SoapFault("Server", "deep"))),
         2647, begins(L"Eroare SOAP necunoscuta!")},

        {"letters for a number", GzipReply(ListAnswer(R"(<item globalid="five"/>)")), 2603,
         begins(L"Abatere tip date > ")},
        {"no error code", GzipReply(SoapAnswer("<return/>")), 2641, begins(L"Atribut obligatoriu lipsă.")},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        const auto exchange = [&] {
            const Outcome outcome = FailThenSucceed(bad.reply);
            EXPECT_EQ(outcome.result, bad.result);
            EXPECT_THAT(outcome.text, bad.text);
        };
        EXPECT_EQ(BlocksLeftBy(exchange), 0);
    }
}

TEST_F(BadAnswers, APlainOneCutAtAnyPointEndsAsEndOfData) {
    CutEverywhere(PlainReply(goodXml), 2646);
}

TEST_F(BadAnswers, ACompressedOneCutAtAnyPointEndsAsEndOfDataOrDamage) {
    CutEverywhere(good, AnyOf(2646, 2630));
}

TEST_F(BadAnswers, InvalidUtf8BecomesWhatWindowsMakesOfIt) {
    for (const std::string bytes : {"a\xFFz", "a\x80z", "a\xC5z", "cut \xE2\x82", "long \xC0\xAF",
                                    "half \xED\xA0\x80 a pair", "\xF8\x88\x80\x80\x80 \xC5\xA3"}) {
        wchar_t wide[32] = {};
        ASSERT_GT(MultiByteToWideChar(CP_UTF8, 0, bytes.c_str(), -1, wide, std::size(wide)), 0);
        const std::string expected = Ansi(wide);

        const auto exchanges = [&] {
            Answer(R"(<return service_version=")" + bytes + "\"/>");
            Output<dv_version_datatype> version(handle);
            ASSERT_EQ(wsqdnGetVersion(handle, version.Out()), 0U) << LastError();
            EXPECT_FIELD(version->service_version, expected);

            const std::string refusal = R"(<return errorcode="15" error=")" + bytes + "\"/>";
            EXPECT_EQ(FailThenSucceed(GzipReply(SoapAnswer(refusal))).text, expected);
        };
        EXPECT_EQ(BlocksLeftBy(exchanges), 0);
    }
}

}  // namespace
