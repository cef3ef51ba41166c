#include "support/Texts.h"
#include "web/Samples.h"

namespace {

/// A car in which every field has a value of its own.
struct SampleCar {
    // An entry gives one offset for a whole run of names, which stand for the text fields that
    // follow one another from there, so their order has to agree with the record. On the wire a
    // filled field reads "ş" plus its name, as in "şced_chassis_model_id". Declared ahead of car,
    // whose initializer uses it.
    const WireTexts<dv_car_datatype> texts = {
        {offsetof(dv_car_datatype, registration_number), "registration_number"},
        {offsetof(dv_car_datatype, ced_nationality_of_car), "ced_nationality_of_car"},
        {offsetof(dv_car_datatype, registration_date),
         "registration_date? ced_chassis_number ced_engine_id_number bar_code? cert_of_emission_enddate? "
         "mandatory_inspection_enddate? end_of_warranty?"},
        {offsetof(dv_car_datatype, registration_certificate_number),
         "registration_certificate_number? insurance_policy_number?"},
        {offsetof(dv_car_datatype, identifier), "identifier? bank_account_number?"},
        {offsetof(dv_car_datatype, periodical_inspection), "periodical_inspection?"},
        {offsetof(dv_car_datatype, registration_card), "registration_card? date_of_registration_card?"},
        {offsetof(dv_car_datatype, chassis.model_id),
         "ced_chassis_model_id ced_model_name ced_chassis_engine_code ced_chassis_typeid ced_type_name "
         "ced_chassis_companyid ced_company_name ced_chassis_output ced_chassis_capacity ced_chassis_years"},
        {offsetof(dv_car_datatype, chassis.variant.variant_id),
         "chassis_variant_id? chassis_tecdoc_id? chassis_variant_name? chassis_variant_from? "
         "chassis_variant_to?"},
        {offsetof(dv_car_datatype, motor.model_id),
         "ced_motor_model_id ced_motor_model_name? ced_motor_engine_code? ced_motor_typeid? "
         "ced_motor_type_name? ced_motor_companyid? ced_motor_company_name? ced_motor_output? "
         "ced_motor_capacity? ced_motor_years?"},
        {offsetof(dv_car_datatype, motor.variant.variant_id),
         "motor_variant_id? motor_tecdoc_id? motor_variant_name? motor_variant_from? motor_variant_to?"},
    };
    dv_partner_datatype holder = NamedPartner("holder");
    dv_partner_datatype driver = NamedPartner("driver");
    dv_comment_datatype comments[1] = {{24, nullptr, 31, 32, Text("comment"), nullptr}};
    dv_state_datatype states[1] = {{12, 41, Text("state")}};
    // Each size has to be the exact byte size of its record: 332 in place of 333 is refused with
    // code 3. Members not named here, such as air_conditioner, start as zero.
    dv_car_datatype car = texts.Filled({
        .size = 333,
        .global_id = 1,
        .external_id = -2,
        .payment_type = DV_PAY_INTERNET,
        .par_work_hourly_fee = -3.5,
        .rept_id = DV_REPT_OTHER,
        .fuel_type = DV_FT_PETROL_AND_GAS,
        .ced_nationality_of_car_id = 4,
        .product_fee_type = DV_PFT_NA,
        .data_datetime = 5,
        .year = 2006,
        .vehicle_type = DV_VT_T5,
        .number_of_seat = 7,
        .unladen_weight = 800,
        .gross_vehicle_weight = 900,
        .chassis = {.size = 86,
                    .ds = DV_DS_DAT,
                    .catid = DV_CATEGORYTYPE_DIESEL,
                    .umid = DV_UM_NA,
                    .variant = {.size = 24},
                    .techdata = {12, Text("<şasiu"), 11}},
        .motor = {.size = 86,
                  .ds = DV_DS_VIVID_AXLE,
                  .catid = DV_CATEGORYTYPE_NA,
                  .umid = DV_UM_CAR,
                  .variant = {.size = 24},
                  .techdata = {12, Text("<maşină"), 12}},
        .holder = &holder,
        .operator_ = &driver,
        .commentlist = ListOf<dv_comment_listtype>(comments),
        .statelist = ListOf<dv_state_listtype>(states),
    });

