// The two log files lie beside the library, so each test loads a copy of its own.

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <regex>
#include <utility>
#include <vector>

#include "support/LoadedDll.h"
#include "support/Records.h"
#include "support/StandIn.h"
#include "support/TempFolder.h"
#include "support/Texts.h"
#include "support/TlsServer.h"
#include "support/Xml.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr std::uint32_t kHandle = 0;
constexpr dv_userdata_type kUser = {sizeof(dv_userdata_type), "ana", "old-secret", "ROU", "ron"};

const std::string kSuccess = SoapAnswer(R"(<return errorcode="0"/>)");

/// A record whose label has been replaced as MessageLog::Take does.
std::string Record(int code, const std::string& text, const std::string& message) {
    // Builds the layout of one record: label line, error number, text line, divider, message,
    // blank line. Tests compare whole strings, so an extra or missing line break fails them.
    return "------- TIME -------\r\nErrorCode: " + std::to_string(code) + "\r\n" + text +
           "\r\n--------------\r\n" + message + "\r\n\r\n";
}

class MessageLog : public testing::Test {
protected:
    MessageLog() { server.AlwaysAnswer(PlainReply(kSuccess)); }

    void Load(const std::string& name = "Library.dll") {
        // A last dot keeps the loader from adding an extension.
        const bool bare = name.find('.', name.rfind('\\') + 1) == name.npos;
        // The file is written before emplace unloads the earlier copy, so a second Load within a
        // test needs another name.
        dll.emplace(folder.Write(name, FileContents(QDN_DLL)) + (bare ? "." : ""));
    }

    void SignOn(const std::string& url, const dv_userdata_type& user = kUser) {
        Load();
        ASSERT_EQ(dll->Init(kHandle, url.c_str()), 0U);
        ASSERT_EQ(dll->UserInit(kHandle, &user), 0U);
    }

    std::uint32_t Call() { return dll->ChangePassword(kHandle, "new-secret"); }

    /// What a log has gained since the last look, with "TIME" for each label that holds a time of day.
    std::string Take(const std::string& name) {
        std::string log = folder.Exists(name) ? folder.Read(name) : "";
        // Drops what earlier calls returned and remembers the new length: with 500 bytes seen and
        // 800 in the file, the first 500 go and 800 is stored. A test that skips a Take finds the
        // old records in the next one.
        log.erase(0, std::exchange(seen[name], log.size()));
        // Matches a label just when it holds a time such as 9:05:07, so a label left blank stays
        // visible to the tests.
        static const std::regex kHead(R"(------- [^\r]*\d:\d\d:\d\d[^\r]* -------\r\n)");
        return std::regex_replace(log, kHead, "------- TIME -------\r\n");
    }
    std::string Sent() { return Take("Library_sent.log"); }
    std::string Received() { return Take("Library_recv.log"); }

    static std::string MaskedRequest(const ScriptedServer& server) {
        // Uses the server's latest request, so it has to be called before the next exchange
        // replaces that.
        return Replaced(Replaced(server.LastRequest().body, "old-secret", "*****"), "new-secret", "*****");
    }

    ScriptedServer server;
    TempFolder folder;
    // Declared after the folder and the server, so it is destroyed before them: Windows does not
    // delete the file of a library that is still loaded.
    std::optional<LoadedDll> dll;
    std::map<std::string, std::size_t> seen;
};

TEST_F(MessageLog, HoldsSuccessesAtLevelFourOnly) {
    SignOn(server.Url());
    // The level is set after the call, so the first pass tests the level a handler starts with,
    // and level 5 is tested by the call after the loop.
    for (const std::uint32_t level : {0, 1, 2, 3, 5}) {
        ASSERT_EQ(Call(), 0U);
        dll->SetLogLevel(kHandle, level);
    }
    ASSERT_EQ(Call(), 0U);
    EXPECT_FALSE(folder.Exists("Library_sent.log") || folder.Exists("Library_recv.log"));

    // Only the low 16 bits count.
    dll->SetLogLevel(kHandle, 0x10004);
    const Reply reply = GzipReply(kSuccess);
    server.Answer(reply);
    ASSERT_EQ(Call(), 0U);
    dll.reset();
    EXPECT_EQ(Sent(), Record(0, "OK", MaskedRequest(server)));
    // Received answers keep their HTTP head but show the body unzipped, while the sent record
    // above holds the request's body alone.
    EXPECT_EQ(Received(), Record(0, "OK", Replaced(reply.bytes, Gzip(kSuccess), kSuccess)));
}

