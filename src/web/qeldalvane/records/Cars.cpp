/*
 * Converts car records between the application's structures and the service's types, along with
 * search and check requests and the results of searching and saving. Going out, CarData2Soap fills
 * one flat object, which it lends to the chassis and the motor converters; both may add a document
 * to the same attachments element. Coming back, Soap2CarData builds the record as a temporary and
 * copies it into a block, while its texts are blocks already held by CallerBlocks. A test on the
 * chassis data decides there whether the two technical blocks are filled.
 */
#include "web/qeldalvane/records/Cars.h"

#include "plugins/MessageLog.h"
#include "web/qeldalvane/records/Enumerations.h"
#include "web/qeldalvane/records/Lists.h"
#include "web/qeldalvane/records/Partners.h"

namespace {

/// Where the document of the chassis or of the motor lies in the `attachments` element.
struct DocumentMembers {
    // These are pointers to members: they name a field without an object, so that TechData2Soap
    // and Soap2TechData can each serve both documents. The two belong together, one for the text
    // and one for its time.
    std::string* ns1__CEDAttachType::*xml;
    std::time_t* ns1__CEDAttachType::*datetime;
};

// Chassis and motor share one attachments element, so each needs its own pair; with the same pair,
// the motor's document would overwrite the chassis's.
constexpr DocumentMembers kChassisDocument = {&ns1__CEDAttachType::dat_chassis_xml,
                                              &ns1__CEDAttachType::dat_chassis_xml_datetime};
constexpr DocumentMembers kMotorDocument = {&ns1__CEDAttachType::dat_motor_xml,
                                            &ns1__CEDAttachType::dat_motor_xml_datetime};

// Adds one document to the car if the record has a text for it; `members` selects its place in the
// attachments element.
void TechData2Soap(struct soap* soap, const dv_techdata_datatype* source, DocumentMembers members,
                   ns1__CarDataType* target) {
    CheckRecord(source);
    // Soap2TechData uses raw mode as well; the two must agree, so that a document is treated alike
    // on its way out and back.
    std::string* xml = CStr2SoapStr(soap, source->xml, TextMode::kRaw);
    // Without a text the time is not sent either, and attachments stays null unless the other
    // document needs it.
    if (!xml) {
        return;
    }
    soap_errlog_write(soap, WSQDN_OK, "Info -----------------------");
    soap_errlog_write(soap, WSQDN_OK, source->xml);
    soap_errlog_write(soap, WSQDN_OK, "----------------------------");
    // With two documents, the chassis's call makes the element and the motor's adds its own pair
    // to it; a new object each time would lose the chassis document. With a motor document alone,
    // the motor's call makes it.
    if (!target->attachments) {
        target->attachments = NewObject<ns1__CEDAttachType>(soap);
    }
    target->attachments->*members.xml = xml;
    target->attachments->*members.datetime = OptInt2Soap<std::time_t>(soap, source->xml_datetime);
}

// The chassis has no object of its own in the request: its values go straight into the car's.
void Chassis2Soap(struct soap* soap, const dv_attach_type* source, ns1__CarDataType* target) {
    target->ds_chasiss = DbSourceType2Soap(source->ds);
    CheckRecord(source);  // Only now: here, unlike in the motor's block, a bad source is reported first.
    // Model, type and company names go to ced_model_name, ced_type_name and ced_company_name,
    // without the word chassis that their neighbours have; the motor's go to members that start
    // with ced_motor_.
    target->ced_chassis_model_id = Utf8Text(source->model_id);
    target->ced_model_name = Utf8Text(source->model_name);
    target->ced_chassis_engine_code = Utf8Text(source->engine_code);
    // The type and company ids go through RawText, the other chassis texts in this group through
    // Utf8Text. In the motor's block it is the model id that is taken raw.
    target->ced_chassis_typeid = RawText(source->typeid_);
    target->ced_type_name = Utf8Text(source->type_name);
    target->ced_chassis_companyid = RawText(source->companyid);
    target->ced_company_name = Utf8Text(source->company_name);
    target->ced_chassis_output = Utf8Text(source->output);
    target->ced_chassis_capacity = Utf8Text(source->capacity);
    target->ced_chassis_years = Utf8Text(source->years);
    target->ced_chassis_catid = FuelCatType2Soap(source->catid);
    target->ced_chassis_umid = UseMode2Soap(source->umid);
    // The variant is a record within the record, checked before its first text is read. The
    // chassis texts have been converted by now, so a fault found in one of them is reported before
    // a fault in the variant.
    CheckRecord(&source->variant);
    target->chassis_variant_id = CStr2SoapStr(soap, source->variant.variant_id);
    target->chassis_tecdoc_id = CStr2SoapStr(soap, source->variant.tecdoc_id);
    target->chassis_variant_name = CStr2SoapStr(soap, source->variant.variant_name);
    target->chassis_variant_from = CStr2SoapStr(soap, source->variant.variant_from);
    target->chassis_variant_to = CStr2SoapStr(soap, source->variant.variant_to);
    TechData2Soap(soap, &source->techdata, kChassisDocument, target);
}

// Follows the same steps as Chassis2Soap, but here the texts other than the model id are held by
// pointer, so a missing one can be left out of the request.
void Motor2Soap(struct soap* soap, const dv_attach_type* source, ns1__CarDataType* target) {
    // The motor is nested by value and converted for each car, so a car without motor data still
    // needs a block that passes this check.
    CheckRecord(source);
    target->ds_motor = DbSourceType2Soap(source->ds);
    target->ced_motor_model_id = RawText(source->model_id);
    target->ced_motor_model_name = CStr2SoapStr(soap, source->model_name);
    target->ced_motor_engine_code = CStr2SoapStr(soap, source->engine_code);
    target->ced_motor_typeid = CStr2SoapStr(soap, source->typeid_);
    target->ced_motor_type_name = CStr2SoapStr(soap, source->type_name);
    target->ced_motor_companyid = CStr2SoapStr(soap, source->companyid);
    target->ced_motor_company_name = CStr2SoapStr(soap, source->company_name);
    target->ced_motor_output = CStr2SoapStr(soap, source->output);
    target->ced_motor_capacity = CStr2SoapStr(soap, source->capacity);
    target->ced_motor_years = CStr2SoapStr(soap, source->years);
    target->ced_motor_catid = FuelCatType2Soap(source->catid);
    target->ced_motor_umid = UseMode2Soap(source->umid);
    CheckRecord(&source->variant);
    target->motor_variant_id = CStr2SoapStr(soap, source->variant.variant_id);
    target->motor_tecdoc_id = CStr2SoapStr(soap, source->variant.tecdoc_id);
    target->motor_variant_name = CStr2SoapStr(soap, source->variant.variant_name);
    target->motor_variant_from = CStr2SoapStr(soap, source->variant.variant_from);
    target->motor_variant_to = CStr2SoapStr(soap, source->variant.variant_to);
    TechData2Soap(soap, &source->techdata, kMotorDocument, target);
}

// The element is made even for a car with neither partner, and then holds two null pointers.
// Unlike the chassis and the motor, the partners are pointers in the record, so null means that
// there is none.
ns1__CarPartnerDataType* CarPartners2Soap(struct soap* soap, const dv_car_datatype* source) {
    auto* target = NewObject<ns1__CarPartnerDataType>(soap);
    target->holder = source->holder ? PartnerDataFull2Soap(soap, source->holder) : nullptr;
    target->operator_ = source->operator_ ? PartnerDataFull2Soap(soap, source->operator_) : nullptr;
    return target;
}

/// Low model ids of this one data source do not count as technical data.
bool HasTechnicalData(const ns1__CarDataType& car) {
    // For this source, a model id that reads as 999,999,999 gives false and one that reads as
    // 1,000,000,000 gives true.
    constexpr std::int64_t kFirstModelId = 1'000'000'000;
    // For another data source the first test settles it, and the model id is not looked at.
    return Soap2DbSourceType(car.ds_chasiss) != DV_DS_AUTODATA ||
           LeadingNumber(car.ced_chassis_model_id) >= kFirstModelId;
}

// The nested variant and techdata are records of their own, which CheckRecord tests one by one
// when a car is sent, so each gets its size here too.
dv_attach_type NoTechnicalData() {
    auto block = SizeOnly<dv_attach_type>();
    block.variant = SizeOnly<dv_variant_datatype>();
    block.techdata = SizeOnly<dv_techdata_datatype>();
    return block;
}

dv_techdata_datatype Soap2TechData(CallerBlocks& blocks, const ns1__CEDAttachType* source,
                                   DocumentMembers members) {
    // An answer may come without the attachments element, and the member pointers below must not
    // be applied to null.
    if (!source) {
        return SizeOnly<dv_techdata_datatype>();
    }
    // The names in such a list must follow the order of the structure's declaration, and a member
    // left out of it would be zero.
    return {
        .size = sizeof(dv_techdata_datatype),
        .xml = SoapStr2CStr(blocks, source->*members.xml, TextMode::kRaw),
        .xml_datetime = Soap2Time(source->*members.datetime),
    };
}

// Reads back the members that Chassis2Soap writes, so a field added to one belongs in the other
// too. SoapStr2CStr serves both plain strings and string pointers, so the distinction made on the
// way out does not show here.
dv_attach_type Soap2Chassis(CallerBlocks& blocks, const ns1__CarDataType& source) {
    return {
        .size = sizeof(dv_attach_type),
        .ds = Soap2DbSourceType(source.ds_chasiss),
        .model_id = SoapStr2CStr(blocks, source.ced_chassis_model_id),
        .model_name = SoapStr2CStr(blocks, source.ced_model_name),
        .engine_code = SoapStr2CStr(blocks, source.ced_chassis_engine_code),
        .typeid_ = SoapStr2CStr(blocks, source.ced_chassis_typeid),
        .type_name = SoapStr2CStr(blocks, source.ced_type_name),
        .companyid = SoapStr2CStr(blocks, source.ced_chassis_companyid),
        .company_name = SoapStr2CStr(blocks, source.ced_company_name),
        .output = SoapStr2CStr(blocks, source.ced_chassis_output),
        .capacity = SoapStr2CStr(blocks, source.ced_chassis_capacity),
        .years = SoapStr2CStr(blocks, source.ced_chassis_years),
        .catid = Soap2FuelCatType(source.ced_chassis_catid),
        .umid = Soap2UseMode(source.ced_chassis_umid),
        .variant =
            {
                .size = sizeof(dv_variant_datatype),
                .variant_id = SoapStr2CStr(blocks, source.chassis_variant_id),
                .tecdoc_id = SoapStr2CStr(blocks, source.chassis_tecdoc_id),
                .variant_name = SoapStr2CStr(blocks, source.chassis_variant_name),
                .variant_from = SoapStr2CStr(blocks, source.chassis_variant_from),
                .variant_to = SoapStr2CStr(blocks, source.chassis_variant_to),
            },
        .techdata = Soap2TechData(blocks, source.attachments, kChassisDocument),
    };
}

// Takes its document from the same attachments element as Soap2Chassis, by way of the motor's pair
// of members.
dv_attach_type Soap2Motor(CallerBlocks& blocks, const ns1__CarDataType& source) {
    return {
        .size = sizeof(dv_attach_type),
        .ds = Soap2DbSourceType(source.ds_motor),
        .model_id = SoapStr2CStr(blocks, source.ced_motor_model_id),
        .model_name = SoapStr2CStr(blocks, source.ced_motor_model_name),
        .engine_code = SoapStr2CStr(blocks, source.ced_motor_engine_code),
        .typeid_ = SoapStr2CStr(blocks, source.ced_motor_typeid),
        .type_name = SoapStr2CStr(blocks, source.ced_motor_type_name),
        .companyid = SoapStr2CStr(blocks, source.ced_motor_companyid),
        .company_name = SoapStr2CStr(blocks, source.ced_motor_company_name),
        .output = SoapStr2CStr(blocks, source.ced_motor_output),
        .capacity = SoapStr2CStr(blocks, source.ced_motor_capacity),
        .years = SoapStr2CStr(blocks, source.ced_motor_years),
        .catid = Soap2FuelCatType(source.ced_motor_catid),
        .umid = Soap2UseMode(source.ced_motor_umid),
        .variant =
            {
                .size = sizeof(dv_variant_datatype),
                .variant_id = SoapStr2CStr(blocks, source.motor_variant_id),
                .tecdoc_id = SoapStr2CStr(blocks, source.motor_tecdoc_id),
                .variant_name = SoapStr2CStr(blocks, source.motor_variant_name),
                .variant_from = SoapStr2CStr(blocks, source.motor_variant_from),
                .variant_to = SoapStr2CStr(blocks, source.motor_variant_to),
            },
        .techdata = Soap2TechData(blocks, source.attachments, kMotorDocument),
    };
}

// Gives the owner as texts, an id and an address type rather than as a partner record, so the
// texts are the blocks that a hit needs.
dv_carsearch_resulttype Soap2CarSearchResult(CallerBlocks& blocks, const ns1__CarSearchDataType& source) {
    return {
        .size = sizeof(dv_carsearch_resulttype),
        .registration_number = SoapStr2CStr(blocks, source.registration_number),
        .ced_chassis_number = SoapStr2CStr(blocks, source.ced_chassis_number),
        .ced_engine_id_number = SoapStr2CStr(blocks, source.ced_engine_id_number),
        .ced_company_name = SoapStr2CStr(blocks, source.ced_company_name),
        .ced_type_name = SoapStr2CStr(blocks, source.ced_type_name),
        .ced_model_name = SoapStr2CStr(blocks, source.ced_model_name),
        .owner_name = SoapStr2CStr(blocks, source.owner_name),
        .owner_address = SoapStr2CStr(blocks, source.owner_address),
        .bar_code = SoapStr2CStr(blocks, source.bar_code),
        .global_id = Low32(source.global_id),
        .owner_global_id = Low32(source.owner_global_id),
        .owner_address_type = Soap2AddressType(source.owner_address_type),
    };
}

}  // namespace