    /// The car with UTF-8 in the three ids that go out unconverted, but come back converted.
    dv_car_datatype Outgoing() const {
        // A shallow copy, so the partners and lists are still shared with car. Flags set on car
        // later do not reach it, hence callers take a new one for each call.
        dv_car_datatype outgoing = car;
        outgoing.chassis.typeid_ = Text("şced_chassis_typeid");
        outgoing.chassis.companyid = Text("şced_chassis_companyid");
        outgoing.motor.model_id = Text("şced_motor_model_id");
        return outgoing;
    }

    // Takes the record by value, as it overwrites the copy's pointers. What lies behind a pointer
    // is compared first, and the flat rest in one go at the end.
    void ExpectSameCar(dv_car_datatype got) const {
        // The technical data is compared with the UTF-8 literal itself, because it passes in both
        // directions without conversion.
        EXPECT_FIELD(got.chassis.techdata.xml, "<şasiu");
        EXPECT_FIELD(got.motor.techdata.xml, "<maşină");
        ASSERT_TRUE(got.holder && got.operator_);
        EXPECT_FIELD(got.holder->name, "holder");
        EXPECT_FIELD(got.operator_->name, "driver");
        ASSERT_THAT(got.commentlist, IsListOf(1));
        EXPECT_FIELD(got.commentlist.items[0].comment, "comment");
        ASSERT_THAT(got.statelist, IsListOf(1));
        EXPECT_FIELD(got.statelist.items[0].name, "state");

        // The library's pointers differ from the sample's even when the contents agree. Once
        // replaced by the sample's own, they no longer disturb the final comparison.
        got.chassis.techdata.xml = car.chassis.techdata.xml;
        got.motor.techdata.xml = car.motor.techdata.xml;
        got.holder = car.holder;
        got.operator_ = car.operator_;
        got.commentlist = car.commentlist;
        got.statelist = car.statelist;
        texts.ExpectSame(got, car);
    }
};

// The numbers of SampleCar::car as attributes, with a space at either end so that a tag name can
// precede them and more attributes follow. Times are seconds since 1970, so 5 reads
// 1970-01-01T00:00:05Z.
const std::string kNumbers = R"( global_id="1" external_id="-2" payment_type="PAY_INTERNET"
    par_work_hourly_fee="-3.5" rept_id="REPT_OTHER" fuel_type="FT_PETROL_AND_GAS" ced_nationality_of_car_id="4"
    product_fee_type="PFT_NA" data_datetime="1970-01-01T00:00:05Z" year="2006" vehicle_type="VT_T5"
    number_of_seat="7" unladen_weight="800" gross_vehicle_weight="900" ds_chasiss="DS_DAT"
    ced_chassis_catid="CATEGORYTYPE_DIESEL" ced_chassis_umid="UM_NA" ds_motor="DS_VIVID_AXLE"
    ced_motor_catid="CATEGORYTYPE_NA" ced_motor_umid="UM_CAR" )";
// Zero is still sent for ids, the fee, the date and enumerations such as the payment type, where
// it reads PAY_IN_CASH. Year, seats, weights and plate type are missing, because zero leaves them
// out.
const std::string kZeroNumbers = R"( global_id="0" external_id="0" payment_type="PAY_IN_CASH"
    par_work_hourly_fee="0" fuel_type="FT_PETROL" ced_nationality_of_car_id="0"
    product_fee_type="PFT_AVERAGE_PRICE" data_datetime="1970-01-01T00:00:00Z" ds_chasiss="DS_VIVID"
    ced_chassis_catid="CATEGORYTYPE_PETROL" ced_chassis_umid="UM_TRUCK" ds_motor="DS_AUTODATA"
    ced_motor_catid="CATEGORYTYPE_PETROL" ced_motor_umid="UM_TRUCK" )";
