#include "web/Samples.h"

namespace {

dv_partner_datatype_ext BillPartner(const char* name) {
    return {.size = 167, .partner = NamedPartner(name)};
}

/// A bill in which every field has a value of its own. Its items have no `size`, which is not tested.
struct SampleBill {
    const WireTexts<dv_billitem_type> itemTexts = {
        {offsetof(dv_billitem_type, name), "name name2 item_number vtsz_szj unit"}};
    dv_billitem_type items[1] = {itemTexts.Filled({
        .billitem_external_id = 11,
        .billitem_type = DV_BIT_RUNNINGCOST,
        .vat = 12.5,
        .correction = -13.5,
        .value = 14.5,
        .net_unitprice = 15.5,
        .net_unitprice_corr = 16.5,
        .net_price = 17.5,
        .net_price_corr = 18.5,
        .vat_price = 19.5,
        .reserved = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
    })};

    const WireTexts<dv_billhead_ext_type> extensionTexts = {{offsetof(dv_billhead_ext_type, data), "data"}};
    dv_billhead_ext_type extensions[1] = {
        extensionTexts.Filled({.extensiondatatype = DV_BHET_ORDER_NUMBER, .reserved = {1, 2}})};

    const WireTexts<dv_billhead_type> texts = {
        {offsetof(dv_billhead_type, billdate),
         "billdate completition_date duedate paymentmethodname currencycode"},
        {offsetof(dv_billhead_type, caption),
         "caption comment comp_comment comp_entrepreneurial_licence_num comp_business_registration_num "
         "comp_phone comp_fax comp_email comp_web comp_name comp_country comp_postcode comp_settlement "
         "comp_publicground comp_streetnumber comp_index_number comp_tax_number comp_eutax_number cmr_name "
         "cmr_country cmr_postcode cmr_settlement cmr_publicground cmr_streetnumber cmr_index_number "
         "cmr_tax_number cmr_eutax_number"},
        {offsetof(dv_billhead_type, pyr_name),
         "pyr_name pyr_country pyr_postcode pyr_settlement pyr_publicground pyr_streetnumber "
         "pyr_index_number "
         "pyr_tax_number pyr_eutax_number"},
    };
    dv_billhead_type bill = texts.Filled({
        .size = 731,
        .company = BillPartner("company"),
        .customer = BillPartner("customer"),
        .payer = BillPartner("payer"),
        .bill_items = ListOf<dv_bill_itemlist_type>(items),
        .extension_datas = ListOf<dv_billhead_extlist_type>(extensions),
        .payment_method = DV_PM_TRANSFER,
        .bill_category = DV_BC_SHOP_WEB,
        .bill_type = DV_BT_COMMUNITY_IMPEST_STORNO,
        .billnum = 1,
        .referenced_billnum = -2,
        .billowner = -3,
        .cmr_clienttype = DV_CT_SCA,
        .pyr_clienttype = DV_CT_LTD,
        .data_datetime = 4,
    });

    dv_address_datatype addresses[1] = {{.size = 40, .external_id = 21}};
    dv_connect_datatype contacts[1] = {{.size = 29, .external_id = 22}};

    void GiveTheCustomerAnAddressAndAContact() {
        bill.customer.partner.addressdatas = ListOf<dv_address_listtype>(addresses);
        bill.customer.partner.contactslist = ListOf<dv_connect_listtype>(contacts);
    }
};

const std::string kHead = R"(<bill payment_method="PM_TRANSFER" bill_category="BC_SHOP_WEB"
    bill_type="BT_COMMUNITY_IMPEST_STORNO" billnum="1" referenced_billnum="-2" billowner="-3"
    cmr_clienttype="CT_SCA" pyr_clienttype="CT_LTD" data_datetime="1970-01-01T00:00:04Z")";
const std::string kPartners = "<company" + NamedPartnerXml("company") + "/><customer" +
                              NamedPartnerXml("customer") + "/><payer" + NamedPartnerXml("payer") + "/>";

class BillsOnStandIn : public StandInHandler, protected SampleBill {};

