#include "web/Handler.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// A partner in which every field has a value of its own. Times count seconds from 1970, so 61 is 00:01:01.
struct SamplePartner {
    // Lives beside the record because partner.name points into its buffer. As with the arrays
    // below, a copy of this structure would still point into the original.
    std::string name = Ansi(L"Ţiriac şi fiii");
    // The leading 40 is the size of the structure, which the library checks; the other records
    // here begin with theirs in the same way. The arrays come before partner because its lists
    // point at them.
    dv_address_datatype addresses[1] = {{40, DV_ACTION_MOD, DV_AT_SEAT_ADDRESS, 11, -12, 13, Text("country"),
                                         Text("code"), Text("town"), Text("street"), Text("number")}};
    // The second contact tests what is left out: its null data and its empty note both send no
    // attribute, and a preffered of 2 goes out as false, where 1 goes out as true.
    dv_connect_datatype contacts[2] = {
        {29, DV_ACTION_DEL, DV_CT_EMAIL, 21, 22, 23, Text("a@b"), Text("note"), 1},
        {29, DV_ACTION_NEW, DV_CT_PHONE, 0, 0, 0, nullptr, Text(""), 2},
    };
    // The rgbcode 0xFF000001 is 4278190081, above the largest signed 32-bit number, so a signed
    // conversion would show up as -16777215.
    dv_comment_datatype comments[1] = {{24, Text("kind"), 0xFF000001, 31, Text("text"), Text("person")}};
    dv_state_datatype states[1] = {{12, 41, Text("state")}};
    // ismaindata is set here, but the expected request does not name it; it is looked for in the
    // answer alone.
    dv_partner_datatype partner = {
        .size = 155,
        .global_id = 1,
        .external_id = 2,
        .payment_type = DV_PAY_TRANSFER,
        .partner_type = DV_PT_INSURER,
        .name = name.data(),
        .par_work_hourly_fee = -2.5,
        .product_shop_fee_type = DV_PFT_SHOP_PRICE,
        .client_type = DV_CT_SCA,
        .data_datetime = 3,
        .bar_code = Text("bar"),
        .tax_number = Text("tax"),
        .eu_tax_number = Text("eutax"),
        .identity_number = Text("identity"),
        .identity_card_number = Text("card"),
        .identity_card_issuer_country = Text("issuer country"),
        .identity_card_issuer_authority = Text("authority"),
        .product_fee_type = DV_PFT_SERVICE_PRICE,
        .identifier = Text("identifier"),
        .corporate_number = Text("corporate"),
        .bank_account_number = Text("account"),
        .birthday = Text("1980-01-02"),
        .customer_group = Text("group"),
        .nameday = Text("1980-03-04"),
        .ismaindata = 1,
        .addressdatas = ListOf<dv_address_listtype>(addresses),
        .contactslist = ListOf<dv_connect_listtype>(contacts),
        .commentlist = ListOf<dv_comment_listtype>(comments),
        .statelist = ListOf<dv_state_listtype>(states),
    };
};

class PartnersOnStandIn : public StandInHandler, protected SamplePartner {};

class Partners : public ScriptedHandler, protected SamplePartner {
protected:
    std::uint32_t Store(const dv_partner_datatype& record) {
        return wsqdnCreateOrReplacePartner(handle, &record, stored.Out());
    }

    Output<dv_partner_returntype> stored{handle};
};

// Serves both as part of an expected request and as part of an answer. The sample's 13 seconds
// become 00:00:13Z.
const std::string kAddress =
    R"(action_type="MOD" address_type="AT_SEAT_ADDRESS" global_id="11" external_id="-12"
    data_datetime="1970-01-01T00:00:13Z" adr_country="country" adr_post_code="code" adr_settlement="town"
    adr_public_ground="street" adr_street_number="number")";
const std::string kContact = R"(action_type="DEL" data_type="CT_EMAIL" global_id="21" external_id="22"
    data_datetime="1970-01-01T00:00:23Z" data="a@b" comment="note" preffered="true")";