const std::string kDocumentsAndLists = R"(
    <attachments dat_chassis_xml="&lt;şasiu" dat_chassis_xml_datetime="1970-01-01T00:00:11Z"
        dat_motor_xml="&lt;maşină" dat_motor_xml_datetime="1970-01-01T00:00:12Z"/>
    <statelist><item name="state" origtimestamp="1970-01-01T00:00:41Z"/></statelist>
    <commentlist><item rgbcode="31" origtimestamp="1970-01-01T00:00:32Z" comment="comment"/></commentlist>)";

// What chassis and motor look like once a call has dropped their data: the three sizes are filled
// in, all else is zero.
constexpr dv_attach_type kNoTechnicalData = {.size = 86, .variant = {.size = 24}, .techdata = {.size = 12}};

/// The car that goes with kZeroNumbers.
dv_car_datatype ZeroCar() {
    dv_car_datatype car = {.size = 333, .chassis = kNoTechnicalData, .motor = kNoTechnicalData};
    // A source other than 0 is needed here. With source 0, a blank model id in an answer makes the
    // call clear chassis and motor, and the test of empty answers would no longer see how their
    // fields are read.
    car.chassis.ds = DV_DS_VIVID;
    return car;
}

class CarsOnStandIn : public StandInHandler, protected SampleCar {};

// Until a test sets an answer, the server repeats the bare successful return from sign-on. Several
// tests rely on that for the case of an answer without content.
class Cars : public ScriptedHandler, protected SampleCar {
protected:
    std::uint32_t Store(const dv_car_datatype& record) {
        return wsqdnCreateOrReplaceCar(handle, &record, stored.Out());
    }

    // The attributes go straight into the open car_data tag, so they have to begin with a space,
    // as kNumbers does. The lists text first closes the partner's own start tag.
    void AnswerWithWholeCar(const std::string& attributes) {
        const std::string lists = "><addressdatas/><contactslist/>";
        Answer(R"(<return errorcode="0"><car_data)" + attributes + "><carpartners><holder" +
               NamedPartnerXml("holder") + lists + "</holder><operator" + NamedPartnerXml("driver") + lists +
               "</operator></carpartners>" + kDocumentsAndLists + "</car_data></return>");
    }

    // Both can take handle here because the NewHandler base has already created it in its
    // constructor. They are also destroyed before that base destroys the handler.
    Output<dv_car_returntype> stored{handle};
    Output<dv_car_datatype> got{handle};
};

TEST_F(Cars, EveryFieldGoesOutUnderItsWireName) {
    // The expected element has no ismaindata and is compared whole, so this shows that the field
    // stays out of the request even when set.
    car.ismaindata = 1;
    holder.birthday = Text("1980");
    driver.birthday = Text("1990");
    for (const int flag : {0, 1}) {
        // The 2 shows that a flag need not be exactly 1 to be sent as true.
        car.air_conditioner = flag == 0 ? 2 : 0;
        car.tow_hitch = flag == 1 ? 2 : 0;
        ASSERT_EQ(Store(Outgoing()), 0U) << LastError();
        ExpectSent("<cardatas" + kNumbers + texts.Xml() + FlagsXml({"air_conditioner", "tow_hitch"}, flag) +
                   "><carpartners><holder birthday='1980'" + NamedPartnerXml("holder") +
                   "/><operator birthday='1990'" + NamedPartnerXml("driver") + "/></carpartners>" +
                   kDocumentsAndLists + "</cardatas>");
    }
}

