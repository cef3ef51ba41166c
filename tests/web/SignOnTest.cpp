#include "web/Handler.h"

namespace {

using testing::HasSubstr;

// The handler passes through two stages: 2900 until it has an address, then 2901 until it has a
// user. version starts from a marker value, so nullptr shows that the failing call wrote to it.
TEST_F(NewHandler, NeedsAUrlAndThenAUser) {
    auto* version = Untouched<dv_version_datatype>();
    EXPECT_EQ(wsqdnGetVersion(handle, &version), 2900U);
    EXPECT_EQ(version, nullptr);
    EXPECT_EQ(wsqdnInit(handle, nullptr), 8U);
    // The argument is checked before the state of the handler, so null gives 8 here while a real
    // password gives 2900.
    EXPECT_EQ(wsqdnChangePassword(handle, nullptr), 8U);
    EXPECT_EQ(wsqdnChangePassword(handle, "new"), 2900U);
    EXPECT_EQ(wsqdnInit(handle, "http://127.0.0.1:1/"), 0U);
    EXPECT_EQ(wsqdnGetVersion(handle, &version), 2901U);
    EXPECT_EQ(LastError(), "");

    // The record is a size and four 32-bit pointers, 4 + 16 = 20 bytes, so 24 is refused with 3.
    dv_userdata_type user = {24, "ana", "s3cret", "ROU", "ron"};
    ExpectRefused(wsqdnUserInit(handle, &user), 3, "struct dv_userdata_type");
    ExpectRefused(wsqdnUserInit(handle, nullptr), 8, "struct dv_userdata_type");
    EXPECT_EQ(wsqdnGetVersion(handle, &version), 2901U);
}

// Without an address wsqdnUserInit returns 40 but keeps the credentials, and the first request
// after wsqdnInit carries them. Null fields become missing attributes, not empty ones.
TEST_F(NewHandler, KeepsAUserGivenBeforeTheUrl) {
    ScriptedServer server;
    server.Answer(PlainReply(SoapAnswer(R"(<return errorcode="0"/>)")));
    const dv_userdata_type user = {20, "ana", nullptr, nullptr, nullptr};

    EXPECT_EQ(wsqdnUserInit(handle, &user), 40U);
    EXPECT_EQ(wsqdnInit(handle, server.Url().c_str()), 0U);
    EXPECT_EQ(wsqdnDeleteCarAttachment(handle, 1), 0U);
    EXPECT_EQ(CanonicalXml(server.LastRequest().body, "auth"),
              CanonicalXml(R"(<auth service_alias_name="ana"/>)"));
}

/// A server that accepts every request, and a handler that signs on to it afresh at each address.
class Address : public NewHandler {
protected:
    Address() { server.AlwaysAnswer(PlainReply(SoapAnswer(R"(<return errorcode="0"/>)"))); }

    // Destroys the handler first, because one that has an address ignores a later one. wsqdnInit
    // gives 0 even for an overlong address, so that fault shows in the result of wsqdnUserInit.
    std::uint32_t SignOn(const std::string& url) {
        wsqdnDestroyHandler(handle);
        EXPECT_EQ(wsqdnInit(handle, url.c_str()), 0U);
        return wsqdnUserInit(handle, &kUser);
    }

