#include "web/Samples.h"

namespace {

/// A store move in which every field has a value of its own.
struct SampleMove {
    const WireTexts<dv_serialnumber_type> serialTexts = {
        {offsetof(dv_serialnumber_type, serialnumber), "serialnumber"}};
    dv_serialnumber_type serials[2] = {serialTexts.Filled({.size = 8}), {8, "second"}};

    const WireTexts<dv_moveitems_type> itemTexts = {
        {offsetof(dv_moveitems_type, productnumber),
         "productnumber productnumber2 productname productname2 barcode unit tecdoc_id make"},
        {offsetof(dv_moveitems_type, comment), "comment"},
    };
    dv_moveitems_type items[1] = {itemTexts.Filled({
        .size = 167,
        .serialnumbers = ListOf<dv_serialnumber_listtype>(serials),
        .product_global_id = 11,
        .product_external_id = 12,
        .hazardous_material_content = 13.5,
        .hazardous_material_content_limit = 14.5,
        .expenseunit = 15.5,
        .weight = 16.5,
        .supplierdatasource = DV_SUPPLIER_MAIN,
        .externalid = -17,
        .parentexternalid = -18,
        .datadatetime = 19,
        .quantity = -20.5,
        .netprize = 21.5,
        .averagenetprize = 22.5,
        .stock = 23.5,
        .inventoryvalue = 24.5,
        .warehouse_external_id = 25,
    })};

    const WireTexts<dv_storemove_type> texts = {
        {offsetof(dv_storemove_type, currencycode), "currencycode"},
        {offsetof(dv_storemove_type, warehouse), "warehouse"},
        {offsetof(dv_storemove_type, certificatenumber), "certificatenumber"},
    };
    dv_storemove_type move = texts.Filled({
        .size = 68,
        .moveitems = ListOf<dv_moveitems_listtype>(items),
        .movetype = DV_MOVE_RETURN_GOODS,
        .externalid = -1,
        .parentexternalid = -2,
        .datadatetime = 3,
        .workbook = 4,
        .warehouse_external_id = 5,
        .blocked = 1,
    });
    dv_partner_datatype partner = NamedPartner("supplier");
};

class StoreMovesOnStandIn : public StandInHandler, protected SampleMove {};

class StoreMoves : public ScriptedHandler, protected SampleMove {
protected:
    std::uint32_t Store() { return wsqdnPutStoreMove(handle, &move, &partner, stored.Out()); }

    Output<dv_storemove_resulttype> stored{handle};
};

TEST_F(StoreMoves, EveryFieldGoesOutUnderItsWireName) {
    const std::string head = R"(<storemove movetype="RETURN_GOODS" externalid="-1" parentexternalid="-2"
        datadatetime="1970-01-01T00:00:03Z" workbook="4" warehouse_external_id="5" blocked="true")";
    const std::string item = R"(<item product_global_id="11" product_external_id="12"
        hazardous_material_content="13.5" hazardous_material_content_limit="14.5" expenseunit="15.5"
        weight="16.5" supplierdatasource="MAIN" externalid="-17" parentexternalid="-18"
        datadatetime="1970-01-01T00:00:19Z" quantity="-20.5" netprize="21.5" averagenetprize="22.5" stock="23.5"
        inventoryvalue="24.5" warehouse_external_id="25")";
    partner.birthday = Text("1980");
    for (int flag = 0; flag < kProductFlagCount; ++flag) {
        RaiseProductFlag(items[0], flag, 2);
        ASSERT_EQ(Store(), 0U) << LastError();
        ExpectSent(head + texts.Xml() + "><moveitems>" + item + itemTexts.Xml() + ProductFlagsXml(flag) +
                   "><serialnumbers><item" + serialTexts.Xml() +
                   "/><item serialnumber='second'/></serialnumbers></item></moveitems></storemove>");
    }
    ExpectSent("<partner birthday='1980'" + NamedPartnerXml("supplier") + "/>");
}

TEST_F(StoreMoves, EmptyListsAreSentButEmptyOptionalFieldsAreNot) {
    const std::string zeros = R"( externalid="0" parentexternalid="0" datadatetime="1970-01-01T00:00:00Z" )";
    items[0] = itemTexts.Blanked({.size = 167,
                                  .serialnumbers = {.size = 16},
                                  .product_external_id = -1,
                                  .weight = -1,
                                  .supplierdatasource = DV_SUPPLIER_NA});
    ASSERT_EQ(Store(), 0U) << LastError();
    ExpectSent("<item" + zeros + ProductFlagsXml(-1) + R"(supplierdatasource="NA" quantity="0" netprize="0"
        averagenetprize="0" stock="0" inventoryvalue="0"><serialnumbers/></item>)");

    move = {.size = 68, .moveitems = {16, 0, nullptr, 3}, .workbook = -1, .blocked = 2};
    ASSERT_EQ(Store(), 0U) << LastError();
    ExpectSent("<storemove" + zeros +
               R"(movetype="BACK_TO_WAREHOUSE" blocked="false"><moveitems/></storemove>)");
}