// Kept apart from the rest because one test answers with nothing but these attributes and an empty
// name.
const std::string kRequiredOfPartner = R"(global_id="1" external_id="2" payment_type="PAY_TRANSFER"
    partner_type="PT_INSURER" par_work_hourly_fee="-2.5" product_shop_fee_type="PFT_SHOP_PRICE"
    client_type="CT_SCA" data_datetime="1970-01-01T00:00:03Z")";
const std::string kPartner = kRequiredOfPartner + R"( name="Ţiriac şi fiii" bar_code="bar" tax_number="tax"
    eu_tax_number="eutax" identity_number="identity" identity_card_number="card"
    identity_card_issuer_country="issuer country" identity_card_issuer_authority="authority"
    product_fee_type="PFT_SERVICE_PRICE" identifier="identifier" corporate_number="corporate"
    bank_account_number="account" birthday="1980-01-02" customer_group="group" nameday="1980-03-04")";
// The rgbcode is written as an unsigned decimal number, and the states precede the comments
// although the record has them the other way round.
const std::string kStatesAndComments = R"(
    <statelist><item name="state" origtimestamp="1970-01-01T00:00:41Z"/></statelist>
    <commentlist><item typename="kind" rgbcode="4278190081" origtimestamp="1970-01-01T00:00:31Z" comment="text"
        contactperson="person"/></commentlist>)";

TEST_F(Partners, EveryFieldGoesOutUnderItsWireName) {
    ASSERT_EQ(Store(partner), 0U) << LastError();
    ExpectSent("<partner " + kPartner + "><addressdatas><item " + kAddress +
               "/></addressdatas><contactslist><item " + kContact + R"(/>
        <item action_type="NEW" data_type="CT_PHONE" global_id="0" external_id="0"
            data_datetime="1970-01-01T00:00:00Z" preffered="false"/></contactslist>)" +
               kStatesAndComments + "</partner>");
}

TEST_F(Partners, EveryFieldComesBack) {
    Answer(R"(<return errorcode="0"><partner_data ismaindata="true" )" + kPartner + "><addressdatas><item " +
           kAddress + "/></addressdatas><contactslist><item " + kContact + "/></contactslist>" +
           kStatesAndComments + "</partner_data></return>");
    Output<dv_partner_datatype> got(handle);
    // An id goes out as a signed 32-bit number, so 0xFFFFFFFF becomes -1.
    ASSERT_EQ(wsqdnGetPartner(handle, 0xFFFFFFFF, got.Out()), 0U) << LastError();
    ExpectSent("<global_id>-1</global_id>");

    EXPECT_FIELD(got->size, 155);
    EXPECT_FIELD(got->global_id, 1);
    EXPECT_FIELD(got->external_id, 2);
    // Enumerated values are compared as plain numbers, so giving one of the constants another
    // number fails here even if both directions still agree.
    EXPECT_FIELD(got->payment_type, 2);
    EXPECT_FIELD(got->partner_type, 6);
    EXPECT_FIELD(got->name, name);
    EXPECT_FIELD(got->par_work_hourly_fee, -2.5);
    EXPECT_FIELD(got->product_shop_fee_type, 4);
    EXPECT_FIELD(got->client_type, 14);
    EXPECT_FIELD(got->data_datetime, 3);
    EXPECT_FIELD(got->bar_code, "bar");
    EXPECT_FIELD(got->tax_number, "tax");
    EXPECT_FIELD(got->eu_tax_number, "eutax");
    EXPECT_FIELD(got->identity_number, "identity");
    EXPECT_FIELD(got->identity_card_number, "card");
    EXPECT_FIELD(got->identity_card_issuer_country, "issuer country");
    EXPECT_FIELD(got->identity_card_issuer_authority, "authority");
    EXPECT_FIELD(got->product_fee_type, 5);
    EXPECT_FIELD(got->identifier, "identifier");
    EXPECT_FIELD(got->corporate_number, "corporate");
    EXPECT_FIELD(got->bank_account_number, "account");
    EXPECT_FIELD(got->birthday, "1980-01-02");
    EXPECT_FIELD(got->customer_group, "group");
    EXPECT_FIELD(got->nameday, "1980-03-04");
    EXPECT_FIELD(got->ismaindata, 1);

    ASSERT_THAT(got->addressdatas, IsListOf(1));
    const dv_address_datatype& address = got->addressdatas.items[0];
    EXPECT_FIELD(address.size, 40);
    EXPECT_FIELD(address.action_type, 3);
    EXPECT_FIELD(address.address_type, 5);
    EXPECT_FIELD(address.global_id, 11);
    EXPECT_FIELD(address.external_id, -12);
    EXPECT_FIELD(address.data_datetime, 13);
    EXPECT_FIELD(address.adr_country, "country");
    EXPECT_FIELD(address.adr_post_code, "code");
    EXPECT_FIELD(address.adr_settlement, "town");
    EXPECT_FIELD(address.adr_public_ground, "street");
    EXPECT_FIELD(address.adr_street_number, "number");

    ASSERT_THAT(got->contactslist, IsListOf(1));
    const dv_connect_datatype& contact = got->contactslist.items[0];
    EXPECT_FIELD(contact.size, 29);
    EXPECT_FIELD(contact.action_type, 3);
    EXPECT_FIELD(contact.data_type, 2);
    EXPECT_FIELD(contact.global_id, 21);
    EXPECT_FIELD(contact.external_id, 22);
    EXPECT_FIELD(contact.data_datetime, 23);
    EXPECT_FIELD(contact.data, "a@b");
    EXPECT_FIELD(contact.comment, "note");
    EXPECT_FIELD(contact.preffered, 1);

    ASSERT_THAT(got->commentlist, IsListOf(1));
    const dv_comment_datatype& comment = got->commentlist.items[0];
    EXPECT_FIELD(comment.size, 24);
    EXPECT_FIELD(comment.typename_, "kind");
    EXPECT_FIELD(comment.rgbcode, 4278190081.0);
    EXPECT_FIELD(comment.origtimestamp, 31);
    EXPECT_FIELD(comment.comment, "text");
    EXPECT_FIELD(comment.contactperson, "person");

    ASSERT_THAT(got->statelist, IsListOf(1));
    EXPECT_FIELD(got->statelist.items[0].size, 12);
    EXPECT_FIELD(got->statelist.items[0].origtimestamp, 41);
    EXPECT_FIELD(got->statelist.items[0].name, "state");
}

