/*
 * Sends the service's classes through a Peer and compares what comes out with literal XML, error
 * codes and field values. Written yields the XML that a value becomes in a request body, while
 * Receive and Read fill a value from an answer. Written scripts an empty answer of its own, so a
 * test that both writes and receives has to set its answer after writing. Objects made with a Peer
 * as their context are used only while that Peer lives. The last test leaves the proxy's calls
 * aside and goes through the virtual operations of Message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "service/Peer.h"
#include "service/Samples.h"

namespace service_test {
namespace {

using namespace service;
using testing::HasSubstr;

// Stops before the end of the start tag, so that each case can add attributes and then close it
// with ">" or "/>". It carries the attributes that strict reading asks for; the cases that leave
// out globalid spell the tag out themselves.
const std::string kBillPartner = R"(<p globalid="1" changed="0" data_datetime="2020-01-01T00:00:00Z")";

// Writes a sample, reads the text into a new object and writes that one too. Comparing the two
// texts covers the fields of every type without naming them, but a field that the sample leaves
// unset is compared only as absent.
TEST(ServiceClasses, EveryRecordAndListComesBackAsItWent) {
    int count = 0;
    for (const Type* type : kTypesById) {
        // The table has null entries, so the pointer is tested before the kind is looked at.
        if (type &&
            (type->kind == Kind::kClass || type->kind == Kind::kList || type->kind == Kind::kStructure)) {
            Peer peer;
            const std::string xml = peer.Written(*type, NewSample(&peer, *type));
            void* copy = Instantiate(&peer, *type);
            // This has to follow Written, which replaces the scripted answer with an empty one.
            // The later call of Written replaces this one in turn.
            peer.ReplyWithBody(xml);
            ASSERT_EQ(peer.Receive(*type, copy), SOAP_OK) << xml;
            EXPECT_EQ(peer.Written(*type, copy), xml);
            ++count;
        }
    }
    // Pins the number of types that went through the loop, 197 in all. Without it, a table that
    // lost entries or gave them another kind would still pass.
    EXPECT_EQ(count, 94 + 25 + 78);
}

// Nothing is set here, yet enumerations appear by name, numbers as 0 and the time as the start of
// 1970. The whole text is compared, so the order of the attributes is fixed too, and an optional
// value that showed up unasked would fail the test.
TEST(ServiceClasses, ADefaultCarWritesItsRequiredValuesInOrder) {
    EXPECT_EQ(
        Peer().Written(ns1__CarDataType()),
        R"(<ns1:CarDataType fuel_type="FT_PETROL" ds_chasiss="DS_AUTODATA")"
        R"( ced_chassis_catid="CATEGORYTYPE_PETROL" ced_chassis_umid="UM_TRUCK" ds_motor="DS_AUTODATA")"
        R"( ced_motor_catid="CATEGORYTYPE_PETROL" ced_motor_umid="UM_TRUCK" ced_nationality_of_car_id="0")"
        R"( product_fee_type="PFT_AVERAGE_PRICE" data_datetime="1970-01-01T00:00:00Z" global_id="0")"
        R"( external_id="0" payment_type="PAY_IN_CASH" par_work_hourly_fee="0"></ns1:CarDataType>)");
}

TEST(ServiceClasses, WriteTheirRequiredValuesAndTheTextsThatTheyHold) {
    ns1__AuthType auth;
    auth.service_alias_name = "u";
    auth.country = "RO";
    ns1__AuthType quoted = auth;
    quoted.service_alias_psw = "a\"b&c";
    ns1__StoreMoveType move;
    // This value comes out as the digits 25, unlike the enumeration values in the other cases,
    // which come out as names.
    move.movetype = ns1__MoveType{25};
    ns1__CarAttachmentType attachment;
    // The line break has to be written as &#xA;, because an XML reader turns a bare one inside an
    // attribute into a space.
    attachment.base64_data = std::string(72, 'A') + "\nAA==";
    const std::pair<const Message*, std::string> cases[] = {
        {&auth, R"(<ns1:AuthType service_alias_name="u" country="RO"></ns1:AuthType>)"},
        {&quoted,
         R"(<ns1:AuthType service_alias_name="u" service_alias_psw="a&quot;b&amp;c" country="RO"></ns1:AuthType>)"},
        {&move, R"(<ns1:StoreMoveType movetype="25" externalid="0" parentexternalid="0")"
                R"( datadatetime="1970-01-01T00:00:00Z"></ns1:StoreMoveType>)"},
        {&attachment,
         R"(<ns1:CarAttachmentType car_global_id="0" attachment_type="DAT_MOTOR_XML" base64_data=")" +
             std::string(72, 'A') +
             R"(&#xA;AA==" datadatetime="1970-01-01T00:00:00Z"></ns1:CarAttachmentType>)"},
    };
    for (const auto& [message, xml] : cases) {
        EXPECT_EQ(Peer().Written(*message), xml);
    }
    // These cases start from the type's description rather than from a C++ object, so they also
    // cover the defaults that Instantiate leaves. ns1__PartnerListType is written without its
    // lists although strict reading demands them: writing does not check for missing elements.
    const std::pair<const Type&, std::string> defaults[] = {
        {type_ns1__SearchPartnerPatternType,
         R"(<ns1:SearchPartnerPatternType partner_type="PT_CLIENT"></ns1:SearchPartnerPatternType>)"},
        {type_ns1__OwnCarType, R"(<ns1:OwnCarType withcar="false" withoutcar="false"></ns1:OwnCarType>)"},
        {type_ns1__ProductDataType,
         R"(<ns1:ProductDataType externalid="0" globalid="0" with_serial_number="false" with_package="false")"
         R"( with_poolmanagement="false" lastitems="false" using_webshop="false")"
         R"( datadatetime="1970-01-01T00:00:00Z"></ns1:ProductDataType>)"},
        {type_ns1__PriceType,
         R"(<ns1:PriceType warehouse_global_id="0" purchase_price="0" wholesale_price="0" retail_selling_price="0")"
         R"( shop_price="0" service_price="0" datadatetime="1970-01-01T00:00:00Z"></ns1:PriceType>)"},
        {type_ns1__MoveItemsType,
         R"(<ns1:MoveItemsType externalid="0" parentexternalid="0" datadatetime="1970-01-01T00:00:00Z")"
         R"( quantity="0" netprize="0" averagenetprize="0" stock="0" inventoryvalue="0")"
         R"( supplierdatasource="NA"></ns1:MoveItemsType>)"},
        {type_ns1__BillDataType,
         R"(<ns1:BillDataType payment_method="PM_CASH" bill_category="BC_WORK_CAR" bill_type="BT_BILL")"
         R"( billnum="0" referenced_billnum="0" billowner="0" cmr_clienttype="CT_PRIVATE_PERSON")"
         R"( pyr_clienttype="CT_PRIVATE_PERSON" data_datetime="1970-01-01T00:00:00Z"></ns1:BillDataType>)"},
        {type_ns1__RepairedCarDatas,
         R"(<ns1:RepairedCarDatas owner_global_id="0" contact_partner_global_id="0" workbook="0")"
         R"( close_datetime="1970-01-01T00:00:00Z" open_datetime="1970-01-01T00:00:00Z")"
         R"( hortitype="HORT_CAR"></ns1:RepairedCarDatas>)"},
        {type_ns1__PartnerListType, "<ns1:PartnerListType></ns1:PartnerListType>"},
    };
    for (const auto& [type, xml] : defaults) {
        // Needs a name, unlike the temporary Peer above, because the same context both makes the
        // object and writes it.
        Peer peer;
        EXPECT_EQ(peer.Written(type, Instantiate(&peer, type)), xml);
    }
}

// Tells three failures apart: a missing attribute gives SOAP_REQUIRED, a missing element
// SOAP_OCCURS and an unexpected element SOAP_TAG_MISMATCH.
TEST(ServiceClasses, RequireWhatTheirAnswersMustCarry) {
    const std::string item =
        R"(<item itemtype="HORIT_STORE" name="n" quantity="1" unit="u" external_id="1"/>)";
    // Left open inside the start tag of the attachment, so that the cases differ only in
    // attachment_type: 7 is accepted and 9 gives SOAP_TYPE.
    const std::string attachment =
        R"(<g errorcode="0"><attachment attachment_globalid="1" datadatetime="2020-01-01T00:00:00Z" base64_data="x")";
    // An element with xsi:nil counts as present, which is why the second answer for
    // ns1__GetProductResponseType passes. The first one fails with SOAP_OCCURS even though its
    // errorcode reports an error: the elements are demanded whatever the code says.
    const struct {
        const Type& type;
        std::string xml;
        int strict;
    } cases[] = {
        {type_ns1__VersionResponseType, "<v/>", SOAP_OK},
        {type_ns1__BillResponseType, "<b/>", SOAP_OK},
        {type_ns1__ClientIdentificationResponseType, "<c/>", SOAP_REQUIRED},
        {type_ns1__ClientIdentificationResponseType, "<c errorcode='0'><debugstr/></c>", SOAP_TAG_MISMATCH},
        {type_ns1__GetProductResponseType, "<g errorcode='5' error='e'/>", SOAP_OCCURS},
        {type_ns1__GetProductResponseType, "<g errorcode='0'><prices/><productdata xsi:nil='true'/></g>",
         SOAP_OK},
        {type_ns1__PartnerListType, "<p><customer_groups/></p>", SOAP_OCCURS},
        {type_ns1__CarPartnerDataType, "<c><operator xsi:nil='true'/></c>", SOAP_OCCURS},
        {type_ns1__GetHistoryOfRepairsResponseType,
         "<g errorcode='0'><historyofrepairs><item/></historyofrepairs></g>", SOAP_OCCURS},
        {type_ns1__HistoryOfRepair, "<h><car_datas xsi:nil='true'/><items>" + item + "</items></h>", SOAP_OK},
        {type_ns1__GetCarAttachmentResponseType, attachment + R"( attachment_type="7"/></g>)", SOAP_OK},
        {type_ns1__GetCarAttachmentResponseType, attachment + R"( attachment_type="9"/></g>)", SOAP_TYPE},
    };
    for (const auto& [type, xml, strict] : cases) {
        Peer peer;
        peer.ReplyWithBody(xml);
        EXPECT_EQ(peer.Receive(type, Instantiate(&peer, type)), strict) << xml;
    }
}

// An optional text is held by pointer, so an empty one differs from an absent one and is written
// as typename="". A text held by value has no such difference: service_alias_psw of ns1__AuthType
// is left out above while it is empty.
TEST(ServiceClasses, AnEmptyTextIsWrittenOnlyIfItIsOptional) {
    std::string empty;
    ns1__CommentDataType comment;
    comment.typename_ = &empty;
    EXPECT_EQ(
        Peer().Written(comment),
        R"(<ns1:CommentDataType typename="" origtimestamp="1970-01-01T00:00:00Z"></ns1:CommentDataType>)");
}

TEST(ServiceClasses, AttributeTextsAreEscapedAndRestored) {
    Peer peer;
    ns1__StringType text;
    // Tab, carriage return and line feed must become character references, or a reader would turn
    // them into spaces. ">" may stay as it is, and so may the two bytes C8 99, the UTF-8 form of
    // U+0219.
    text.value = "<a b=\"c\"/>\t\r\n&\xC8\x99";
    const std::string xml = peer.Written(text);
    EXPECT_THAT(xml, HasSubstr("value=\"&lt;a b=&quot;c&quot;/>&#x9;&#xD;&#xA;&amp;\xC8\x99\""));

    ns1__StringType copy;
    ASSERT_EQ(peer.Read(xml, copy), SOAP_OK);
    EXPECT_EQ(copy.value, text.value);

    // Each reference takes 7 characters and becomes 2 bytes, so 1,400,000 characters shrink to
    // 400,000 bytes after the "x". The same object is read into again, so its former value has to
    // be replaced.
    ASSERT_EQ(peer.Read("<s value='x" + Repeat("&#x219;", 200'000) + "'/>", copy), SOAP_OK);
    // A plain comparison, since EXPECT_EQ would print both long texts on failure.
    EXPECT_TRUE(copy.value == "x" + Repeat("\xC8\x99", 200'000));
}

// Reads each text in both modes. Lenient reading forgives missing, repeated and unknown parts, but
// still refuses malformed values and an envelope element inside the data. For changed="2", strict
// reading reports the missing globalid, so the bad value shows only in the lenient result.
TEST(ServiceClasses, AreReadStrictlyOrLeniently) {
    const std::string lists = "<address_globalids/><contact_globalids/>";
    const struct {
        std::string xml;
        int strict;
        // Most cases pass leniently, so they name only their strict result.
        int lenient = SOAP_OK;
    } cases[] = {
        {kBillPartner + ">" + lists + "</p>", SOAP_OK},
        {kBillPartner +
             R"( unknown="1" xsi:type="ns1:AuthType"><contact_globalids/><address_globalids xsi:nil="true"/></p>)",
         SOAP_OK},
        {kBillPartner + R"(>text<ns1:address_globalids/>more<contact_globalids xmlns="urn:x"/>end</p>)",
         SOAP_OK},
        {R"(<p changed="0" data_datetime="2020-01-01T00:00:00Z">)" + lists + "</p>", SOAP_REQUIRED},
        {R"(<p changed="2"/>)", SOAP_REQUIRED, SOAP_TYPE},
        {R"(<p globalid="x"/>)", SOAP_TYPE, SOAP_TYPE},
        {kBillPartner + "><address_globalids/></p>", SOAP_OCCURS},
        {kBillPartner + "/>", SOAP_OCCURS},
        {kBillPartner + ">" + lists + "<address_globalids/></p>", SOAP_TAG_MISMATCH},
        {kBillPartner + "><other><inner/>text</other>" + lists + "</p>", SOAP_TAG_MISMATCH},
        {kBillPartner + ">" + lists + "<env:Body/></p>", SOAP_TAG_MISMATCH, SOAP_TAG_MISMATCH},
    };
    for (const auto& [xml, strict, lenient] : cases) {
        ns1__BillPartnerResponseType partner;
        EXPECT_EQ(Peer().Read(xml, partner), strict) << xml;
        // The argument replaces the default input mode, and the strictness goes with it.
        EXPECT_EQ(Peer(SOAP_C_UTFSTRING).Read(xml, partner), lenient) << xml;
    }
}

// The second element has 100 unknown attributes and no externalid, so a value left over from the
// first element would show up in it. In the last one, xsi:globalid belongs to another namespace
// and must not fill globalid.
TEST(ServiceClasses, TakeAttributesInAnyOrderAndAfreshForEachElement) {
    Peer peer;
    MoveItemResponseArrayType items;
    std::string invented;
    for (int i = 0; i < 100; ++i) {
        invented += " a" + std::to_string(i) + "=''";
    }
    ASSERT_EQ(peer.Read("<l><i globalid='1' externalid='2'/><i" + invented +
                            "/><i/><i externalid='3' xsi:globalid='4'/></l>",
                        items),
              SOAP_OK);
    EXPECT_EQ(*items.__ptr[0]->globalid, 1);
    EXPECT_EQ(*items.__ptr[0]->externalid, 2);
    EXPECT_EQ(items.__ptr[1]->externalid, nullptr);
    EXPECT_EQ(*items.__ptr[3]->externalid, 3);
    EXPECT_EQ(items.__ptr[3]->globalid, nullptr);
}

// A hyphen cannot stand in a C++ name and operator is a keyword, so the members are
// cross_reference_no and operator_ while the XML keeps cross-reference_no and operator.
TEST(ServiceClasses, KeepWireNamesThatCppCannotHave) {
    Peer peer;
    ns1__ShipmentItemType item;
    item.cross_reference_no = "x";
    EXPECT_THAT(peer.Written(item), HasSubstr(R"( cross-reference_no="x")"));

    ns1__CreateOrReplaceCarResponseType answer;
    ASSERT_EQ(peer.Read(R"(<r errorcode="0"><operator global_id="5"/></r>)", answer), SOAP_OK);
    EXPECT_EQ(answer.operator_->global_id, 5);
    // An object created while reading belongs to the context that read it.
    EXPECT_EQ(answer.operator_->soap, &peer);
}

TEST(ServiceClasses, CarryAnAttributeOf64MiB) {
    Peer peer;
    ns1__StringType text;
    const std::string huge(64 << 20, 'A');
    ASSERT_EQ(peer.Read("<s value='" + huge + "'/>", text), SOAP_OK);
    EXPECT_TRUE(text.value == huge);
}

// Calls go through a Message reference, so they reach the class's own versions by virtual
// dispatch.
TEST(ServiceClasses, ServeThroughTheirOwnOperations) {
    Peer peer;
    ns1__PricesDataType prices;
    prices.product_globalid = 3;
    prices.prices = soap_instantiate_PriceArrayType(&peer);
    Message& message = prices;

    std::ostringstream out;
    soap writer;
    writer.os = &out;
    message.soap_serialize(&writer);
    // The chain stops at the first step that fails. Its result is a bool, hence the comparison
    // with 0 rather than with an error code.
    ASSERT_EQ(soap_begin_send(&writer) || message.soap_put(&writer, "p", "ns1:T") || soap_end_send(&writer),
              0);
    EXPECT_THAT(out.str(),
                testing::EndsWith(R"( xsi:type="ns1:T" product_globalid="3"><prices></prices></p>)"));

    message.soap_default(&peer);
    EXPECT_EQ(prices.soap, &peer);
    EXPECT_EQ(prices.product_globalid, 0);
    EXPECT_EQ(prices.prices, nullptr);

    peer.Reply(out.str());
    ASSERT_EQ(soap_begin_recv(&peer), SOAP_OK);
    // A wrong tag is refused without consuming the element, so soap_get can still read it as "p"
    // afterwards.
    EXPECT_EQ(message.soap_in(&peer, "other", nullptr), nullptr);
    EXPECT_EQ(peer.error, SOAP_TAG_MISMATCH);
    EXPECT_EQ(message.soap_get(&peer, "p", nullptr), &prices);
    EXPECT_EQ(prices.product_globalid, 3);
}

}  // namespace
}  // namespace service_test