TEST_F(StoreMoves, EveryIdComesBack) {
    Answer(R"(<return errorcode="0" externalid="1" globalid="4294967298" datadatetime="1970-01-01T00:00:03Z">
        <moveitems><item globalid="4" externalid="5" datadatetime="1970-01-01T00:00:06Z"/><item xsi:nil="true"/>
        </moveitems>
        <warehouse globalid="7" externalid="8"/>
        <productlinks><item globalid="9" externalid="10"/><item xsi:nil="true"/></productlinks>
        <partner errorcode="0" globalid="11" server_datetime="1970-01-01T00:00:12Z">)" +
           kDetailIds + "</partner></return>");
    ASSERT_EQ(Store(), 0U) << LastError();
    EXPECT_FIELD(stored->size, 108);
    EXPECT_FIELD(stored->externalid, 1);
    EXPECT_FIELD(stored->globalid, 2);
    EXPECT_FIELD(stored->datadatetime, 3);
    ASSERT_THAT(stored->moveitems, IsListOf(2));
    EXPECT_THAT(stored->moveitems.items[0], SameBytes(dv_moveitem_resulttype{16, 4, 5, 6}));
    EXPECT_THAT(stored->moveitems.items[1], IsZeroButForSize());
    EXPECT_THAT(stored->warehouse, SameBytes(dv_warehouse_type{}));
    ASSERT_THAT(stored->productlinks, IsListOf(2));
    EXPECT_THAT(stored->productlinks.items[0], SameBytes(dv_productlinks_type{12, 9, 10}));
    EXPECT_THAT(stored->productlinks.items[1], SameBytes(dv_productlinks_type{}));
    EXPECT_FIELD(stored->partner.size, 48);
    EXPECT_FIELD(stored->partner.globalid, 11);
    EXPECT_FIELD(stored->partner.server_datetime, 12);
    ExpectDetailIds(stored->partner);
}

TEST_F(StoreMoves, WhatTheAnswerLeavesOutComesBackEmpty) {
    ASSERT_EQ(Store(), 0U) << LastError();
    EXPECT_THAT(*stored, SameBytes(dv_storemove_resulttype{
                             .size = 108, .moveitems = {.size = 16}, .productlinks = {.size = 16}}));
}

TEST_F(StoreMoves, TheFirstFaultIsReported) {
    auto* out = Untouched<dv_storemove_resulttype>();
    ExpectRefused(wsqdnPutStoreMove(handle, nullptr, nullptr, &out), 8, "struct dv_storemove_type");
    EXPECT_EQ(out, nullptr);
    ExpectRefused(wsqdnPutStoreMove(handle, &move, nullptr, &out), 8, "struct dv_partner_datatype");
    ExpectOrderOfErrors(
        [&] { return Store(); },
        {
            {[&] { move.size = 67; }, 3, "struct dv_storemove_type"},
            {[&] { move.moveitems = {}; }, 3, "struct dv_moveitems_listtype"},
            {[&] { items[0].size = 166; }, 3, "struct dv_moveitems_type"},
            {[&] { items[0].serialnumbers = {}; }, 3, "struct dv_serialnumber_listtype"},
            {[&] { serials[1].size = 0; }, 3, "struct dv_serialnumber_type"},
            {[&] { items[0].supplierdatasource = 11; }, 12, "SupplierDatasourceType2Soap, 11"},
            {[&] { move.movetype = 20; }, 12, "MoveType2Soap, 20"},
            {[&] { partner.size = 0; }, 3, "struct dv_partner_datatype"},
        });
}

TEST_F(StoreMovesOnStandIn, MakeARoundTripThatLeavesNoBlock) {
    const auto roundTrip = [&] {
        Output<dv_storemove_resulttype> stored(handle);
        ASSERT_EQ(wsqdnPutStoreMove(handle, &move, &partner, stored.Out()), 0U) << LastError();
        EXPECT_FIELD(stored->externalid, -1);
        ASSERT_THAT(stored->moveitems, IsListOf(1));
        EXPECT_FIELD(stored->moveitems.items[0].externalid, -17);
        ASSERT_THAT(stored->productlinks, IsListOf(1));
        EXPECT_FIELD(stored->productlinks.items[0].externalid, 12);
        EXPECT_GT(+stored->partner.globalid, 0);
    };
    EXPECT_EQ(BlocksLeftBy(roundTrip), 0);
}

}  // namespace
