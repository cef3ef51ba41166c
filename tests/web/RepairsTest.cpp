#include "web/Samples.h"

namespace {

/// A repair in which every field has a value of its own.
struct SampleRepair {
    const WireTexts<dv_repair_car_datatype> texts = {
        {offsetof(dv_repair_car_datatype, actual_registration_number),
         "actual_registration_number? actual_chassis_number? actual_engine_id_number? actual_owner_name? "
         "actual_owner_country? actual_owner_post_code? actual_owner_settlement? actual_owner_public_ground? "
         "actual_owner_street_number? actual_owner_phone? actual_owner_email? actual_contact_name? "
         "actual_contact_country? actual_contact_post_code? actual_contact_settlement? "
         "actual_contact_public_ground? actual_contact_street_number? actual_contact_phone? "
         "actual_contact_email? description"},
        {offsetof(dv_repair_car_datatype, model_name), "model_name? type_name? company_name?"},
    };
    dv_repair_car_datatype repair = texts.Filled({
        .size = 168,
        .car_global_id = 1,
        .owner_global_id = -2,
        .contact_partner_global_id = -3,
        .workbook = -4,
        .open_datetime = 5,
        .close_datetime = 6,
        .odometer_reading = 7,
        .hortitype = DV_HORT_CUSTOMER,
    });

    const WireTexts<dv_repair_workerratio_type> workerTexts = {
        {offsetof(dv_repair_workerratio_type, worker_name), "worker_name"}};
    dv_repair_workerratio_type workers[1] = {
        workerTexts.Filled({.size = 20, .worker_external_id = -21, .percentage = 22.5})};

    const WireTexts<dv_repair_itemtype> itemTexts = {
        {offsetof(dv_repair_itemtype, name), "name"},
        {offsetof(dv_repair_itemtype, unit), "unit product_number?"},
        {offsetof(dv_repair_itemtype, workshop_name), "workshop_name?"},
    };
    dv_repair_itemtype items[1] = {itemTexts.Filled({
        .size = 60,
        .itemtype = DV_HORIT_STORE,
        .quantity = -11.5,
        .external_id = -12,
        .billitem_external_id = 13,
        .itemsubtype = DV_HORIST_WORK_GARANTY_NORMAL,
        .workers = ListOf<dv_repair_workerratiolist_type>(workers),
    })};
    dv_repair_itemlist_type itemList = ListOf<dv_repair_itemlist_type>(items);

    void ExpectSameItems(const dv_repair_itemlist_type& got) const {
        ASSERT_THAT(got, IsListOf(1));
        dv_repair_itemtype item = got.items[0];
        ASSERT_THAT(item.workers, IsListOf(1));
        workerTexts.ExpectSame(item.workers.items[0], workers[0]);
        item.workers = items[0].workers;
        itemTexts.ExpectSame(item, items[0]);
    }
};

const std::string kNumbers = R"( car_global_id="1" owner_global_id="-2" contact_partner_global_id="-3"
    workbook="-4" open_datetime="1970-01-01T00:00:05Z" close_datetime="1970-01-01T00:00:06Z"
    odometer_reading="7" hortitype="HORT_CUSTOMER" )";
const std::string kZeroNumbers = R"( owner_global_id="0" contact_partner_global_id="0" workbook="0"
    open_datetime="1970-01-01T00:00:00Z" close_datetime="1970-01-01T00:00:00Z" hortitype="HORT_CAR" )";
const std::string kZeroItem = R"(<item itemtype="HORIT_WORK" quantity="0" external_id="0" )";

class RepairsOnStandIn : public StandInHandler, protected SampleRepair {};

class Repairs : public ScriptedHandler, protected SampleRepair {
protected:
    std::uint32_t Store() { return wsqdnCreateHistoryOfRepair(handle, &repair, &itemList); }

    /// The texts that only come back.
    const WireTexts<dv_repair_car_datatype> servicesTexts = {
        {offsetof(dv_repair_car_datatype, actual_soapalias_name),
         "actual_soapalias_name? actual_soapalias_country? actual_soapalias_post_code? "
         "actual_soapalias_settlement? actual_soapalias_public_ground? actual_soapalias_street_number? "
         "actual_soapalias_phone? actual_soapalias_email?"},
        {offsetof(dv_repair_car_datatype, registration_date), "registration_date?"},
    };
    const std::string itemXml = R"(<item itemtype="HORIT_STORE" quantity="-11.5" external_id="-12"
        billitem_external_id="13" itemsubtype="HORIST_WORK_GARANTY_NORMAL")" +
                                itemTexts.Xml() +
                                R"(><workers><item worker_external_id="-21" percentage="22.5")" +
                                workerTexts.Xml() + "/></workers></item>";
    Output<dv_repair_history_listtype> history{handle};
};

TEST_F(Repairs, EveryFieldButTheServicesOwnGoesOutUnderItsWireName) {
    repair = servicesTexts.Filled(repair);
    repair.owndata = 1;
    repair.year = 2008;
    ASSERT_EQ(Store(), 0U) << LastError();
    ExpectSent("<car_datas" + kNumbers + texts.Xml() + "/>");
    ExpectSent("<repairitems>" + itemXml + "</repairitems>");
}

TEST_F(Repairs, EveryFieldComesBack) {
    Answer(R"(<return errorcode="0"><historyofrepairs><item><car_datas owndata="true" year="2008")" +
           kNumbers + texts.Xml() + servicesTexts.Xml() + "/><items>" + itemXml +
           "</items></item></historyofrepairs></return>");
    ASSERT_EQ(wsqdnGetHistoryOfRepairs(handle, 0xFFFFFFFF, DV_HORT_CUSTOMER, history.Out()), 0U)
        << LastError();
    ExpectSent("<car_global_id>-1</car_global_id>");
    ExpectSent("<hortitype>HORT_CUSTOMER</hortitype>");

    ASSERT_THAT(*history, IsListOf(1));
    const dv_repair_history_type& got = history->items[0];
    EXPECT_FIELD(got.size, 188);
    repair.owndata = 1;
    repair.year = 2008;
    texts.ExpectSame(servicesTexts.Blanked(got.car), repair);
    servicesTexts.ExpectSame(got.car, servicesTexts.Filled(got.car));
    ExpectSameItems(got.items);
}