TEST_F(Cars, EveryFieldComesBack) {
    for (const int flag : {0, 1, 2}) {
        AnswerWithWholeCar(kNumbers + texts.Xml() +
                           FlagsXml({"air_conditioner", "tow_hitch", "ismaindata"}, flag));
        // The id is unsigned in C but signed on the wire: 0xFFFFFFFF has to arrive as -1, which
        // the test's last line checks.
        ASSERT_EQ(wsqdnGetCar(handle, 0xFFFFFFFF, got.Out()), 0U) << LastError();
        car.air_conditioner = flag == 0;
        car.tow_hitch = flag == 1;
        car.ismaindata = flag == 2;
        ExpectSameCar(*got);
    }
    ExpectSent("<global_id>-1</global_id>");
}

TEST_F(Cars, WhatIsEmptyOrBelowOneIsNotSent) {
    car = texts.Blanked(ZeroCar());
    // A vehicle type has to be given, since DV_VT_NONE is refused instead of being left out.
    car.vehicle_type = DV_VT_C1;
    car.year = car.unladen_weight = -1;
    car.chassis.techdata = {12, Text(""), 11};
    // Null items leave the list out, whatever its other members say. With items present, a size of
    // 0 is refused with code 3, as TheFirstFaultIsReported shows.
    car.commentlist = {0, 0, nullptr, 3};
    ASSERT_EQ(Store(car), 0U) << LastError();
    ExpectSent("<cardatas" + kZeroNumbers +
               R"(vehicle_type="VT_C1" air_conditioner="false" tow_hitch="false"><carpartners/></cardatas>)");
    EXPECT_THAT(*stored, IsZeroButForSize());

    car.motor.techdata = {12, Text("motor"), 0};
    ASSERT_EQ(Store(car), 0U) << LastError();
    ExpectSent(R"(<attachments dat_motor_xml="motor"/>)");
    // Document times follow another rule than year or weight: 0 leaves the time out, but -1 is
    // sent as one second before 1970.
    car.motor.techdata.xml_datetime = -1;
    ASSERT_EQ(Store(car), 0U) << LastError();
    ExpectSent(R"(<attachments dat_motor_xml="motor" dat_motor_xml_datetime="1969-12-31T23:59:59Z"/>)");
}

TEST_F(Cars, WhatTheAnswerLeavesOutComesBackEmpty) {
    // A successful answer without car_data is no error. The call returns 0 and a null record, so a
    // caller has to test the pointer too.
    ASSERT_EQ(wsqdnGetCar(handle, 7, got.Out()), 0U);
    EXPECT_EQ(got.Get(), nullptr);

    car = texts.Blanked(ZeroCar());
    car.commentlist.size = car.statelist.size = 16;
    for (const char* partners :
         {R"(<carpartners xsi:nil="true"/>)", R"(<carpartners><holder xsi:nil="true"/></carpartners>)"}) {
        Answer(R"(<return errorcode="0"><car_data)" + kZeroNumbers + texts.BlankXml() + ">" + partners +
               "</car_data></return>");
        ASSERT_EQ(wsqdnGetCar(handle, 7, got.Out()), 0U) << LastError();
        texts.ExpectSame(*got, car);
    }
}

TEST_F(Cars, WeightsComeBackCutTo16Bits) {
    // The weights keep their low 16 bits, read as signed, without an error: 65541 is 65536 + 5 and
    // gives 5, while 40000 exceeds 32767 and gives -25536.
    AnswerWithWholeCar(Replaced(Replaced(kNumbers, "800", "65541"), "900", "40000") + texts.Xml());
    ASSERT_EQ(wsqdnGetCar(handle, 7, got.Out()), 0U) << LastError();
    EXPECT_FIELD(got->unladen_weight, 5);
    EXPECT_FIELD(got->gross_vehicle_weight, 40000 - 65536);
}