// The order of the lines decides which fault is reported for a record that has several.
ns1__CarDataType* CarData2Soap(struct soap* soap, const dv_car_datatype* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__CarDataType>(soap);
    target->global_id = source->global_id;
    target->external_id = source->external_id;
    target->payment_type = PaymentType2Soap(source->payment_type);
    target->par_work_hourly_fee = source->par_work_hourly_fee;
    target->registration_number = Utf8Text(source->registration_number);
    target->fuel_type = FuelType2Soap(source->fuel_type);
    target->ced_chassis_number = Utf8Text(source->ced_chassis_number);
    // Its place here is part of the fault order: with a bad chassis and a bad motor, the chassis
    // is reported, and texts such as bar_code are looked at after it.
    Chassis2Soap(soap, &source->chassis, target);
    target->ced_engine_id_number = Utf8Text(source->ced_engine_id_number);
    target->bar_code = CStr2SoapStr(soap, source->bar_code);
    target->cert_of_emission_enddate = CStr2SoapStr(soap, source->cert_of_emission_enddate);
    target->mandatory_inspection_enddate = CStr2SoapStr(soap, source->mandatory_inspection_enddate);
    target->end_of_warranty = CStr2SoapStr(soap, source->end_of_warranty);
    target->vehicle_type = VehicleType2Soap(soap, source->vehicle_type);
    target->registration_certificate_number = CStr2SoapStr(soap, source->registration_certificate_number);
    target->insurance_policy_number = CStr2SoapStr(soap, source->insurance_policy_number);
    // Seats, year and weights are not ids, yet they take the same helper; Soap2CarData reads them
    // back with Soap2Int and Soap2Short.
    target->number_of_seat = Id2Soap(soap, source->number_of_seat);
    target->identifier = CStr2SoapStr(soap, source->identifier);
    target->rept_id = RegistrationPlateType2Soap(soap, source->rept_id);
    target->bank_account_number = CStr2SoapStr(soap, source->bank_account_number);
    Motor2Soap(soap, &source->motor, target);
    target->ced_nationality_of_car = Utf8Text(source->ced_nationality_of_car);
    target->ced_nationality_of_car_id = source->ced_nationality_of_car_id;
    target->product_fee_type = ProductFee2Soap(source->product_fee_type);
    target->data_datetime = source->data_datetime;
    target->year = Id2Soap(soap, source->year);
    target->registration_date = CStr2SoapStr(soap, source->registration_date);
    target->carpartners = CarPartners2Soap(soap, source);
    target->commentlist = CommentList2Soap(soap, source->commentlist);
    target->statelist = StateList2Soap(soap, source->statelist);
    // The record holds a number, of which any value but 0 means yes: 2 is sent as true, just like
    // 1.
    target->air_conditioner = Bool2Soap(soap, source->air_conditioner != 0);
    target->tow_hitch = Bool2Soap(soap, source->tow_hitch != 0);
    target->periodical_inspection = CStr2SoapStr(soap, source->periodical_inspection);
    target->unladen_weight = Id2Soap(soap, source->unladen_weight);
    target->gross_vehicle_weight = Id2Soap(soap, source->gross_vehicle_weight);
    target->registration_card = CStr2SoapStr(soap, source->registration_card);
    target->date_of_registration_card = CStr2SoapStr(soap, source->date_of_registration_card);
    return target;
}

