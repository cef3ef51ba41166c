#include "web/qeldalvane/records/Repairs.h"

#include "web/qeldalvane/records/Enumerations.h"
#include "web/qeldalvane/records/Lists.h"

namespace {

ns1__RepairItemWorkerType* WorkerRatio2Soap(struct soap* soap, const dv_repair_workerratio_type* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__RepairItemWorkerType>(soap);
    target->worker_name = Utf8Text(source->worker_name);
    target->percentage = source->percentage;
    target->worker_external_id = source->worker_external_id;
    return target;
}

RepairItemWorkerArray* WorkerRatioList2Soap(struct soap* soap, const dv_repair_workerratiolist_type* source) {
    return ItemList2Soap<RepairItemWorkerArray>(soap, source, WorkerRatio2Soap);
}

ns1__RepairItemType* RepairItem2Soap(struct soap* soap, const dv_repair_itemtype* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__RepairItemType>(soap);
    target->itemtype = HoritType2Soap(source->itemtype);
    target->name = Utf8Text(source->name);
    target->quantity = source->quantity;
    target->unit = Utf8Text(source->unit);
    target->product_number = CStr2SoapStr(soap, source->product_number);
    target->external_id = source->external_id;
    target->billitem_external_id = Id2Soap(soap, source->billitem_external_id);
    target->workshop_name = CStr2SoapStr(soap, source->workshop_name);
    target->itemsubtype = Int2Soap(soap, HoristType2Soap(source->itemsubtype));
    target->workers = WorkerRatioList2Soap(soap, &source->workers);
    return target;
}

dv_repair_workerratio_type Soap2WorkerRatio(CallerBlocks& blocks, const ns1__RepairItemWorkerType& source) {
    return {
        .size = sizeof(dv_repair_workerratio_type),
        .worker_external_id = Low32(source.worker_external_id),
        .worker_name = SoapStr2CStr(blocks, source.worker_name),
        .percentage = source.percentage,
    };
}

dv_repair_workerratiolist_type Soap2WorkerRatioList(CallerBlocks& blocks,
                                                    const RepairItemWorkerArray* source) {
    return Soap2ItemList<dv_repair_workerratiolist_type>(blocks, source, Soap2WorkerRatio,
                                                         NilItem::kSizeOnly);
}

dv_repair_itemtype Soap2RepairItem(CallerBlocks& blocks, const ns1__RepairItemType& source) {
    return {
        .size = sizeof(dv_repair_itemtype),
        .itemtype = Soap2HoritType(source.itemtype),
        .name = SoapStr2CStr(blocks, source.name),
        .quantity = source.quantity,
        .unit = SoapStr2CStr(blocks, source.unit),
        .product_number = SoapStr2CStr(blocks, source.product_number),
        .external_id = Low32(source.external_id),
        .reserved = {},
        .billitem_external_id = Soap2Int(source.billitem_external_id),
        .workshop_name = SoapStr2CStr(blocks, source.workshop_name),
        .itemsubtype = source.itemsubtype ? Soap2HoristType(*source.itemsubtype) : std::int16_t{DV_HORIST_NA},
        .workers = Soap2WorkerRatioList(blocks, source.workers),
    };
}

dv_repair_itemlist_type Soap2RepairItemList(CallerBlocks& blocks, const RepairItemArray* source) {
    return Soap2ItemList<dv_repair_itemlist_type>(blocks, source, Soap2RepairItem, NilItem::kSizeOnly);
}

dv_repair_car_datatype Soap2RepairCar(CallerBlocks& blocks, const ns1__RepairedCarDatas& source) {
    return {
        .size = sizeof(dv_repair_car_datatype),
        .car_global_id = Soap2Int(source.car_global_id),
        .owner_global_id = Low32(source.owner_global_id),
        .contact_partner_global_id = Low32(source.contact_partner_global_id),
        .workbook = Low32(source.workbook),
        .open_datetime = source.open_datetime,
        .close_datetime = source.close_datetime,
        .odometer_reading = Soap2Int(source.odometer_reading),
        .hortitype = Soap2HortiType(source.hortitype),
        .actual_registration_number = SoapStr2CStr(blocks, source.actual_registration_number),
        .actual_chassis_number = SoapStr2CStr(blocks, source.actual_chassis_number),
        .actual_engine_id_number = SoapStr2CStr(blocks, source.actual_engine_id_number),
        .actual_owner_name = SoapStr2CStr(blocks, source.actual_owner_name),
        .actual_owner_country = SoapStr2CStr(blocks, source.actual_owner_country),
        .actual_owner_post_code = SoapStr2CStr(blocks, source.actual_owner_post_code),
        .actual_owner_settlement = SoapStr2CStr(blocks, source.actual_owner_settlement),
        .actual_owner_public_ground = SoapStr2CStr(blocks, source.actual_owner_public_ground),
        .actual_owner_street_number = SoapStr2CStr(blocks, source.actual_owner_street_number),
        .actual_owner_phone = SoapStr2CStr(blocks, source.actual_owner_phone),
        .actual_owner_email = SoapStr2CStr(blocks, source.actual_owner_email),
        .actual_contact_name = SoapStr2CStr(blocks, source.actual_contact_name),
        .actual_contact_country = SoapStr2CStr(blocks, source.actual_contact_country),
        .actual_contact_post_code = SoapStr2CStr(blocks, source.actual_contact_post_code),
        .actual_contact_settlement = SoapStr2CStr(blocks, source.actual_contact_settlement),
        .actual_contact_public_ground = SoapStr2CStr(blocks, source.actual_contact_public_ground),
        .actual_contact_street_number = SoapStr2CStr(blocks, source.actual_contact_street_number),
        .actual_contact_phone = SoapStr2CStr(blocks, source.actual_contact_phone),
        .actual_contact_email = SoapStr2CStr(blocks, source.actual_contact_email),
        .description = SoapStr2CStr(blocks, source.description),
        .actual_soapalias_name = SoapStr2CStr(blocks, source.actual_soapalias_name),
        .actual_soapalias_country = SoapStr2CStr(blocks, source.actual_soapalias_country),
        .actual_soapalias_post_code = SoapStr2CStr(blocks, source.actual_soapalias_post_code),
        .actual_soapalias_settlement = SoapStr2CStr(blocks, source.actual_soapalias_settlement),
        .actual_soapalias_public_ground = SoapStr2CStr(blocks, source.actual_soapalias_public_ground),
        .actual_soapalias_street_number = SoapStr2CStr(blocks, source.actual_soapalias_street_number),
        .actual_soapalias_phone = SoapStr2CStr(blocks, source.actual_soapalias_phone),
        .actual_soapalias_email = SoapStr2CStr(blocks, source.actual_soapalias_email),
        .owndata = Soap2Bool(source.owndata),
        .year = Soap2Int(source.year),
        .registration_date = SoapStr2CStr(blocks, source.registration_date),
        .model_name = SoapStr2CStr(blocks, source.model_name),
        .type_name = SoapStr2CStr(blocks, source.type_name),
        .company_name = SoapStr2CStr(blocks, source.company_name),
    };
}

dv_repair_history_type Soap2RepairHistory(CallerBlocks& blocks, const ns1__HistoryOfRepair& source) {
    return {
        .size = sizeof(dv_repair_history_type),
        .car = source.car_datas ? Soap2RepairCar(blocks, *source.car_datas) : dv_repair_car_datatype{},
        .items = source.items ? Soap2RepairItemList(blocks, source.items) : dv_repair_itemlist_type{},
    };
}

}  // namespace