TEST_F(MessageLog, HoldsAFailedExchangeOnceIfTheLevelAsksForIt) {
    const Reply fault = PlainReply(SoapFault("Server", "out of order"), 500);
    const Reply wrongType = PlainReply(SoapAnswer(R"(<return errorcode="none"/>)"));
    SignOn(server.Url());
    // Scripts one reply, makes the call fail on it and returns what the received log gained. Both
    // logs must gain a record or neither, and equal find and rfind positions mean at most one;
    // with no record both are npos.
    const auto logged = [&](const Reply& reply) {
        server.Answer(reply);
        EXPECT_NE(Call(), 0U);
        const std::string sent = Sent();
        const std::string received = Received();
        EXPECT_EQ(sent.empty(), received.empty());
        EXPECT_EQ(sent.find("ErrorCode"), sent.rfind("ErrorCode"));
        return received;
    };

    // At the starting level a fault and a missing answer are logged, but a value of the wrong type
    // is not; that takes level 3. Level 0 drops the fault too.
    EXPECT_THAT(logged(fault),
                AllOf(StartsWith("------- TIME -------\r\nErrorCode: 2\r\n"), HasSubstr("\"out of order\""),
                      EndsWith("--\r\n" + fault.bytes + "\r\n\r\n")));
    EXPECT_THAT(logged(Reply{}),
                AllOf(HasSubstr("ErrorCode: -1\r\n"), EndsWith("[received data missing]\r\n\r\n")));
    EXPECT_EQ(logged(wrongType), "");
    dll->SetLogLevel(kHandle, 3);
    EXPECT_THAT(logged(wrongType), HasSubstr("ErrorCode: 4\r\n"));
    dll->SetLogLevel(kHandle, 0);
    EXPECT_EQ(logged(fault), "");
}

TEST_F(MessageLog, HoldsServiceAndLibraryErrorsAtLevelZeroToo) {
    SignOn(server.Url());
    dll->SetLogLevel(kHandle, 0);
    // Percent signs in the service's text must come out as they are, so the text cannot serve as a
    // format string. An empty text is shown as a placeholder.
    for (const std::string text : {"100%n%s", ""}) {
        const Reply refusal = PlainReply(SoapAnswer(R"(<return errorcode="12" error=")" + text + R"("/>)"));
        server.Answer(refusal);
        ASSERT_EQ(Call(), 12U);
        const std::string shown = text.empty() ? "[error text missing]" : text;
        EXPECT_EQ(Sent(), Record(12, shown, MaskedRequest(server)));
        EXPECT_EQ(Received(), Record(12, shown, refusal.bytes));
    }

    // The null is refused before any exchange, and the messages of the last one went into the
    // record already written, so both logs show placeholders.
    ASSERT_EQ(dll->UserInit(kHandle, nullptr), 8U);
    EXPECT_THAT(Sent(), AllOf(HasSubstr("ErrorCode: 8\r\n"), HasSubstr("dv_userdata_type"),
                              EndsWith("\r\n--------------\r\n[sent data missing]\r\n\r\n")));
    EXPECT_THAT(Received(), EndsWith("\r\n--------------\r\n[received data missing]\r\n\r\n"));
}