TEST_F(Cars, ComeBackWithoutTechnicalDataForASmallModelIdOfTheFirstSource) {
    // The number at the start of the chassis model id decides, and 1000000000 is the least that
    // keeps the data. Leading blanks and a plus sign are skipped and the number ends at the first
    // other character, so "12.3456789012" counts as 12. Large values must not wrap: 4294967301 is
    // 2^32 + 5 and would look like 5 if cut to 32 bits.
    const struct {
        const char* modelId;
        bool kept;
    } cases[] = {
        {"999999999", false},
        {"1000000000", true},
        {"", false},
        {"x1000000000", false},
        {"12.3456789012", false},
        {" +1000000000x", true},
        {"-1000000000", false},
        {"00000000000000000000007", false},
        {"2147483648", true},
        {"4294967301", true},
        {"-4294967295", false},
        {"18446744073709551621", true},
        {"-18446744073709551621", false},
    };
    for (const auto& [modelId, kept] : cases) {
        SCOPED_TRACE(modelId);
        // Of the two sources just the chassis's is changed. The motor keeps DS_VIVID_AXLE, so its
        // clearing below follows from the chassis alone.
        AnswerWithWholeCar(Replaced(kNumbers, "DS_DAT", "DS_AUTODATA") +
                           Replaced(texts.Xml(), "şced_chassis_model_id", modelId));
        ASSERT_EQ(wsqdnGetCar(handle, 7, got.Out()), 0U) << LastError();
        if (kept) {
            EXPECT_FIELD(got->chassis.model_id, modelId);
            EXPECT_FIELD(got->motor.ds, 8);
        } else {
            EXPECT_THAT(got->chassis, SameBytes(kNoTechnicalData));
            EXPECT_THAT(got->motor, SameBytes(kNoTechnicalData));
        }
        EXPECT_FIELD(got->ced_chassis_number, car.ced_chassis_number);
        EXPECT_THAT(got->statelist, IsListOf(1));
    }
}

TEST_F(Cars, TheFirstFaultIsReported) {
    ExpectRefused(wsqdnCreateOrReplaceCar(handle, nullptr, stored.Out()), 8, "struct dv_car_datatype");
    // The list stands in the order in which the library checks. ExpectOrderOfErrors spoils from
    // the last entry to the first and leaves the damage in place, so the first call has just the
    // state size wrong, while the last has all 22 faults and must name the car's size. Chassis and
    // motor differ: chassis.ds is checked ahead of chassis.size, but motor.size ahead of motor.ds.
    ExpectOrderOfErrors([&] { return Store(car); },
                        {
                            {[&] { car.size = 332; }, 3, "struct dv_car_datatype"},
                            {[&] { car.payment_type = 5; }, 12, "PaymentType2Soap, 5"},
                            {[&] { car.fuel_type = 8; }, 12, "FuelType2Soap, 8"},
                            {[&] { car.chassis.ds = 10; }, 12, "DbSourceType2Soap, 10"},
                            {[&] { car.chassis.size = 0; }, 3, "struct dv_attach_type"},
                            {[&] { car.chassis.catid = 3; }, 12, "FuelCatType2Soap, 3"},
                            {[&] { car.chassis.umid = 3; }, 12, "UseMode2Soap, 3"},
                            {[&] { car.chassis.variant.size = 0; }, 3, "struct dv_variant_datatype"},
                            {[&] { car.chassis.techdata.size = 0; }, 3, "struct dv_techdata_datatype"},
                            {[&] { car.vehicle_type = DV_VT_NONE; }, 12, "VehicleType2Soap, 0"},
                            {[&] { car.rept_id = 10; }, 12, "RegistrationPlateType2Soap, 10"},
                            {[&] { car.motor.size = 0; }, 3, "struct dv_attach_type"},
                            {[&] { car.motor.ds = -1; }, 12, "DbSourceType2Soap, -1"},
                            {[&] { car.motor.catid = -1; }, 12, "FuelCatType2Soap, -1"},
                            {[&] { car.motor.umid = -1; }, 12, "UseMode2Soap, -1"},
                            {[&] { car.motor.variant.size = 0; }, 3, "struct dv_variant_datatype"},
                            {[&] { car.motor.techdata.size = 0; }, 3, "struct dv_techdata_datatype"},
                            {[&] { car.product_fee_type = 8; }, 12, "ProductFee2Soap, 8"},
                            {[&] { holder.size = 0; }, 3, "struct dv_partner_datatype"},
                            {[&] { driver.client_type = 15; }, 12, "ClientType2Soap, 15"},
                            {[&] { car.commentlist.size = 0; }, 3, "struct dv_comment_listtype"},
                            {[&] { car.statelist.byteSize = 0; }, 3, "struct dv_state_datatype"},
                        });
}