class Bills : public ScriptedHandler, protected SampleBill {
protected:
    std::uint32_t Store() { return wsqdnCreateBill(handle, &bill, stored.Out()); }

    Output<dv_bill_resulttype> stored{handle};
};

TEST_F(Bills, EveryFieldGoesOutUnderItsWireName) {
    ASSERT_EQ(Store(), 0U) << LastError();
    ExpectSent(kHead + texts.Xml() + ">" + kPartners + R"(<bill_items><item billitem_external_id="11"
        billitem_type="BIT_RUNNINGCOST" vat="12.5" correction="-13.5" value="14.5" net_unitprice="15.5"
        net_unitprice_corr="16.5" net_price="17.5" net_price_corr="18.5" vat_price="19.5" price="0")" +
               itemTexts.Xml() +
               R"(/></bill_items><extension_datas><item extensiondatatype="BHET_ORDER_NUMBER")" +
               extensionTexts.Xml() + "/></extension_datas></bill>");
}

TEST_F(Bills, APartnerGoesOutInTheExtendedForm) {
    const WireTexts<dv_partner_datatype_ext> partnerTexts = {
        {offsetof(dv_partner_datatype_ext, partner.bar_code),
         "bar_code tax_number eu_tax_number identity_number identity_card_number "
         "identity_card_issuer_country "
         "identity_card_issuer_authority"},
        {offsetof(dv_partner_datatype_ext, partner.identifier), "identifier corporate_number indexnum"},
        {offsetof(dv_partner_datatype_ext, entrepreneuriallicencenum),
         "entrepreneuriallicencenum businessregistrationnumber"},
    };
    bill.customer = partnerTexts.Filled(bill.customer);
    GiveTheCustomerAnAddressAndAContact();
    dv_state_datatype faultyStates[1] = {};
    bill.customer.partner.statelist = ListOf<dv_state_listtype>(faultyStates);
    bill.customer.partner.birthday = Text("1980");
    bill.customer.partner.product_fee_type = DV_PFT_SHOP_PRICE;
    ASSERT_EQ(Store(), 0U) << LastError();

    const std::string item = R"(<item action_type="NEW" global_id="0" data_datetime="1970-01-01T00:00:00Z" )";
    ExpectSent("<customer product_fee_type='PFT_SHOP_PRICE'" + NamedPartnerXml("customer") +
               partnerTexts.Xml() + "><addressdatas>" + item +
               "external_id='21' address_type='AT_HOME_ADDRESS'/></addressdatas>" + "<contactslist>" + item +
               "external_id='22' data_type='CT_PHONE' preffered='false'/>" + "</contactslist></customer>");
}

TEST_F(Bills, EmptyListsAreSentButEmptyOptionalFieldsAreNot) {
    bill = texts.Blanked(bill);
    items[0] = itemTexts.Blanked({});
    ASSERT_EQ(Store(), 0U) << LastError();
    ExpectSent(R"(<item billitem_type="BIT_WORK" vat="0" correction="0" value="0" net_unitprice="0"
        net_unitprice_corr="0" net_price="0" net_price_corr="0" vat_price="0" price="0"/>)");

    bill.bill_items.count = 0;
    bill.extension_datas.items = nullptr;
    ASSERT_EQ(Store(), 0U) << LastError();
    ExpectSent(kHead + ">" + kPartners + "<bill_items/><extension_datas/></bill>");
}

TEST_F(Bills, EveryIdComesBack) {
    Answer(R"(<return errorcode="0" global_id="4294967297" data_datetime="1970-01-01T00:00:02Z">
        <company globalid="3" changed="true" data_datetime="1970-01-01T00:00:04Z">
            <address_globalids/><contact_globalids/></company>
        <customer globalid="5" changed="false" data_datetime="1970-01-01T00:00:06Z">
            <address_globalids/><contact_globalids/></customer>
        <payer globalid="7" changed="false" data_datetime="1970-01-01T00:00:08Z">)" +
           kDetailIds + "</payer></return>");
    ASSERT_EQ(Store(), 0U) << LastError();
    const dv_globaltoid_listtype none = {.size = 16};
    const dv_bill_resulttype expected = {
        .size = 147,
        .global_id = 1,
        .data_datetime = 2,
        .company = {45, 3, 1, 4, none, none},
        .customer = {45, 5, 0, 6, none, none},
        .payer = {45, 7, 0, 8, stored->payer.address_globalids, stored->payer.contact_globalids},
    };
    EXPECT_THAT(*stored, SameBytes(expected));
    ExpectDetailIds(stored->payer);
}