TEST_F(Partners, WhatTheAnswerLeavesOutComesBackEmpty) {
    Output<dv_partner_datatype> got(handle);
    // An answer without partner data is a success with a null result, not an error.
    ASSERT_EQ(wsqdnGetPartner(handle, 7, got.Out()), 0U);
    EXPECT_EQ(got.Get(), nullptr);

    // Here just the required attributes are present. An empty name stays an empty string, a
    // missing bar_code becomes null, a missing product_fee_type reads as 7, and both an empty list
    // element and a missing one give a list of no items.
    Answer(R"(<return errorcode="0"><partner_data name="" )" + kRequiredOfPartner +
           R"(><addressdatas><item xsi:nil="true"/></addressdatas><contactslist/></partner_data></return>)");
    ASSERT_EQ(wsqdnGetPartner(handle, 7, got.Out()), 0U) << LastError();
    EXPECT_FIELD(got->name, "");
    EXPECT_FIELD(got->bar_code, nullptr);
    EXPECT_FIELD(got->product_fee_type, 7);
    EXPECT_FIELD(got->ismaindata, 0);
    ASSERT_THAT(got->addressdatas, IsListOf(1));
    // An item marked nil is left as zeros throughout, its size included.
    EXPECT_THAT(got->addressdatas.items[0], SameBytes(dv_address_datatype{}));
    EXPECT_THAT(got->contactslist, IsListOf(0));
    EXPECT_THAT(got->statelist, IsListOf(0));
}

TEST_F(Partners, AListWithoutItemsIsNeitherTestedNorSent) {
    // A wrong size is refused in a list that has items, as the next test shows. With a count of 0
    // the list has to be skipped before that test, and no empty element may be sent for it.
    partner.addressdatas = {0, 0, nullptr, 3};
    partner.contactslist.size = partner.contactslist.count = 0;
    partner.product_fee_type = DV_PFT_NA;
    ASSERT_EQ(Store(partner), 0U);
    EXPECT_EQ(Sent("addressdatas") + Sent("contactslist"), "");
    EXPECT_THAT(Sent("partner"), Not(HasSubstr("product_fee_type")));
}