TEST_F(MessageLog, HoldsEachTechnicalDataDocumentOfACarAtLevelZeroToo) {
    SignOn(server.Url());
    dll->SetLogLevel(kHandle, 0);
    auto car = Sized<dv_car_datatype>();
    car.vehicle_type = DV_VT_M1;
    car.chassis = Sized<dv_attach_type>();
    car.chassis.variant = Sized<dv_variant_datatype>();
    car.chassis.techdata = {12, Text(""), 1};
    car.motor = car.chassis;
    const auto store = [&] {
        dv_car_returntype* stored = nullptr;
        EXPECT_EQ(dll->Find<decltype(wsqdnCreateOrReplaceCar)>("_wsqdnCreateOrReplaceCar@12")(kHandle, &car,
                                                                                              &stored),
                  0U);
        dll->Find<decltype(wsqdnDelete)>("_wsqdnDelete@8")(kHandle, stored);
    };
    store();
    EXPECT_EQ(Sent() + Received(), "");

    // The first record takes along the messages of the exchange before it.
    const std::string earlierRequest = MaskedRequest(server);
    car.chassis.techdata.xml = Text("<chassis/>");
    car.motor.techdata.xml = Text("<motor load='100%s'/>");
    store();
    // Three records for each of the two documents: opening line, document, closing line. Messages
    // are used up by the first record that takes them, so the other five show the placeholder.
    const auto records = [](const std::string& earlier, const std::string& missing) {
        const std::string opening = "Info -----------------------";
        const std::string closing = Record(0, "----------------------------", missing);
        return Record(0, opening, earlier) + Record(0, "<chassis/>", missing) + closing +
               Record(0, opening, missing) + Record(0, "<motor load='100%s'/>", missing) + closing;
    };
    EXPECT_EQ(Sent(), records(earlierRequest, "[sent data missing]"));
    EXPECT_EQ(Received(), records(PlainReply(kSuccess).bytes, "[received data missing]"));
}

TEST_F(MessageLog, HoldsBodiesAloneOverHttps) {
    TlsServer secure;
    secure.AlwaysAnswer(GzipReply(kSuccess));
    SignOn(secure.Url());
    dll->SetLogLevel(kHandle, 4);
    ASSERT_EQ(Call(), 0U);
    EXPECT_EQ(Sent(), Record(0, "OK", MaskedRequest(secure)));
    // Unlike over http, the received record has no HTTP head, and the body is already unzipped.
    EXPECT_EQ(Received(), Record(0, "OK", kSuccess));
}

TEST_F(MessageLog, HoldsTheRequestForAnUnreachableServerOverHttpsOnly) {
    // The temporary server is gone at the end of this statement, which leaves a port that nothing
    // listens on.
    const std::string nobody = "://127.0.0.1:" + std::to_string(ScriptedServer().Port()) + "/service";
    Load();
    dll->Init(1, ("http" + nobody).c_str());
    EXPECT_EQ(dll->UserInit(1, &kUser), 2627U);
    EXPECT_EQ(Sent() + Received(), "");

    dll->Init(2, ("https" + nobody).c_str());
    EXPECT_EQ(dll->UserInit(2, &kUser), 2628U);
    // The logged number is not the returned one: here 29 goes with the result 2628.
    EXPECT_THAT(Sent(), AllOf(HasSubstr("ErrorCode: 29\r\n"), HasSubstr("ClientIdentification")));
    EXPECT_THAT(Received(), EndsWith("[received data missing]\r\n\r\n"));
}

TEST_F(MessageLog, ShowsNeitherPasswordAtAnyLevel) {
    const StandIn standIn;
    dv_userdata_type user = kUser;
    user.service_alias_name = standIn.User().c_str();
    user.service_alias_psw = standIn.Password().c_str();
    SignOn(standIn.Url(), user);
    for (const std::uint32_t level : {4, 0, 1, 2, 3, 5}) {
        dll->SetLogLevel(kHandle, level);
        // Characters that could end the masked part early, then a failure by the first password.
        const char* password = R"(secret"<secret>'&secret service_alias_psw="secret"secret)";
        ASSERT_EQ(dll->ChangePassword(kHandle, password), 0U);
        // The sign-on with the first password fails because the line above has changed it. That
        // failure is logged at level 0 too, so there is text to search at each level.
        ASSERT_EQ(dll->UserInit(kHandle, &kUser), StandIn::kNotSignedOn);
        ASSERT_EQ(Call(), StandIn::kNotSignedOn);
        user.service_alias_psw = password;
        ASSERT_EQ(dll->UserInit(kHandle, &user), 0U);
        EXPECT_THAT(Sent() + Received(), AllOf(HasSubstr("*****</new_password>"), Not(HasSubstr("secret")),
                                               Not(HasSubstr(standIn.Password()))))
            << level;
    }
}