TEST_F(Bills, AnAnswerWithoutAnErrorCodeIsASuccess) {
    Answer("<return/>");
    ASSERT_EQ(Store(), 0U) << LastError();
    const dv_billpartner_resulttype absent = {.size = 45};
    EXPECT_THAT(*stored, SameBytes(dv_bill_resulttype{147, 0, 0, absent, absent, absent}));

    Answer(R"(<return errorcode="15" error="refused" global_id="1"/>)");
    EXPECT_EQ(OutputAfter(15, wsqdnCreateBill, &bill), nullptr);
    EXPECT_EQ(LastError(), "refused");
}

TEST_F(Bills, TheFirstFaultIsReported) {
    ExpectRefused(wsqdnCreateBill(handle, nullptr, stored.Out()), 8, "struct dv_billhead_type");
    ExpectOrderOfErrors([&] { return Store(); },
                        {
                            {[&] { bill.size = 730; }, 3, "struct dv_billhead_type"},
                            {[&] { bill.company.size = 155; }, 3, "struct dv_partner_datatype_ext"},
                            {[&] { bill.company.partner.size = 167; }, 3, "struct dv_partner_datatype"},
                            {[&] { bill.customer.partner.partner_type = 9; }, 12, "PartnerType2Soap, 9"},
                            {[&] { bill.payer.size = 0; }, 3, "struct dv_partner_datatype_ext"},
                            {[&] { bill.bill_items = {}; }, 3, "struct dv_bill_itemlist_type"},
                            {[&] { bill.bill_items.byteSize = 105; }, 3, "struct dv_billitem_type"},
                            {[&] { items[0].billitem_type = 3; }, 12, "BillItemType2Soap, 3"},
                            {[&] { bill.extension_datas = {}; }, 3, "struct dv_billhead_extlist_type"},
                            {[&] { bill.extension_datas.byteSize = 0; }, 3, "struct dv_billhead_ext_type"},
                            {[&] { extensions[0].extensiondatatype = 21; }, 12, "HeadExtType2Soap, 21"},
                            {[&] { bill.payment_method = 2; }, 12, "PayMethodType2Soap, 2"},
                            {[&] { bill.bill_category = 11; }, 12, "BillCatType2Soap, 11"},
                            {[&] { bill.bill_type = 21; }, 12, "BillType2Soap, 21"},
                            {[&] { bill.cmr_clienttype = 15; }, 12, "ClientType2Soap, 15"},
                            {[&] { bill.pyr_clienttype = -1; }, 12, "ClientType2Soap, -1"},
                        });
}

TEST_F(BillsOnStandIn, MakeARoundTripThatLeavesNoBlock) {
    GiveTheCustomerAnAddressAndAContact();
    const auto roundTrip = [&] {
        Output<dv_bill_resulttype> stored(handle);
        ASSERT_EQ(wsqdnCreateBill(handle, &bill, stored.Out()), 0U) << LastError();
        EXPECT_GT(+stored->global_id, 0);
        ASSERT_THAT(stored->customer.contact_globalids, IsListOf(1));
        EXPECT_FIELD(stored->customer.contact_globalids.items[0].external_id, 22);

        Output<dv_partner_datatype> payer(handle);
        ASSERT_EQ(wsqdnGetPartner(handle, stored->payer.globalid, payer.Out()), 0U) << LastError();
        EXPECT_FIELD(payer->name, "payer");
    };
    EXPECT_EQ(BlocksLeftBy(roundTrip), 0);
}

}  // namespace