TEST_F(Partners, AFaultyRecordIsRefusedByName) {
    // Each spoil changes a copy of the record, but the copy's lists still point at the shared
    // arrays, so a case may alter the record's own members and nothing behind the pointers. Two
    // contacts of 29 bytes need 58, so 57 is one short. The added 2^29 addresses of 40 bytes make
    // 5 × 2^32, which vanishes in 32 bits and leaves the 40 of the one real address. With both
    // types at -1 the partner type is reported, so it is tested before the client type.
    const struct {
        void (*spoil)(dv_partner_datatype&);
        std::uint32_t result;
        const char* arguments;
    } cases[] = {
        {[](auto& p) { p.size = 156; }, 3, "struct dv_partner_datatype"},
        {[](auto& p) { p.contactslist.size = 20; }, 3, "struct dv_connect_listtype"},
        {[](auto& p) { p.contactslist.byteSize = 57; }, 3, "struct dv_connect_datatype"},
        {[](auto& p) { p.addressdatas.count += 1U << 29; }, 3,
         "struct dv_address_datatype"},  // Wraps to 40 bytes.
        {[](auto& p) { p.product_fee_type = 8; }, 12, "ProductFee2Soap, 8"},
        {[](auto& p) { p.client_type = p.partner_type = -1; }, 12, "PartnerType2Soap, -1"},
    };
    for (const auto& [spoil, result, arguments] : cases) {
        dv_partner_datatype faulty = partner;
        spoil(faulty);
        ExpectRefused(Store(faulty), result, arguments);
    }
    // Changes the shared array itself, so it comes after the loop, whose cases need it intact.
    states[0].size = 0;
    ExpectRefused(Store(partner), 3, "struct dv_state_datatype");
    ExpectNothingSentSinceSignOn();
}

TEST_F(NewHandler, TestsAPartnersRecordsFirstButItsQueriesLast) {
    // A marker value in the output tells two failures apart: a refused record leaves it as it was,
    // while a call that gets as far as the missing sign-on sets it to null.
    auto* id = Untouched<dv_id_resulttype>();
    auto* stored = Untouched<dv_partner_returntype>();
    auto address = Sized<dv_address_datatype>();
    address.size = 39;
    ExpectRefused(wsqdnCreateOrReplaceAddress(handle, 1, &address, &id), 3, "struct dv_address_datatype");
    ExpectRefused(wsqdnCreateOrReplaceConnect(handle, 1, nullptr, &id), 8, "struct dv_connect_datatype");
    ExpectRefused(wsqdnCreateOrReplacePartner(handle, nullptr, &stored), 8, "struct dv_partner_datatype");
    EXPECT_EQ(id, Untouched<dv_id_resulttype>());
    EXPECT_EQ(stored, Untouched<dv_partner_returntype>());

    address.size = 40;
    EXPECT_EQ(wsqdnCreateOrReplaceAddress(handle, 1, &address, &id), 2900U);
    EXPECT_EQ(id, nullptr);
    auto* found = Untouched<dv_partnersearch_listtype>();
    // The null pattern is not reported here, because the sign-on is tested first; on a handler
    // that has signed on it gives 8.
    EXPECT_EQ(wsqdnSearchPartner(handle, nullptr, &found), 2900U);
    EXPECT_EQ(found, nullptr);
}

TEST_F(Partners, StoringGivesTheNewIds) {
    // The globalid 4294967301 is 2^32 + 5 and comes back as 5, its low 32 bits. The list of
    // contact ids is missing and becomes a list of no items.
    Answer(R"(<return errorcode="0" globalid="4294967301" server_datetime="1970-01-01T00:00:06Z">
        <address_globalids>
            <item global_id="7" external_id="8" data_datetime="1970-01-01T00:00:09Z"/><item xsi:nil="true"/>
        </address_globalids></return>)");
    ASSERT_EQ(Store(partner), 0U) << LastError();
    EXPECT_FIELD(stored->size, 48);
    EXPECT_FIELD(stored->globalid, 5);
    EXPECT_FIELD(stored->server_datetime, 6);
    ASSERT_THAT(stored->address_globalids, IsListOf(2));
    EXPECT_THAT(stored->address_globalids.items[0], SameBytes(dv_globaltoid_type{16, 7, 8, 9}));
    // A nil item keeps its size of 16 here, unlike a nil address in a partner, whose size is 0 as
    // well.
    EXPECT_THAT(stored->address_globalids.items[1], SameBytes(dv_globaltoid_type{16, 0, 0, 0}));
    EXPECT_THAT(stored->contact_globalids, IsListOf(0));
}