TEST_F(MessageLog, MasksEveryOccurrence) {
    // Each pair is the bytes of an answer and the message logged for it. A masked value becomes
    // five stars, even an empty one, and a value without an end is masked to the end of the text.
    // A quote may be closed by another spelling of the same character, as &#34; is by &#x22;, but
    // &#35; is no quote, so its value stays. A self-closed new_password element opens no value,
    // and new_passwords is another name.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<a service_alias_psw="1" b="2"/><a service_alias_psw=""/><a service_alias_psw="3)",
         R"(<a service_alias_psw="*****" b="2"/><a service_alias_psw="*****"/><a service_alias_psw="*****)"},
        {R"(<new_password>1</new_password><a service_alias_psw="2"/><new_password id="x">3)",
         R"(<new_password>*****</new_password><a service_alias_psw="*****"/><new_password id="x">*****)"},
        {"<new_password/>a<new_password />b<new_passwords>c<new_password>1<",
         "<new_password/>a<new_password />b<new_passwords>c<new_password>*****<"},
        {"<new_password", "<new_password"},
        // As a text that quotes XML writes it. A quote written one way is no end to a value quoted the other.
        {"a service_alias_psw=&quot;1&quot;b service_alias_psw=&#34;2&#x22;c "
         "service_alias_psw=&#x27;3&apos;d",
         "a service_alias_psw=&quot;*****&quot;b service_alias_psw=&#34;*****&#x22;c "
         "service_alias_psw=&#x27;*****&apos;d"},
        {R"(service_alias_psw="1&quot;2"x service_alias_psw=&#034;3"4&#X22;&#x0022;y service_alias_psw='5"6'z)",
         R"(service_alias_psw="*****"x service_alias_psw=&#034;*****&#x0022;y service_alias_psw='*****'z)"},
        {"service_alias_psw=1 service_alias_psw=&#35;2&#35; service_alias_psw=&#x22 3 service_alias_psw=&#x3",
         "service_alias_psw=1 service_alias_psw=&#35;2&#35; service_alias_psw=&#x22 3 "
         "service_alias_psw=&#x3"},
        {"&lt;new_password&gt;1&lt;/new_password&gt; &#60;new_password t=&#34;s&#34;>2&#x3c;/ "
         "&lt;new_password/&gt;3 x&lt;new_password&gt;4&#x3C; <new_password>5&lt;6</new_password>",
         "&lt;new_password&gt;*****&lt;/new_password&gt; &#60;new_password t=&#34;s&#34;>*****&#x3c;/ "
         "&lt;new_password/&gt;3 x&lt;new_password&gt;*****&#x3C; <new_password>*****</new_password>"},
    };
    SignOn(server.Url());
    for (const auto& [answer, masked] : cases) {
        // The bytes go out without any HTTP head, so the call fails and the log keeps them as they
        // came, apart from the masking.
        server.Answer({answer});
        EXPECT_NE(Call(), 0U);
        EXPECT_THAT(Received(), EndsWith("\r\n--------------\r\n" + masked + "\r\n\r\n"));
    }

    server.Answer(PlainReply(SoapFault("Client", R"(cannot read service_alias_psw="old-secret")"), 500));
    EXPECT_NE(Call(), 0U);
    EXPECT_THAT(Sent() + Received(), AllOf(HasSubstr("cannot read"), Not(HasSubstr("secret"))));
}

