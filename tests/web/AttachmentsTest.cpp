#include <numeric>

#include "web/Samples.h"

namespace {

/// An attachment in which every field has a value of its own.
struct SampleAttachment {
    const WireTexts<dv_attachment_type> texts = {{offsetof(dv_attachment_type, attachment_name),
                                                  "attachment_name? attachment_extension? language_alpha3?"}};
    std::vector<std::uint8_t> payload = {0x00, 0xBA, 0xFF, 0xFE};
    dv_attachment_type attachment = texts.Filled({
        .size = 42,
        .attachment_globalid = 1,
        .car_global_id = -2,
        .attachment_type = DV_DAT_DECLARATION,
        .data = {12, payload.data(), 4},
        .datadatetime = 3,
    });

    void Attach(std::vector<std::uint8_t> bytes) {
        payload = std::move(bytes);
        attachment.data = {12, payload.data(), payload.size()};
    }

    void ExpectSameAttachment(dv_attachment_type got) const {
        ASSERT_NE(+got.data.data, nullptr);
        EXPECT_EQ(std::vector(got.data.data, got.data.data + got.data.length), payload);
        got.data.data = attachment.data.data;
        texts.ExpectSame(got, attachment);
    }
};

const std::string kTypeAndTime = R"( attachment_type="DAT_DECLARATION" datadatetime="1970-01-01T00:00:03Z" )";

class AttachmentsOnStandIn : public StandInHandler, protected SampleAttachment {};

class Attachments : public ScriptedHandler, protected SampleAttachment {
protected:
    std::uint32_t Store() { return wsqdnCreateCarAttachment(handle, &attachment, stored.Out()); }

    void ExpectSentWith(const std::string& payloadAttribute) const {
        ExpectSent(R"(<carattachment car_global_id="-2")" + kTypeAndTime + texts.Xml() + payloadAttribute +
                   "/>");
    }