    ScriptedServer server;
};

TEST_F(Address, MayNameThePlainSchemeInAnyLetterCase) {
    const std::string rest = "://127.0.0.1:" + std::to_string(server.Port()) + "/service";
    for (const char* scheme : {"http", "HTTP", "hTtP"}) {
        ASSERT_EQ(SignOn(scheme + rest), 0U) << scheme << LastError();
        EXPECT_THAT(server.LastRequest().head, testing::StartsWith("POST /service HTTP/1.1\r\n"));
    }
}

// The limit of 1023 characters holds for the whole address, not for the path: a start of 30
// characters would be filled up with 993 letters. One letter more gives 2621.
TEST_F(Address, IsPostedToWholeOrNotAtAll) {
    constexpr std::size_t kLongest = 1023;
    const std::string start = server.Url() + "/";
    const std::string longest = start + std::string(kLongest - start.size(), 'p');
    ASSERT_EQ(SignOn(longest), 0U) << LastError();
    EXPECT_THAT(server.LastRequest().head,
                testing::StartsWith("POST " + longest.substr(longest.find("/service")) + " HTTP/1.1\r\n"));

    server.ForgetRequests();
    for (const std::size_t extra : {1, 1000, 5000}) {
        SCOPED_TRACE(extra);
        EXPECT_EQ(SignOn(longest + std::string(extra, 'q')), 2621U);
        EXPECT_THAT(LastError(), testing::StartsWith("Header prea lung."));
    }
    // The runtime would post to what stands before a blank.
    for (const std::string& url :
         {server.Url() + "/a b", server.Url() + "/a ", std::string("https://127.0.0.1:1/a b")}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(SignOn(url), 2629U);
    }
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

using SignOn = ScriptedHandler;

TEST_F(SignOn, AnnouncesTheUserAndTheLibrary) {
    const std::string name = Ansi(L"Ştefan");
    const dv_userdata_type user = {20, name.c_str(), "p<w", "ROU", "hun"};
    ASSERT_EQ(wsqdnUserInit(handle, &user), 0U);

    // The language goes into localisation, the other texts into auth. QDN_VERSION is joined to the
    // raw literals around it, so it has to be a string literal.
    ExpectSent(R"(<ns2:ClientIdentification>
        <auth service_alias_name="Ştefan" service_alias_psw="p&lt;w" country="ROU"/>
        <localisation country_alpha3="ROU" language_alpha3="hun"/>
        <identification client_name="qeldalvane.dll" client_version=")" QDN_VERSION R"("/>
    </ns2:ClientIdentification>)");
    const ReceivedRequest request = server.LastRequest();
    EXPECT_THAT(request.head, testing::StartsWith("POST /service HTTP/1.1\r\n"));
    EXPECT_THAT(request.Header("SOAPAction"), HasSubstr("/dev/qelvanedal/index.php/ClientIdentification"));
    EXPECT_EQ(request.Header("Content-Encoding"), "gzip");
}

// Once an address is set, wsqdnInit returns 0 and changes nothing, even for the null that gives 8
// on a new handler. The last call succeeds because it still goes to the scripted server.
TEST_F(SignOn, KeepsTheFirstUrl) {
    EXPECT_EQ(wsqdnInit(handle, "http://127.0.0.1:1/"), 0U);
    EXPECT_EQ(wsqdnInit(handle, nullptr), 0U);
    EXPECT_EQ(wsqdnDeleteCarAttachment(handle, 1), 0U);
}

TEST_F(SignOn, HasNoLimitOnTheLengthOfCredentials) {
    const std::string password(20000, 'p');
    const dv_userdata_type user = {20, "ana", password.c_str(), "ROU", "ron"};
    ASSERT_EQ(wsqdnUserInit(handle, &user), 0U);
    EXPECT_THAT(Sent("auth"), HasSubstr('=' + password + '\n'));
}

TEST_F(SignOn, GivesTheServicesVersionsWithoutAuthentication) {
    Output<dv_version_datatype> version(handle);
    Answer(
        R"(<return database_version="bază 7" service_version="2.1" server_datetime="2001-09-09T01:46:40Z"/>)");
    ASSERT_EQ(wsqdnGetVersion(handle, version.Out()), 0U);
    ExpectSent("<ns2:GetVersion/>");
    EXPECT_FIELD(version->size, 16);
    EXPECT_FIELD(version->database_version, Ansi(L"bază 7"));
    EXPECT_FIELD(version->service_version, "2.1");
    EXPECT_FIELD(version->server_datetime, 1000000000);

    // An answer without attributes, errorcode included, counts as success and gives a record with
    // nothing but its size.
    Answer("<return/>");
    ASSERT_EQ(wsqdnGetVersion(handle, version.Out()), 0U);
    EXPECT_THAT(*version, SameBytes(Sized<dv_version_datatype>()));

    Answer(R"(<return errorcode="17"/>)");
    EXPECT_EQ(wsqdnGetVersion(handle, version.Out()), 17U);
}

// The second request still signs with s3cret, so the refused password was dropped. The accepted
// one appears in auth from the following request on.
TEST_F(SignOn, KeepsANewPasswordOnlyOnceTheServiceHasAcceptedIt) {
    Answer(R"(<return errorcode="12"/>)");
    EXPECT_EQ(wsqdnChangePassword(handle, "refused"), 12U);

    Answer(R"(<return errorcode="0"/>)");
    EXPECT_EQ(wsqdnChangePassword(handle, Ansi(L"nouă").c_str()), 0U);
    ExpectSent(R"(<ns2:ChangeServicePassword>
        <auth service_alias_name="ana" service_alias_psw="s3cret" country="ROU"/>
        <new_password>nouă</new_password>
    </ns2:ChangeServicePassword>)");

    EXPECT_EQ(wsqdnDeleteCarAttachment(handle, 1), 0U);
    EXPECT_THAT(Sent("auth"), HasSubstr("service_alias_psw=nouă\n"));
}

// kNoPartner proves the sign-on, since the service got as far as looking for the partner. The new
// password holds characters that XML must escape and a letter outside ASCII. Password() keeps
// giving the old text, which is refused after the change.
TEST_F(StandInHandler, IsRefusedWithAWrongPasswordAndFollowsAChangeOfIt) {
    Output<dv_partner_datatype> partner(handle);
    EXPECT_EQ(SignOn("wrong"), StandIn::kNotSignedOn);
    EXPECT_EQ(LastError(), "Wrong user or password.");
    EXPECT_EQ(wsqdnGetPartner(handle, 1, partner.Out()), StandIn::kNotSignedOn);

    const std::string changed = Ansi(L"şapte & \"opt\"");
    ASSERT_EQ(SignOn(service.Password()), 0U) << LastError();
    ASSERT_EQ(wsqdnChangePassword(handle, changed.c_str()), 0U) << LastError();
    EXPECT_EQ(wsqdnGetPartner(handle, 1, partner.Out()), StandIn::kNoPartner);
    EXPECT_EQ(SignOn(service.Password()), StandIn::kNotSignedOn);
    EXPECT_EQ(SignOn(changed), 0U) << LastError();
}

}  // namespace