TEST_F(MessageLog, ShowsNeitherPasswordWhereTheServiceQuotesTheRequestBack) {
    dv_userdata_type user = kUser;
    user.service_alias_psw = R"(old"<&secret)";
    SignOn(server.Url(), user);
    const auto lastError = dll->Find<decltype(wsqdnGetLastErrorText)>("_wsqdnGetLastErrorText@4");
    // The request as it writes the two passwords, and as it would look masked.
    const std::string request = R"(<auth service_alias_psw="old&quot;&lt;&amp;secret" country="ROU"/>)"
                                R"(<new_password>new"&lt;&amp;secret</new_password>)";
    const std::string masked =
        R"(<auth service_alias_psw="*****" country="ROU"/><new_password>*****</new_password>)";

    using Escapes = std::vector<std::pair<std::string, std::string>>;
    // inFault puts the quotation into a fault instead of the error attribute, and quote replaces
    // the double quotes of the quoted request. The ampersand comes first in escapes: done later,
    // it would turn the &lt; just written for a less-than sign into &amp;lt;.
    const struct {
        bool inFault;
        const char* quote;
        Escapes escapes;
    } cases[] = {
        {false, "\"", {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}}},
        {false, "\"", {{"&", "&amp;"}, {"<", "&#60;"}, {">", "&#62;"}, {"\"", "&#34;"}}},
        {false, "\"", {{"&", "&amp;"}, {"<", "&#x3C;"}, {">", "&#x3e;"}, {"\"", "&#x22;"}}},
        {false, "'", {{"&", "&amp;"}, {"<", "&lt;"}, {"'", "&apos;"}}},
        {false, "'", {{"&", "&amp;"}, {"<", "&lt;"}}},
        {true, "\"", {{"&", "&amp;"}, {"<", "&lt;"}}},
        {true, "'", {{"&", "&amp;"}, {"<", "&#60;"}, {"'", "&#39;"}}},
    };
    for (const auto& form : cases) {
        // What the service means to say, and what it sends.
        const auto said = [&](const std::string& xml) { return Replaced(xml, "\"", form.quote); };
        const auto answer = [&](const std::string& xml) {
            std::string text = said(xml);
            for (const auto& [what, with] : form.escapes) {
                text = Replaced(text, what, with);
            }
            return form.inFault ? SoapFault("Client", "cannot read " + text)
                                : SoapAnswer(R"(<return errorcode="12" error=")" + text + R"("/>)");
        };
        SCOPED_TRACE(answer(request));
        server.Answer(PlainReply(answer(request), form.inFault ? 500 : 200));
        EXPECT_EQ(dll->ChangePassword(kHandle, R"(new"<&secret)"), form.inFault ? 2600U : 12U);

        // The error text has been unescaped once, so it contains what the service meant to say,
        // with the passwords masked.
        EXPECT_THAT(lastError(kHandle), AllOf(HasSubstr(said(masked)), Not(HasSubstr("secret"))));
        const std::string sent = Sent();
        const std::string received = Received();
        EXPECT_THAT(sent + received, Not(HasSubstr("secret")));
        EXPECT_THAT(sent, HasSubstr(said(masked)));
        // The received body keeps its escapes, so the masking has to work on the escaped form too.
        EXPECT_THAT(received,
                    AllOf(HasSubstr(said(masked)), EndsWith("\r\n\r\n" + answer(masked) + "\r\n\r\n")));
    }
}

TEST_F(MessageLog, FilesAreNamedAfterTheLibraryLessItsOwnExtension) {
    // Library.x.dll loses its last extension alone, and the dot in v1.6 must not be taken for one.
    for (const auto& [name, stem] :
         {std::pair{"v1.5\\Library.x.dll", "v1.5\\Library.x"}, {"v1.6\\Bare", "v1.6\\Bare"}}) {
        Load(name);
        dll->Init(kHandle, server.Url().c_str());
        ASSERT_EQ(dll->UserInit(kHandle, nullptr), 8U);
        // No exchange has set a label yet.
        EXPECT_THAT(Take(std::string(stem) + "_sent.log"),
                    StartsWith("-------  -------\r\nErrorCode: 8\r\n"));
        EXPECT_THAT(Take(std::string(stem) + "_recv.log"), HasSubstr("[received data missing]"));
    }
}

TEST_F(MessageLog, ThatCannotBeWrittenChangesNoResult) {
    // Creates a folder with the name of the log file, so that the log cannot be opened for
    // writing.
    folder.Write("Library_sent.log\\in the way", "");
    SignOn(server.Url());
    dll->SetLogLevel(kHandle, 4);
    EXPECT_EQ(Call(), 0U);
    server.Answer(PlainReply(SoapAnswer(R"(<return errorcode="12"/>)")));
    EXPECT_EQ(Call(), 12U);
}

}  // namespace