    const std::string answered =
        R"( attachment_globalid="4294967297" base64_data="AL&#xA;r/ /g==")" + kTypeAndTime + texts.Xml();
    Output<dv_attachment_resulttype> stored{handle};
};

TEST_F(Attachments, EveryFieldGoesOutUnderItsWireName) {
    ASSERT_EQ(Store(), 0U) << LastError();
    ExpectSentWith(R"(base64_data="ALr//g==&#xA;")");
    EXPECT_THAT(*stored, IsZeroButForSize());

    Answer(R"(<return errorcode="0" attachment_global_id="5" datadatetime="1970-01-01T00:00:06Z"/>)");
    ASSERT_EQ(Store(), 0U) << LastError();
    EXPECT_THAT(*stored, SameBytes(dv_attachment_resulttype{16, 5, 0, 6}));
}

TEST_F(Attachments, GoOutInLinesOf72Characters) {
    const std::string line = std::string(72, 'A') + "&#xA;";
    Attach(std::vector<std::uint8_t>(54));
    ASSERT_EQ(Store(), 0U) << LastError();
    ExpectSentWith("base64_data='" + line + "'");

    Attach(std::vector<std::uint8_t>(100));
    ASSERT_EQ(Store(), 0U) << LastError();
    ExpectSentWith("base64_data='" + line + std::string(62, 'A') + "==&#xA;'");

    attachment.data = {12, nullptr, 0};
    ASSERT_EQ(Store(), 0U) << LastError();
    ExpectSentWith("base64_data='&#xA;'");
}

TEST_F(Attachments, OneComesBackWithTheIdAskedForInPlaceOfTheCars) {
    Output<dv_attachment_type> got(handle);
    ASSERT_EQ(wsqdnGetCarAttachment(handle, -1, got.Out()), 0U) << LastError();
    ExpectSent("<attachment_id>-1</attachment_id>");
    EXPECT_THAT(*got, SameBytes(dv_attachment_type{}));

    Answer(R"(<return errorcode="0"><attachment)" + answered + "/></return>");
    ASSERT_EQ(wsqdnGetCarAttachment(handle, 77, got.Out()), 0U) << LastError();
    attachment.car_global_id = 77;
    ExpectSameAttachment(*got);
}

TEST_F(Attachments, ThoseOfACarComeBackWithItsId) {
    Output<dv_attachment_listtype> got(handle);
    ASSERT_EQ(wsqdnGetCarAttachments(handle, -2, got.Out()), 0U) << LastError();
    ExpectSent("<car_global_id>-2</car_global_id>");
    EXPECT_THAT(*got, IsListOf(0));

    Answer(R"(<return errorcode="0"><identifiers><item)" + answered + "/>" + kNilItem +
           R"(<item attachment_globalid="1" base64_data="")" + kTypeAndTime + "/></identifiers></return>");
    ASSERT_EQ(wsqdnGetCarAttachments(handle, -2, got.Out()), 0U) << LastError();
    ASSERT_THAT(*got, IsListOf(3));
    ExpectSameAttachment(got->items[0]);
    EXPECT_THAT(got->items[1], SameBytes(dv_attachment_type{}));
    attachment = texts.Blanked(attachment);
    Attach({});
    ExpectSameAttachment(got->items[2]);
}

TEST_F(Attachments, ReplacingGivesTheTimeOfStoringOrZero) {
    const struct {
        const char* answer;
        std::uint32_t result;
        std::int32_t time;
    } cases[] = {
        {R"(<return errorcode="0" datadatetime="1970-01-01T00:00:06Z"/>)", 0, 6},
        {R"(<return errorcode="0"/>)", 0, 0},
        {R"(<return errorcode="39" datadatetime="1970-01-01T00:00:06Z"/>)", 39, 0},
    };
    for (const auto& [answer, result, time] : cases) {
        Answer(answer);
        std::int32_t storedAt = 99;
        EXPECT_EQ(wsqdnReplaceCarAttachment(handle, -7, &attachment, &storedAt), result) << answer;
        EXPECT_EQ(storedAt, time) << answer;
    }
    ExpectSent("<attachment_global_id>-7</attachment_global_id>");
    ExpectSentWith(R"(base64_data="ALr//g==&#xA;")");
}

TEST_F(Attachments, DeletingGoesByTheErrorCodeAlone) {
    Answer(R"(<return errorcode="0" deleted="false"/>)");
    EXPECT_EQ(wsqdnDeleteCarAttachment(handle, -1), 0U) << LastError();
    ExpectSent("<attachment_global_id>-1</attachment_global_id>");
    Answer(R"(<return errorcode="39" deleted="true"/>)");
    EXPECT_EQ(wsqdnDeleteCarAttachment(handle, 1), 39U);
}

TEST_F(Attachments, TheFirstFaultIsReported) {
    std::int32_t storedAt = 0;
    ExpectRefused(wsqdnCreateCarAttachment(handle, nullptr, stored.Out()), 8, "struct dv_attachment_type");
    ExpectRefused(wsqdnReplaceCarAttachment(handle, 1, nullptr, &storedAt), 8, "struct dv_attachment_type");
    EXPECT_EQ(wsqdnReplaceCarAttachment(handle, 1, &attachment, nullptr), 8U);
    ExpectOrderOfErrors([&] { return Store(); },
                        {
                            {[&] { attachment.size = 43; }, 3, "struct dv_attachment_type"},
                            {[&] { attachment.attachment_type = 9; }, 12, "CarAttachType2Soap, 9"},
                            {[&] { attachment.data.size = 0; }, 3, "struct dv_unknown_datatype"},
                            {[&] { attachment.data.data = nullptr; }, 8, "struct dv_unknown_datatype"},
                        });
}

TEST_F(NewHandler, ClearsTheOutputOfAnAttachmentCallAndWantsAUrlBeforeItTestsTheRecord) {
    EXPECT_EQ(OutputAfter(2900, wsqdnCreateCarAttachment, nullptr), nullptr);
    EXPECT_EQ(OutputAfter(2900, wsqdnGetCarAttachments, 1), nullptr);
    EXPECT_EQ(OutputAfter(2900, wsqdnGetCarAttachment, 1), nullptr);
}

TEST_F(Attachments, OneTooLargeToEncodeFailsAndTheHandlerGoesOn) {
    // No process has room for such bytes, so they must be refused unread. The last two text lengths wrap
    // round.
    for (const std::uint32_t length : {0x7000'0000U, 0xC000'0003U, 0xFFFF'FFFFU}) {
        attachment.data.length = length;
        EXPECT_EQ(Store(), 1U) << length;
        EXPECT_NE(LastError(), "");
    }
    ExpectNothingSentSinceSignOn();
    attachment.data.length = 1;
    EXPECT_EQ(Store(), 0U) << LastError();
}

TEST_F(AttachmentsOnStandIn, MakeARoundTripThatLeavesNoBlock) {
    constexpr dv_attach_type kBlock = {.size = 86, .variant = {.size = 24}, .techdata = {.size = 12}};
    const dv_car_datatype car = {.size = 333, .vehicle_type = DV_VT_M1, .chassis = kBlock, .motor = kBlock};
    Output<dv_car_returntype> storedCar(handle);
    ASSERT_EQ(wsqdnCreateOrReplaceCar(handle, &car, storedCar.Out()), 0U) << LastError();
    const std::int32_t carId = storedCar->globalid;

    std::vector<std::uint8_t> everyByte(100'000);
    std::iota(everyByte.begin(), everyByte.end(), 0);
    Attach(everyByte);
    const auto roundTrip = [&] {
        attachment.car_global_id = carId;
        Output<dv_attachment_resulttype> stored(handle);
        ASSERT_EQ(wsqdnCreateCarAttachment(handle, &attachment, stored.Out()), 0U) << LastError();
        const std::int32_t id = attachment.attachment_globalid = stored->attachment_global_id;
        Output<dv_attachment_listtype> all(handle);
        ASSERT_EQ(wsqdnGetCarAttachments(handle, carId, all.Out()), 0U) << LastError();
        ASSERT_THAT(*all, IsListOf(1));
        ExpectSameAttachment(all->items[0]);

        ++payload[0];
        std::int32_t storedAt = 0;
        ASSERT_EQ(wsqdnReplaceCarAttachment(handle, id, &attachment, &storedAt), 0U) << LastError();
        Output<dv_attachment_type> got(handle);
        ASSERT_EQ(wsqdnGetCarAttachment(handle, id, got.Out()), 0U) << LastError();
        attachment.car_global_id = id;
        ExpectSameAttachment(*got);
        ASSERT_EQ(wsqdnDeleteCarAttachment(handle, id), 0U) << LastError();
    };
    EXPECT_EQ(BlocksLeftBy(roundTrip), 0);
}

}  // namespace