// Passes the patterns on as texts; whether at least one of them is given is not tested here.
ns1__SearchCarPatternType* CarSearchPattern2Soap(struct soap* soap, const dv_carsearch_patterntype* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__SearchCarPatternType>(soap);
    target->ced_chassis_number_pattern = CStr2SoapStr(soap, source->ced_chassis_number_pattern);
    target->ced_engine_id_number_pattern = CStr2SoapStr(soap, source->ced_engine_id_number_pattern);
    target->ced_registration_number_pattern = CStr2SoapStr(soap, source->ced_registration_number_pattern);
    target->bar_code = CStr2SoapStr(soap, source->bar_code);
    return target;
}

ns1__CheckCarType* CarCheck2Soap(struct soap* soap, const dv_carcheck_datatype* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__CheckCarType>(soap);
    target->licencenumber = CStr2SoapStr(soap, source->licencenumber);
    target->chassisnumber = CStr2SoapStr(soap, source->chassisnumber);
    target->enginenumber = CStr2SoapStr(soap, source->enginenumber);
    return target;
}

// The result is itself a block in CallerBlocks, as are its texts. They outlive the call once
// HandOver has run, and are freed together if a later step throws before that.
dv_car_datatype* Soap2CarData(CallerBlocks& blocks, const ns1__CarDataType* source) {
    // A missing car is no error here: the application gets null.
    if (!source) {
        return nullptr;
    }
    // Decided once, from the chassis, for both blocks. With a model id of 5 from the source in
    // question, the motor block comes back empty as well, even if the answer has motor data, and
    // so do both documents.
    const bool hasTechnicalData = HasTechnicalData(*source);
    // Null when the answer has no partner element; holder and operator_ are then null too.
    const ns1__CarPartnerDataType* partners = source->carpartners;
    // The record is complete before Copy asks for its block. Copying it copies the pointers, not
    // the texts behind them, which stay in the blocks made here. The member ismaindata is read
    // although CarData2Soap does not send it.
    return blocks.Copy(dv_car_datatype{
        .size = sizeof(dv_car_datatype),
        .global_id = Low32(source->global_id),
        .external_id = Low32(source->external_id),
        .payment_type = Soap2PaymentType(source->payment_type),
        .par_work_hourly_fee = source->par_work_hourly_fee,
        .registration_number = SoapStr2CStr(blocks, source->registration_number),
        .rept_id = Soap2RegistrationPlateType(source->rept_id),
        .fuel_type = Soap2FuelType(source->fuel_type),
        .ced_nationality_of_car = SoapStr2CStr(blocks, source->ced_nationality_of_car),
        .ced_nationality_of_car_id = Low32(source->ced_nationality_of_car_id),
        .product_fee_type = Soap2ProductFee(source->product_fee_type),
        .data_datetime = source->data_datetime,
        .year = Soap2Int(source->year),
        .registration_date = SoapStr2CStr(blocks, source->registration_date),
        .ced_chassis_number = SoapStr2CStr(blocks, source->ced_chassis_number),
        .ced_engine_id_number = SoapStr2CStr(blocks, source->ced_engine_id_number),
        .bar_code = SoapStr2CStr(blocks, source->bar_code),
        .cert_of_emission_enddate = SoapStr2CStr(blocks, source->cert_of_emission_enddate),
        .mandatory_inspection_enddate = SoapStr2CStr(blocks, source->mandatory_inspection_enddate),
        .end_of_warranty = SoapStr2CStr(blocks, source->end_of_warranty),
        .vehicle_type = Soap2VehicleType(source->vehicle_type),
        .registration_certificate_number = SoapStr2CStr(blocks, source->registration_certificate_number),
        .insurance_policy_number = SoapStr2CStr(blocks, source->insurance_policy_number),
        .number_of_seat = Soap2Int(source->number_of_seat),
        .identifier = SoapStr2CStr(blocks, source->identifier),
        .bank_account_number = SoapStr2CStr(blocks, source->bank_account_number),
        .ismaindata = Soap2Bool(source->ismaindata),
        .air_conditioner = Soap2Bool(source->air_conditioner),
        .tow_hitch = Soap2Bool(source->tow_hitch),
        .periodical_inspection = SoapStr2CStr(blocks, source->periodical_inspection),
        .unladen_weight = Soap2Short(source->unladen_weight),
        .gross_vehicle_weight = Soap2Short(source->gross_vehicle_weight),
        .registration_card = SoapStr2CStr(blocks, source->registration_card),
        .date_of_registration_card = SoapStr2CStr(blocks, source->date_of_registration_card),
        .chassis = hasTechnicalData ? Soap2Chassis(blocks, *source) : NoTechnicalData(),
        .motor = hasTechnicalData ? Soap2Motor(blocks, *source) : NoTechnicalData(),
        .reserved = 0,
        .holder = partners ? Soap2PartnerData(blocks, partners->holder) : nullptr,
        .operator_ = partners ? Soap2PartnerData(blocks, partners->operator_) : nullptr,
        .commentlist = Soap2CommentList(blocks, source->commentlist),
        .statelist = Soap2StateList(blocks, source->statelist),
    });
}

// Soap2CarSearchResult needs just the blocks and the item, so it can be passed without a lambda
// around it.
dv_carsearch_listtype Soap2CarSearchList(CallerBlocks& blocks, const CarSearchDataArrayType* source) {
    return Soap2ItemList<dv_carsearch_listtype>(blocks, source, Soap2CarSearchResult);
}

// The reserved fields are set to 0 by name, and the holder and the operator each get a result of
// their own from Soap2PartnerReturn, with any blocks it makes held by the same owner.
dv_car_returntype Soap2CarReturn(CallerBlocks& blocks, const ns1__CreateOrReplaceCarResponseType& source) {
    return {
        .size = sizeof(dv_car_returntype),
        .globalid = Soap2Int(source.globalid),
        .reserved1 = 0,
        .server_datetime = Soap2Time(source.server_datetime),
        .reserved2 = 0,
        .holder = Soap2PartnerReturn(blocks, source.holder),
        .operator_ = Soap2PartnerReturn(blocks, source.operator_),
    };
}