TEST_F(Partners, AnAddressOrAContactIsStoredAlone) {
    Answer(R"(<return errorcode="0" globalid="5" server_datetime="1970-01-01T00:00:06Z"/>)");
    Output<dv_id_resulttype> id(handle);

    ASSERT_EQ(wsqdnCreateOrReplaceAddress(handle, 77, addresses, id.Out()), 0U) << LastError();
    ExpectSent("<global_par_id>77</global_par_id>");
    ExpectSent("<address_data " + kAddress + "/>");
    EXPECT_THAT(*id, SameBytes(dv_id_resulttype{16, 5, 0, 6}));

    ASSERT_EQ(wsqdnCreateOrReplaceConnect(handle, 78, contacts, id.Out()), 0U) << LastError();
    // The partner's id is looked for as a quoted attribute value, where the address call above has
    // it in an element of its own.
    EXPECT_THAT(Sent("ns2:CreateOrReplaceContact"), HasSubstr("\"78\""));
    ExpectSent("<contact_data " + kContact + "/>");
    EXPECT_THAT(*id, SameBytes(dv_id_resulttype{16, 5, 0, 6}));
}

TEST_F(Partners, AreSearchedByPattern) {
    const dv_partnersearch_patterntype pattern = {38, "a", "b", "c", "d", "e", "f", "g", "h", DV_PT_BANK};
    Output<dv_partnersearch_listtype> found(handle);
    ExpectRefused(wsqdnSearchPartner(handle, nullptr, found.Out()), 8, "struct dv_partnersearch_patterntype");
    ASSERT_EQ(wsqdnSearchPartner(handle, &pattern, found.Out()), 0U);
    // An answer without results gives an empty list here, whereas GetPartner and CheckPartner give
    // null.
    EXPECT_THAT(*found, IsListOf(0));
    ExpectSent(R"(<search_partner_pattern name_pattern="a" country_pattern="b" post_code_pattern="c"
        settlement_pattern="d" public_ground_pattern="e" street_number_pattern="f" contact_pattern="g"
        bar_code="h" partner_type="PT_BANK"/>)");

    Answer(R"(<return errorcode="0"><partnersdatas>
        <item name="a" country="b" post_code="c" settlement="d" public_ground="e" street_number="f" contact="g"
            bar_code="h" global_id="1" address_type="AT_NA" address_global_id="2" contact_type="CT_SMS"
            contact_global_id="3"/>
        <item name="bare"/></partnersdatas></return>)");
    ASSERT_EQ(wsqdnSearchPartner(handle, &pattern, found.Out()), 0U) << LastError();
    ASSERT_THAT(*found, IsListOf(2));
    const dv_partnersearch_resulttype& first = found->items[0];
    EXPECT_FIELD(first.size, 56);
    EXPECT_FIELD(first.name, "a");
    EXPECT_FIELD(first.country, "b");
    EXPECT_FIELD(first.post_code, "c");
    EXPECT_FIELD(first.settlement, "d");
    EXPECT_FIELD(first.public_ground, "e");
    EXPECT_FIELD(first.street_number, "f");
    EXPECT_FIELD(first.contact, "g");
    EXPECT_FIELD(first.bar_code, "h");
    EXPECT_FIELD(first.global_id, 1);
    EXPECT_FIELD(first.address_type, 6);
    EXPECT_FIELD(first.address_global_id, 2);
    EXPECT_FIELD(first.contact_type, 4);
    EXPECT_FIELD(first.contact_global_id, 3);
    // The second item has a name alone. SameBytes compares pointers as well, so the expected
    // record borrows the name pointer from the result; the remaining members must be as Sized
    // leaves them.
    auto bare = Sized<dv_partnersearch_resulttype>();
    bare.name = found->items[1].name;
    EXPECT_THAT(found->items[1], SameBytes(bare));
}

