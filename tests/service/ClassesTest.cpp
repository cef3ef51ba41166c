#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "service/Peer.h"
#include "service/Samples.h"

namespace service_test {
namespace {

using namespace service;
using testing::HasSubstr;

const std::string kBillPartner = R"(<p globalid="1" changed="0" data_datetime="2020-01-01T00:00:00Z")";

TEST(ServiceClasses, EveryRecordAndListComesBackAsItWent) {
    int count = 0;
    for (const Type* type : kTypesById) {
        if (type &&
            (type->kind == Kind::kClass || type->kind == Kind::kList || type->kind == Kind::kStructure)) {
            Peer peer;
            const std::string xml = peer.Written(*type, NewSample(&peer, *type));
            void* copy = Instantiate(&peer, *type);
            peer.ReplyWithBody(xml);
            ASSERT_EQ(peer.Receive(*type, copy), SOAP_OK) << xml;
            EXPECT_EQ(peer.Written(*type, copy), xml);
            ++count;
        }
    }
    EXPECT_EQ(count, 94 + 25 + 78);
}

TEST(ServiceClasses, ADefaultCarWritesItsRequiredValuesInOrder) {
    EXPECT_EQ(
        Peer().Written(ns1__CarDataType()),
        R"(<ns1:CarDataType fuel_type="FT_PETROL" ds_chasiss="DS_AUTODATA")"
        R"( ced_chassis_catid="CATEGORYTYPE_PETROL" ced_chassis_umid="UM_TRUCK" ds_motor="DS_AUTODATA")"
        R"( ced_motor_catid="CATEGORYTYPE_PETROL" ced_motor_umid="UM_TRUCK" ced_nationality_of_car_id="0")"
        R"( product_fee_type="PFT_AVERAGE_PRICE" data_datetime="1970-01-01T00:00:00Z" global_id="0")"
        R"( external_id="0" payment_type="PAY_IN_CASH" par_work_hourly_fee="0"></ns1:CarDataType>)");
}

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
    text.value = "<a b=\"c\"/>\t\r\n&\xC8\x99";
    const std::string xml = peer.Written(text);
    EXPECT_THAT(xml, HasSubstr("value=\"&lt;a b=&quot;c&quot;/>&#x9;&#xD;&#xA;&amp;\xC8\x99\""));

    ns1__StringType copy;
    ASSERT_EQ(peer.Read(xml, copy), SOAP_OK);
    EXPECT_EQ(copy.value, text.value);

    ASSERT_EQ(peer.Read("<s value='x" + Repeat("&#x219;", 200'000) + "'/>", copy), SOAP_OK);
    EXPECT_TRUE(copy.value == "x" + Repeat("\xC8\x99", 200'000));
}

TEST(ServiceClasses, AreReadStrictlyOrLeniently) {
    const std::string lists = "<address_globalids/><contact_globalids/>";
    const struct {
        std::string xml;
        int strict;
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
        EXPECT_EQ(Peer(SOAP_C_UTFSTRING).Read(xml, partner), lenient) << xml;
    }
}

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

TEST(ServiceClasses, KeepWireNamesThatCppCannotHave) {
    Peer peer;
    ns1__ShipmentItemType item;
    item.cross_reference_no = "x";
    EXPECT_THAT(peer.Written(item), HasSubstr(R"( cross-reference_no="x")"));

    ns1__CreateOrReplaceCarResponseType answer;
    ASSERT_EQ(peer.Read(R"(<r errorcode="0"><operator global_id="5"/></r>)", answer), SOAP_OK);
    EXPECT_EQ(answer.operator_->global_id, 5);
    EXPECT_EQ(answer.operator_->soap, &peer);
}

TEST(ServiceClasses, CarryAnAttributeOf64MiB) {
    Peer peer;
    ns1__StringType text;
    const std::string huge(64 << 20, 'A');
    ASSERT_EQ(peer.Read("<s value='" + huge + "'/>", text), SOAP_OK);
    EXPECT_TRUE(text.value == huge);
}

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
    EXPECT_EQ(message.soap_in(&peer, "other", nullptr), nullptr);
    EXPECT_EQ(peer.error, SOAP_TAG_MISMATCH);
    EXPECT_EQ(message.soap_get(&peer, "p", nullptr), &prices);
    EXPECT_EQ(prices.product_globalid, 3);
}

}  // namespace
}  // namespace service_test