// A new handler has no URL, so each call ends with 2900. A null record would otherwise give code
// 8, which shows that the URL is checked first. The null outputs show that *out is cleared even on
// failure.
TEST_F(NewHandler, ClearsTheOutputOfACarCallAndWantsAUrlBeforeItTestsTheRecord) {
    EXPECT_EQ(OutputAfter(2900, wsqdnGetCar, 1), nullptr);
    EXPECT_EQ(OutputAfter(2900, wsqdnCreateOrReplaceCar, nullptr), nullptr);
    EXPECT_EQ(OutputAfter(2900, wsqdnSearchCar, nullptr), nullptr);
    EXPECT_EQ(OutputAfter(2900, wsqdnCheckCar, nullptr), nullptr);
}

TEST_F(Cars, StoringGivesTheNewIds) {
    Answer(R"(<return errorcode="0" globalid="4294967301" server_datetime="1970-01-01T00:00:06Z">
        <holder global_id="7">)" +
           kDetailIds + R"(</holder><operator global_id="8"/></return>)");
    ASSERT_EQ(Store(car), 0U) << LastError();
    // The expected record borrows the two returned pointers, so that the byte comparison can cover
    // the other fields. The globalid 4294967301 is 2^32 + 5 and is cut to 5.
    EXPECT_THAT(*stored, SameBytes(dv_car_returntype{28, 5, 0, 6, 0, stored->holder, stored->operator_}));
    ASSERT_TRUE(stored->holder && stored->operator_);
    EXPECT_FIELD(stored->holder->globalid, 7);
    ExpectDetailIds(*stored->holder);
    EXPECT_THAT(*stored->operator_,
                SameBytes(dv_partner_returntype{48, 8, 0, 0, {.size = 16}, {.size = 16}}));
}

TEST_F(Cars, AreSearchedByPattern) {
    const WireTexts<dv_carsearch_patterntype> patternTexts = {
        {offsetof(dv_carsearch_patterntype, ced_chassis_number_pattern),
         "ced_chassis_number_pattern ced_engine_id_number_pattern ced_registration_number_pattern bar_code"}};
    dv_carsearch_patterntype pattern = patternTexts.Filled({.size = 16});
    Output<dv_carsearch_listtype> found(handle);
    ExpectRefused(wsqdnSearchCar(handle, nullptr, found.Out()), 8, "struct dv_carsearch_patterntype");
    ExpectRefused(wsqdnSearchCar(handle, &pattern, found.Out()), 3, "struct dv_carsearch_patterntype");
    pattern.size = 20;
    ASSERT_EQ(wsqdnSearchCar(handle, &pattern, found.Out()), 0U) << LastError();
    ExpectSent("<search_car_pattern" + patternTexts.Xml() + "/>");
    // An answer without rows gives an empty list here, not a null pointer as with wsqdnGetCar and
    // wsqdnCheckCar.
    EXPECT_THAT(*found, IsListOf(0));

    const WireTexts<dv_carsearch_resulttype> rowTexts = {
        {offsetof(dv_carsearch_resulttype, registration_number),
         "registration_number ced_chassis_number ced_engine_id_number ced_company_name ced_type_name "
         "ced_model_name owner_name owner_address bar_code?"}};
    const std::string item =
        R"(<item global_id="1" owner_global_id="2" owner_address_type="AT_SEAT_ADDRESS")";
    Answer(R"(<return errorcode="0"><partnersdatas>)" + item + rowTexts.Xml() + "/>" + item +
           rowTexts.BlankXml() + "/>" + kNilItem + "</partnersdatas></return>");
    ASSERT_EQ(wsqdnSearchCar(handle, &pattern, found.Out()), 0U) << LastError();
    ASSERT_THAT(*found, IsListOf(3));
    const dv_carsearch_resulttype row = {
        .size = 52, .global_id = 1, .owner_global_id = 2, .owner_address_type = 5};
    rowTexts.ExpectSame(found->items[0], rowTexts.Filled(row));
    rowTexts.ExpectSame(found->items[1], rowTexts.Blanked(row));
    // A nil item keeps its place in the list and is counted, but its record is zero throughout,
    // even in size.
    EXPECT_THAT(found->items[2], SameBytes(dv_carsearch_resulttype{}));
}

