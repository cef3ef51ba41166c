/*
 * Carries a store move from the caller's records into message objects, and the service's answer
 * back into a result record. On the way out StoreMove2Soap fills the head and hands the moved
 * items to MoveItemsList2Soap, which reaches the serial numbers through MoveItems2Soap, so the
 * object tree grows from the move to its items to their numbers. Soap2StoreMoveResult goes the
 * other way and passes one `blocks` to the converters of the nested data. The helpers for single
 * fields, lists, partners and product links come from the included headers.
 */
#include "web/qeldalvane/records/StoreMoves.h"

#include "web/qeldalvane/records/Enumerations.h"
#include "web/qeldalvane/records/Lists.h"
#include "web/qeldalvane/records/Partners.h"
#include "web/qeldalvane/records/Stock.h"

namespace {

// CheckRecord stands before the first read of a field, here as in MoveItems2Soap and
// StoreMove2Soap; keep it first when fields are added.
ns1__SerialNumberType* SerialNumber2Soap(struct soap* soap, const dv_serialnumber_type* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__SerialNumberType>(soap);
    target->serialnumber = Utf8Text(source->serialnumber);
    return target;
}

SerialNumberArrayType* SerialNumberList2Soap(struct soap* soap, const dv_serialnumber_listtype* source) {
    return ItemList2Soap<SerialNumberArrayType>(soap, source, SerialNumber2Soap);
}

// Text takes one of two ways: Utf8Text works without the context, CStr2SoapStr needs it. A new
// text field must use the one whose result fits its member in the message class.
ns1__MoveItemsType* MoveItems2Soap(struct soap* soap, const dv_moveitems_type* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__MoveItemsType>(soap);
    // The list is embedded in the record, so the pointer passed on is not null even for an item
    // without serial numbers; that case shows only in the content of the list.
    target->serialnumbers = SerialNumberList2Soap(soap, &source->serialnumbers);
    target->product_global_id = Id2Soap(soap, source->product_global_id);
    target->product_external_id = Id2Soap(soap, source->product_external_id);
    target->productnumber = Utf8Text(source->productnumber);
    target->productnumber2 = Utf8Text(source->productnumber2);
    target->productname = Utf8Text(source->productname);
    target->productname2 = Utf8Text(source->productname2);
    target->barcode = CStr2SoapStr(soap, source->barcode);
    target->unit = Utf8Text(source->unit);
    target->tecdoc_id = CStr2SoapStr(soap, source->tecdoc_id);
    target->make = CStr2SoapStr(soap, source->make);
    target->hazardous_material_content = Double2Soap(soap, source->hazardous_material_content);
    target->hazardous_material_content_limit = Double2Soap(soap, source->hazardous_material_content_limit);
    target->comment = CStr2SoapStr(soap, source->comment);
    // The flags of an item are integers in the record, and a value other than 0 counts as set: 2
    // gives true.
    target->with_serial_number = Bool2Soap(soap, source->with_serial_number != 0);
    target->with_package = Bool2Soap(soap, source->with_package != 0);
    target->with_poolmanagement = Bool2Soap(soap, source->with_poolmanagement != 0);
    target->lastitems = Bool2Soap(soap, source->lastitems != 0);
    target->using_webshop = Bool2Soap(soap, source->using_webshop != 0);
    target->expenseunit = Double2Soap(soap, source->expenseunit);
    target->weight = Double2Soap(soap, source->weight);
    target->supplierdatasource = SupplierDatasourceType2Soap(source->supplierdatasource);
    // The plain assignments here go through no converter, so a 0 in the record is sent as 0 and
    // not left out.
    target->externalid = source->externalid;
    target->parentexternalid = source->parentexternalid;
    target->datadatetime = source->datadatetime;
    target->quantity = source->quantity;
    target->netprize = source->netprize;
    target->averagenetprize = source->averagenetprize;
    target->stock = source->stock;
    target->inventoryvalue = source->inventoryvalue;
    target->warehouse_external_id = Id2Soap(soap, source->warehouse_external_id);
    return target;
}

MoveItemsArrayType* MoveItemsList2Soap(struct soap* soap, const dv_moveitems_listtype* source) {
    return ItemList2Soap<MoveItemsArrayType>(soap, source, MoveItems2Soap);
}

// The result has no nested data and needs no block; the unnamed parameter is there because
// Soap2ItemList is given this function as its item converter.
dv_moveitem_resulttype Soap2MoveItemResult(CallerBlocks&, const ns1__MoveItemResponseType& source) {
    return {
        .size = sizeof(dv_moveitem_resulttype),
        .globalid = Soap2Int(source.globalid),
        .externalid = Soap2Int(source.externalid),
        .datadatetime = Soap2Time(source.datadatetime),
    };
}

}  // namespace

ns1__StoreMoveType* StoreMove2Soap(struct soap* soap, const dv_storemove_type* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__StoreMoveType>(soap);
    target->moveitems = MoveItemsList2Soap(soap, &source->moveitems);
    target->currencycode = Utf8Text(source->currencycode);
    target->movetype = MoveType2Soap(source->movetype);
    target->externalid = source->externalid;
    target->parentexternalid = source->parentexternalid;
    target->datadatetime = source->datadatetime;
    target->workbook = Id2Soap(soap, source->workbook);
    target->warehouse_external_id = Id2Soap(soap, source->warehouse_external_id);
    target->warehouse = Utf8Text(source->warehouse);
    // Unlike the flags of an item, this one is set by the value 1 alone: a record with 2 here goes
    // out as not blocked.
    target->blocked = Bool2Soap(soap, source->blocked == 1);
    target->certificatenumber = Utf8Text(source->certificatenumber);
    return target;
}

dv_storemove_resulttype Soap2StoreMoveResult(CallerBlocks& blocks,
                                             const ns1__PutStoreMoveResponseType& source) {
    // Designated initializers must keep the order in which the record declares its members. A
    // missing partner gives an empty record, and `warehouse` stays empty for every answer, so
    // callers get no warehouse from here.
    return {
        .size = sizeof(dv_storemove_resulttype),
        .moveitems = Soap2ItemList<dv_moveitem_resultlisttype>(blocks, source.moveitems, Soap2MoveItemResult,
                                                               NilItem::kSizeOnly),
        .partner = source.partner ? FillPartnerAnswer(blocks, *source.partner) : dv_partner_returntype{},
        .warehouse = {},
        .productlinks = Soap2ProductLinkList(blocks, source.productlinks),
        .externalid = Soap2Int(source.externalid),
        .globalid = Soap2Int(source.globalid),
        .datadatetime = Soap2Time(source.datadatetime),
    };
}
