/*
 * Exercises the functions that pick a type at run time, by its number or by an element's name and
 * attributes, in order to read, write, skip, create or delete a value. StandBefore takes a Peer
 * past the start of the envelope and body without making a call, so that the next runtime function
 * meets the test's own element. The tests then look at the returned pointer, the type number and
 * the context's error together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "service/Peer.h"

namespace service_test {
namespace {

/// Leaves the context before the first of `elements`.
void StandBefore(Peer& peer, std::string_view elements) {
    peer.ReplyWithBody(elements);
    // The first step that fails ends the chain. ASSERT_FALSE leaves only this helper, so the
    // calling test runs on after a failure.
    ASSERT_FALSE(soap_begin_recv(&peer) || soap_envelope_begin_in(&peer) || soap_body_begin_in(&peer));
}

TEST(ServiceDispatch, TypeIdsFollowTheDescription) {
    EXPECT_EQ(std::ranges::count_if(service::kTypesById, [](auto* type) { return type; }), 397);
    EXPECT_EQ(ns1__AuthType().soap_type(), 11);
    EXPECT_EQ(ns1__GetShipmentListResultType().soap_type(), 129);
    EXPECT_EQ(SOAP_TYPE_ns1__ActionType, 130);
    EXPECT_EQ(SOAP_TYPE_PointerTons1__ProductFeeType, 163);
    EXPECT_EQ(SOAP_TYPE_PointerToPointerTons1__GetCarAttachmentsType, 246);
    EXPECT_EQ(SOAP_TYPE_ns2__GetPartnerResponse, 293);
    EXPECT_EQ(SOAP_TYPE_ns2__GetShipmentList, 471);
}

TEST(ServiceDispatch, FindsAnElementsTypeByName) {
    // The attributes and the name both count: the same arrayType gives 119 under an unknown name
    // but 122 under ns1:WarehouseType. An expected 0 means that no type is found.
    const std::pair<const char*, int> cases[] = {
        {"<x xsi:type='ns1:AuthType'/>", 11},
        {"<ns1:CarDataType/>", 26},
        {"<x SOAP-ENC:arrayType='ns1:PriceType[0]'/>", 119},
        {"<ns1:WarehouseType SOAP-ENC:arrayType='ns1:PriceType[0]'/>", 122},
        {"<ns2:GetCar SOAP-ENC:arrayType='xsd:anyType[0]'/>", 128},
        {"<x xsi:type='xsd:string'>a</x>", 8},
        {"<xsd:boolean>1</xsd:boolean>", 165},
        {"<ns1:UseMode>UM_CAR</ns1:UseMode>", 147},
        {"<ns2:GetCar/>", 287},
        {"<env:Fault/>", 0},
        {"<x xsi:type='undeclared:AuthType'/>", 0},
    };
    for (const auto& [xml, expected] : cases) {
        Peer peer(SOAP_IO_DEFAULT);
        StandBefore(peer, xml);
        // Starts at a value that is no result, so that a 0 must have been stored by the call.
        int type = -1;
        EXPECT_EQ(soap_getelement(&peer, &type) != nullptr, expected != 0) << xml;
        EXPECT_EQ(type, expected) << xml;
        EXPECT_EQ(peer.error, expected ? SOAP_OK : SOAP_TAG_MISMATCH) << xml;
    }
}

TEST(ServiceDispatch, ACharacterStringIsItsOwnAddress) {
    Peer peer;
    StandBefore(peer, "<x xsi:type='xsd:QName'>env:Client</x>");
    int type = 0;
    const void* name = soap_getelement(&peer, &type);
    EXPECT_STREQ(static_cast<const char*>(name), "SOAP-ENV:Client");
    EXPECT_EQ(type, 5);

    std::ostringstream out;
    soap writer;
    writer.os = &out;
    soap_begin_send(&writer);
    // Only 5 is the id of this text. The others write nothing and still return SOAP_OK.
    for (const int id : {2, 154, 472, 482, -1, 5}) {
        EXPECT_EQ(soap_putelement(&writer, name, "q", -1, id), SOAP_OK);
    }
    soap_end_send(&writer);
    EXPECT_THAT(out.str(), testing::EndsWith(R"( xsi:type="xsd:QName">SOAP-ENV:Client</q>)"));
    // The first and the last "<q" are at the same place, so exactly one element was written.
    EXPECT_EQ(out.str().find("<q"), out.str().rfind("<q"));
}

TEST(ServiceDispatch, IgnoresOneElementAtATime) {
    Peer peer(SOAP_IO_DEFAULT);
    StandBefore(peer, "<a><b>text</b><c/></a><d/>");
    EXPECT_EQ(soap_ignore_element(&peer), SOAP_OK);
    EXPECT_EQ(soap_ignore_element(&peer), SOAP_OK);
    // Skipping <a> took its children along, and the tag of the last skipped element can still be
    // read.
    EXPECT_STREQ(peer.tag, "d");
    EXPECT_EQ(soap_ignore_element(&peer), SOAP_NO_TAG);
}

TEST(ServiceDispatch, MakesAndDeletesObjectsOnly) {
    Peer peer;
    std::size_t size = 0;
    ASSERT_NE(soap_instantiate(&peer, SOAP_TYPE_xsd__date, nullptr, nullptr, &size), nullptr);
    EXPECT_EQ(size, sizeof(std::string));
    // A date is made as a plain std::string and recorded as one, which decides how it is deleted.
    EXPECT_EQ(peer.clist->type, SOAP_TYPE_std__string);

    const auto* three = soap_instantiate_ns1__AuthType(&peer, 3, nullptr, nullptr, &size);
    EXPECT_EQ(size, 3 * sizeof(ns1__AuthType));
    EXPECT_EQ(three[2].soap, &peer);

    auto* made = soap_class_id_enter(&peer, "#a", nullptr, SOAP_TYPE_ns1__AuthType, sizeof(ns1__AuthType),
                                     nullptr, nullptr);
    EXPECT_EQ(static_cast<ns1__AuthType*>(made)->soap, &peer);
    EXPECT_EQ(soap_lookup_type(&peer, "#a"), SOAP_TYPE_ns1__AuthType);

    // These ids have no object to make. The result is null without an error in the context, which
    // tells this case from exhausted memory.
    for (const int id : {130, 474, 2}) {
        EXPECT_EQ(soap_instantiate(&peer, id, nullptr, nullptr, nullptr), nullptr);
        soap_clist record = {};
        record.type = id;
        EXPECT_EQ(soap_fdelete(&record), SOAP_ERR);
    }
    EXPECT_EQ(peer.error, SOAP_OK);
}

}  // namespace
}  // namespace service_test