TEST_F(Repairs, EmptyListsAreSentButEmptyOptionalFieldsAreNot) {
    repair = texts.Blanked({.size = 168, .odometer_reading = -1});
    items[0] = {.size = 60, .workers = {.size = 16}};
    ASSERT_EQ(Store(), 0U) << LastError();
    ExpectSent("<car_datas" + kZeroNumbers + "/>");
    ExpectSent(kZeroItem + R"(itemsubtype="HORIST_NA"><workers/></item>)");

    itemList.count = 0;
    ASSERT_EQ(Store(), 0U) << LastError();
    ExpectSent("<repairitems/>");
}

TEST_F(Repairs, WhatTheAnswerLeavesOutComesBackEmpty) {
    ASSERT_EQ(wsqdnGetHistoryOfRepairs(handle, 0, DV_HORT_CAR, history.Out()), 0U) << LastError();
    ExpectSent("<car_global_id>0</car_global_id>");
    EXPECT_THAT(*history, IsListOf(0));

    const std::string car = "<car_datas" + kZeroNumbers + texts.BlankXml() + "/>";
    const std::string item = kZeroItem + itemTexts.BlankXml();
    Answer(R"(<return errorcode="0"><historyofrepairs>)" + kNilItem +
           R"(<item><car_datas xsi:nil="true"/><items xsi:nil="true"/></item><item>)" + car +
           "<items/></item><item>" + car + "<items>" + kNilItem + item + "/>" + item + "><workers>" +
           kNilItem + "</workers></item></items></item></historyofrepairs></return>");
    ASSERT_EQ(wsqdnGetHistoryOfRepairs(handle, 1, DV_HORT_CAR, history.Out()), 0U) << LastError();
    ASSERT_THAT(*history, IsListOf(4));
    EXPECT_THAT(history->items[0], IsZeroButForSize());
    EXPECT_THAT(history->items[1], IsZeroButForSize());
    texts.ExpectSame(history->items[2].car, texts.Blanked({.size = 168}));
    EXPECT_THAT(history->items[2].items, IsListOf(0));

    const dv_repair_itemlist_type& got = history->items[3].items;
    ASSERT_THAT(got, IsListOf(3));
    EXPECT_THAT(got.items[0], IsZeroButForSize());
    itemTexts.ExpectSame(got.items[1], itemTexts.Blanked({.size = 60, .workers = {.size = 16}}));
    ASSERT_THAT(got.items[2].workers, IsListOf(1));
    EXPECT_THAT(got.items[2].workers.items[0], IsZeroButForSize());
}

TEST_F(Repairs, TheFirstFaultIsReported) {
    auto* out = Untouched<dv_repair_history_listtype>();
    ExpectRefused(wsqdnGetHistoryOfRepairs(handle, 1, 2, &out), 12, "HortiType2Soap, 2");
    EXPECT_EQ(out, nullptr);

    ExpectRefused(wsqdnCreateHistoryOfRepair(handle, nullptr, nullptr), 8, "struct dv_repair_car_datatype");
    ExpectRefused(wsqdnCreateHistoryOfRepair(handle, &repair, nullptr), 8, "struct dv_repair_itemlist_type");
    ExpectOrderOfErrors([&] { return Store(); },
                        {
                            {[&] { repair.size = 169; }, 3, "struct dv_repair_car_datatype"},
                            {[&] { repair.hortitype = -1; }, 12, "HortiType2Soap, -1"},
                            {[&] { itemList = {}; }, 3, "struct dv_repair_itemlist_type"},
                            {[&] { items[0].size = 0; }, 3, "struct dv_repair_itemtype"},
                            {[&] { items[0].itemtype = 2; }, 12, "HoritType2Soap, 2"},
                            {[&] { items[0].itemsubtype = 27; }, 12, "HoristType2Soap, 27"},
                            {[&] { items[0].workers = {}; }, 3, "struct dv_repair_workerratiolist_type"},
                            {[&] { workers[0].size = 0; }, 3, "struct dv_repair_workerratio_type"},
                        });
}

TEST_F(RepairsOnStandIn, MakeARoundTripThatLeavesNoBlock) {
    EXPECT_EQ(wsqdnCreateHistoryOfRepair(handle, &repair, &itemList), StandIn::kNoPartner);
    const auto roundTrip = [&] {
        const dv_partner_datatype customer = NamedPartner("customer");
        Output<dv_partner_returntype> stored(handle);
        ASSERT_EQ(wsqdnCreateOrReplacePartner(handle, &customer, stored.Out()), 0U) << LastError();
        repair.owner_global_id = stored->globalid;
        ASSERT_EQ(wsqdnCreateHistoryOfRepair(handle, &repair, &itemList), 0U) << LastError();

        Output<dv_repair_history_listtype> history(handle);
        ASSERT_EQ(wsqdnGetHistoryOfRepairs(handle, stored->globalid, DV_HORT_CUSTOMER, history.Out()), 0U)
            << LastError();
        ASSERT_THAT(*history, IsListOf(1));
        texts.ExpectSame(history->items[0].car, repair);
        ExpectSameItems(history->items[0].items);
    };
    EXPECT_EQ(BlocksLeftBy(roundTrip), 0);
}

}  // namespace