TEST_F(Partners, AreCheckedForMatches) {
    const dv_partnercheck_datatype check = {22, DV_PT_WORKER, "a", "b", "c", "d"};
    Output<dv_check_listtype> matches(handle);
    ASSERT_EQ(wsqdnCheckPartner(handle, &check, matches.Out()), 0U);
    EXPECT_EQ(matches.Get(), nullptr);
    ExpectSent(
        R"(<parameters partner_type="PT_WORKER" partnername="a" partnerpostcode="b" partnersettlement="c"
        partnercountry="d"/>)");

    Answer(
        R"(<return errorcode="0"><globalids><item globalid="9"/><item xsi:nil="true"/></globalids></return>)");
    ASSERT_EQ(wsqdnCheckPartner(handle, &check, matches.Out()), 0U) << LastError();
    ASSERT_THAT(*matches, IsListOf(2));
    EXPECT_THAT(matches->items[0], SameBytes(dv_check_resulttype{8, 9}));
    EXPECT_THAT(matches->items[1], SameBytes(dv_check_resulttype{8, 0}));
}

TEST_F(PartnersOnStandIn, MakeARoundTripThatLeavesNoBlock) {
    partner.global_id = addresses[0].global_id = 0;
    contacts[1].data = Text("0721");
    const auto roundTrip = [&] {
        // The outputs live inside the lambda, so their blocks are given back before BlocksLeftBy
        // looks at what is left.
        Output<dv_partner_returntype> stored(handle);
        ASSERT_EQ(wsqdnCreateOrReplacePartner(handle, &partner, stored.Out()), 0U) << LastError();
        ASSERT_THAT(stored->address_globalids, IsListOf(1));
        EXPECT_FIELD(stored->address_globalids.items[0].external_id, -12);
        // The id is also kept in the partner, so a second run of the lambda would replace this
        // record instead of adding a namesake, which the single search match below would not
        // allow.
        const std::int32_t id = partner.global_id = stored->globalid;

        Output<dv_id_resulttype> address(handle);
        Output<dv_id_resulttype> contact(handle);
        ASSERT_EQ(wsqdnCreateOrReplaceAddress(handle, id, &addresses[0], address.Out()), 0U) << LastError();
        ASSERT_EQ(wsqdnCreateOrReplaceConnect(handle, id, &contacts[1], contact.Out()), 0U) << LastError();

        Output<dv_partner_datatype> got(handle);
        ASSERT_EQ(wsqdnGetPartner(handle, id, got.Out()), 0U) << LastError();
        EXPECT_FIELD(got->name, name);
        // One address came with the partner and the other was stored alone, so it is the second.
        ASSERT_THAT(got->addressdatas, IsListOf(2));
        EXPECT_FIELD(got->addressdatas.items[1].global_id, address->globalid);
        // Of the two contacts sent with the partner one is marked DEL, so the two found here are
        // the NEW one and its copy stored alone.
        ASSERT_THAT(got->contactslist, IsListOf(2));
        EXPECT_FIELD(got->contactslist.items[1].global_id, contact->globalid);
        ASSERT_THAT(got->commentlist, IsListOf(1));
        EXPECT_FIELD(got->commentlist.items[0].rgbcode, 4278190081.0);

        const dv_partnersearch_patterntype pattern = {
            .size = 38, .name_pattern = name.c_str(), .partner_type = DV_PT_INSURER};
        Output<dv_partnersearch_listtype> found(handle);
        ASSERT_EQ(wsqdnSearchPartner(handle, &pattern, found.Out()), 0U) << LastError();
        ASSERT_THAT(*found, IsListOf(1));
        EXPECT_FIELD(found->items[0].contact, "0721");

        const dv_partnercheck_datatype check = {22, DV_PT_INSURER, name.c_str(), "code", "town", "country"};
        Output<dv_check_listtype> matches(handle);
        ASSERT_EQ(wsqdnCheckPartner(handle, &check, matches.Out()), 0U) << LastError();
        ASSERT_THAT(*matches, IsListOf(1));
        EXPECT_FIELD(matches->items[0].globalid, id);
    };
    EXPECT_EQ(BlocksLeftBy(roundTrip), 0);
}

}  // namespace