TEST_F(Cars, AreCheckedForMatches) {
    const WireTexts<dv_carcheck_datatype> checkTexts = {
        {offsetof(dv_carcheck_datatype, licencenumber), "licencenumber chassisnumber enginenumber"}};
    dv_carcheck_datatype check = checkTexts.Filled({.size = 20});
    Output<dv_check_listtype> matches(handle);
    ExpectRefused(wsqdnCheckCar(handle, nullptr, matches.Out()), 8, "struct dv_carcheck_datatype");
    ExpectRefused(wsqdnCheckCar(handle, &check, matches.Out()), 3, "struct dv_carcheck_datatype");
    check.size = 16;
    ASSERT_EQ(wsqdnCheckCar(handle, &check, matches.Out()), 0U) << LastError();
    ExpectSent("<parameters" + checkTexts.Xml() + "/>");
    // Absent and empty differ for this call: without a globalids element the output is null, with
    // an empty one it is a list of no items.
    EXPECT_EQ(matches.Get(), nullptr);

    Answer(R"(<return errorcode="0"><globalids/></return>)");
    ASSERT_EQ(wsqdnCheckCar(handle, &check, matches.Out()), 0U) << LastError();
    ASSERT_NE(matches.Get(), nullptr);
    EXPECT_THAT(*matches, IsListOf(0));
}

TEST_F(CarsOnStandIn, MakeARoundTripThatLeavesNoBlock) {
    car.global_id = 0;
    // The outputs are locals here, not the fixture's stored and got, so that they are destroyed on
    // return and do not count as blocks left over.
    const auto roundTrip = [&] {
        const dv_car_datatype outgoing = Outgoing();
        Output<dv_car_returntype> stored(handle);
        ASSERT_EQ(wsqdnCreateOrReplaceCar(handle, &outgoing, stored.Out()), 0U) << LastError();
        // The id comes from the service. It goes into car because ExpectSameCar compares global_id
        // too, and the later calls use it.
        car.global_id = stored->globalid;

        Output<dv_car_datatype> got(handle);
        ASSERT_EQ(wsqdnGetCar(handle, car.global_id, got.Out()), 0U) << LastError();
        ExpectSameCar(*got);

        const dv_carsearch_patterntype pattern = {.size = 20, .bar_code = car.bar_code};
        Output<dv_carsearch_listtype> found(handle);
        ASSERT_EQ(wsqdnSearchCar(handle, &pattern, found.Out()), 0U) << LastError();
        ASSERT_THAT(*found, IsListOf(1));
        EXPECT_FIELD(found->items[0].owner_global_id, stored->holder->globalid);

        const dv_carcheck_datatype check = {.size = 16, .licencenumber = car.registration_number};
        Output<dv_check_listtype> matches(handle);
        ASSERT_EQ(wsqdnCheckCar(handle, &check, matches.Out()), 0U) << LastError();
        ASSERT_THAT(*matches, IsListOf(1));
        EXPECT_FIELD(matches->items[0].globalid, car.global_id);
    };
    EXPECT_EQ(BlocksLeftBy(roundTrip), 0);
}

}  // namespace