ns1__RepairedCarDatas* RepairCar2Soap(struct soap* soap, const dv_repair_car_datatype* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__RepairedCarDatas>(soap);
    target->car_global_id = Id2Soap(soap, source->car_global_id);
    target->owner_global_id = source->owner_global_id;
    target->contact_partner_global_id = source->contact_partner_global_id;
    target->workbook = source->workbook;
    target->open_datetime = source->open_datetime;
    target->close_datetime = source->close_datetime;
    target->odometer_reading = Id2Soap(soap, source->odometer_reading);
    target->hortitype = HortiType2Soap(source->hortitype);
    target->actual_registration_number = CStr2SoapStr(soap, source->actual_registration_number);
    target->actual_chassis_number = CStr2SoapStr(soap, source->actual_chassis_number);
    target->actual_engine_id_number = CStr2SoapStr(soap, source->actual_engine_id_number);
    target->actual_owner_name = CStr2SoapStr(soap, source->actual_owner_name);
    target->actual_owner_country = CStr2SoapStr(soap, source->actual_owner_country);
    target->actual_owner_post_code = CStr2SoapStr(soap, source->actual_owner_post_code);
    target->actual_owner_settlement = CStr2SoapStr(soap, source->actual_owner_settlement);
    target->actual_owner_public_ground = CStr2SoapStr(soap, source->actual_owner_public_ground);
    target->actual_owner_street_number = CStr2SoapStr(soap, source->actual_owner_street_number);
    target->actual_owner_phone = CStr2SoapStr(soap, source->actual_owner_phone);
    target->actual_owner_email = CStr2SoapStr(soap, source->actual_owner_email);
    target->actual_contact_name = CStr2SoapStr(soap, source->actual_contact_name);
    target->actual_contact_country = CStr2SoapStr(soap, source->actual_contact_country);
    target->actual_contact_post_code = CStr2SoapStr(soap, source->actual_contact_post_code);
    target->actual_contact_settlement = CStr2SoapStr(soap, source->actual_contact_settlement);
    target->actual_contact_public_ground = CStr2SoapStr(soap, source->actual_contact_public_ground);
    target->actual_contact_street_number = CStr2SoapStr(soap, source->actual_contact_street_number);
    target->actual_contact_phone = CStr2SoapStr(soap, source->actual_contact_phone);
    target->actual_contact_email = CStr2SoapStr(soap, source->actual_contact_email);
    target->description = Utf8Text(source->description);
    target->model_name = CStr2SoapStr(soap, source->model_name);
    target->type_name = CStr2SoapStr(soap, source->type_name);
    target->company_name = CStr2SoapStr(soap, source->company_name);
    return target;
}

RepairItemArray* RepairItemList2Soap(struct soap* soap, const dv_repair_itemlist_type* source) {
    return ItemList2Soap<RepairItemArray>(soap, source, RepairItem2Soap);
}

dv_repair_history_listtype Soap2RepairHistoryList(CallerBlocks& blocks, const HistoryOfRepairArray* source) {
    return Soap2ItemList<dv_repair_history_listtype>(blocks, source, Soap2RepairHistory, NilItem::kSizeOnly);
}
