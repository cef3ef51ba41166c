/*
 * Builds the request object for a bill and reads the service's answer to it. BillHead2Soap
 * converts the three partners first, then the item and extension lists, then the flat fields, and
 * the first step that throws ends the whole conversion. Target objects are made on the soap
 * context and are not deleted here. Soap2BillResult goes the other way and gives a record by
 * value, whose id lists belong to CallerBlocks until the call hands them over.
 */
#include "web/qeldalvane/records/Bills.h"

#include "web/qeldalvane/records/Enumerations.h"
#include "web/qeldalvane/records/Lists.h"
#include "web/qeldalvane/records/Partners.h"

namespace {

// PartnerDataExt2Soap makes the object from the nested partner. The three members set afterwards
// must come second, so that they win over whatever it put there.
ns1__PartnerDataExtendedType* BillPartner2Soap(struct soap* soap, const dv_partner_datatype_ext* source) {
    CheckRecord(source);
    auto* target = PartnerDataExt2Soap(soap, &source->partner);
    // The names differ: indexnum is filled from the nested partner's bank_account_number, while
    // the next two values come from the outer record.
    target->indexnum = CStr2SoapStr(soap, source->partner.bank_account_number);
    target->entrepreneuriallicencenum = CStr2SoapStr(soap, source->entrepreneuriallicencenum);
    target->businessregistrationnumber = CStr2SoapStr(soap, source->businessregistrationnumber);
    return target;
}

// The size fields of a bill's items and extensions are not tested: callers may leave them unset.

ns1__BillItemType* BillItem2Soap(struct soap* soap, const dv_billitem_type* source) {
    // There is no CheckRecord here or in BillHeadExt2Soap; adding one would turn away callers that
    // leave the size unset.
    auto* target = NewObject<ns1__BillItemType>(soap);
    target->billitem_external_id = Id2Soap(soap, source->billitem_external_id);
    target->billitem_type = BillItemType2Soap(source->billitem_type);
    target->vat = source->vat;
    target->name = Utf8Text(source->name);
    target->name2 = Utf8Text(source->name2);
    target->item_number = CStr2SoapStr(soap, source->item_number);
    target->vtsz_szj = CStr2SoapStr(soap, source->vtsz_szj);
    target->unit = Utf8Text(source->unit);
    // The amounts from here on are copied as given: net_price is not worked out from
    // net_unitprice, nor vat_price from vat.
    target->correction = source->correction;
    target->value = source->value;
    target->net_unitprice = source->net_unitprice;
    target->net_unitprice_corr = source->net_unitprice_corr;
    target->net_price = source->net_price;
    target->net_price_corr = source->net_price_corr;
    target->vat_price = source->vat_price;
    return target;
}

ns1__BillHeadExtensionDataType* BillHeadExt2Soap(struct soap* soap, const dv_billhead_ext_type* source) {
    auto* target = NewObject<ns1__BillHeadExtensionDataType>(soap);
    target->extensiondatatype = HeadExtType2Soap(source->extensiondatatype);
    target->data = Utf8Text(source->data);
    return target;
}

BillItemArrayType* BillItemList2Soap(struct soap* soap, const dv_bill_itemlist_type* source) {
    // The list helper takes the item converter as an argument, so a change to how one item is sent
    // belongs in BillItem2Soap.
    return ItemList2Soap<BillItemArrayType>(soap, source, BillItem2Soap);
}

BillHeadExtensionDataArrayType* BillHeadExtList2Soap(struct soap* soap,
                                                     const dv_billhead_extlist_type* source) {
    return ItemList2Soap<BillHeadExtensionDataArrayType>(soap, source, BillHeadExt2Soap);
}

dv_billpartner_resulttype Soap2BillPartnerResult(CallerBlocks& blocks,
                                                 const ns1__BillPartnerResponseType* source) {
    // An answer may lack a partner. The application then still gets a record with its size set.
    if (!source) {
        return SizeOnly<dv_billpartner_resulttype>();
    }
    return {
        .size = sizeof(dv_billpartner_resulttype),
        .globalid = Low32(source->globalid),
        .changed = source->changed,
        .data_datetime = source->data_datetime,
        .address_globalids = Soap2GlobalToIdList(blocks, source->address_globalids),
        .contact_globalids = Soap2GlobalToIdList(blocks, source->contact_globalids),
    };
}

}  // namespace

ns1__BillDataType* BillHead2Soap(struct soap* soap, const dv_billhead_type* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__BillDataType>(soap);
    // The partners are nested by value, so none can be left out: even a payer that the bill does
    // not need must pass CheckRecord. With faults in both company and payer, the company's is
    // reported, since it is converted first.
    target->company = BillPartner2Soap(soap, &source->company);
    target->customer = BillPartner2Soap(soap, &source->customer);
    target->payer = BillPartner2Soap(soap, &source->payer);
    target->bill_items = BillItemList2Soap(soap, &source->bill_items);
    target->extension_datas = BillHeadExtList2Soap(soap, &source->extension_datas);

    target->payment_method = PayMethodType2Soap(source->payment_method);
    target->bill_category = BillCatType2Soap(source->bill_category);
    target->bill_type = BillType2Soap(source->bill_type);
    target->billnum = source->billnum;
    target->referenced_billnum = source->referenced_billnum;
    // Utf8Text gives the text itself, for members that hold a string. CStr2SoapStr gives a
    // pointer, which can be null, for members that may be absent. The choice follows the type of
    // the target member.
    target->billdate = Utf8Text(source->billdate);
    target->completition_date = Utf8Text(source->completition_date);
    target->duedate = Utf8Text(source->duedate);
    target->paymentmethodname = Utf8Text(source->paymentmethodname);
    target->currencycode = Utf8Text(source->currencycode);
    target->billowner = source->billowner;
    target->caption = Utf8Text(source->caption);
    target->comment = CStr2SoapStr(soap, source->comment);
    target->data_datetime = source->data_datetime;

    // The comp_, cmr_ and pyr_ members come from flat fields of the bill head, not from the
    // company, customer and payer records above, and nothing here compares the two.
    target->comp_comment = CStr2SoapStr(soap, source->comp_comment);
    target->comp_entrepreneurial_licence_num = CStr2SoapStr(soap, source->comp_entrepreneurial_licence_num);
    target->comp_business_registration_num = CStr2SoapStr(soap, source->comp_business_registration_num);
    target->comp_phone = CStr2SoapStr(soap, source->comp_phone);
    target->comp_fax = CStr2SoapStr(soap, source->comp_fax);
    target->comp_email = CStr2SoapStr(soap, source->comp_email);
    target->comp_web = CStr2SoapStr(soap, source->comp_web);
    target->comp_name = Utf8Text(source->comp_name);
    target->comp_country = CStr2SoapStr(soap, source->comp_country);
    target->comp_postcode = CStr2SoapStr(soap, source->comp_postcode);
    target->comp_settlement = Utf8Text(source->comp_settlement);
    target->comp_publicground = Utf8Text(source->comp_publicground);
    target->comp_streetnumber = Utf8Text(source->comp_streetnumber);
    target->comp_index_number = Utf8Text(source->comp_index_number);
    target->comp_tax_number = CStr2SoapStr(soap, source->comp_tax_number);
    target->comp_eutax_number = CStr2SoapStr(soap, source->comp_eutax_number);

    target->cmr_name = Utf8Text(source->cmr_name);
    target->cmr_country = CStr2SoapStr(soap, source->cmr_country);
    target->cmr_postcode = CStr2SoapStr(soap, source->cmr_postcode);
    target->cmr_settlement = Utf8Text(source->cmr_settlement);
    target->cmr_publicground = Utf8Text(source->cmr_publicground);
    target->cmr_streetnumber = Utf8Text(source->cmr_streetnumber);
    target->cmr_index_number = CStr2SoapStr(soap, source->cmr_index_number);
    target->cmr_tax_number = CStr2SoapStr(soap, source->cmr_tax_number);
    target->cmr_eutax_number = CStr2SoapStr(soap, source->cmr_eutax_number);
    // The customer and the payer each have a client type; the comp_ group has none.
    target->cmr_clienttype = ClientType2Soap(source->cmr_clienttype);

    target->pyr_name = Utf8Text(source->pyr_name);
    target->pyr_country = CStr2SoapStr(soap, source->pyr_country);
    target->pyr_postcode = CStr2SoapStr(soap, source->pyr_postcode);
    target->pyr_settlement = Utf8Text(source->pyr_settlement);
    target->pyr_publicground = Utf8Text(source->pyr_publicground);
    target->pyr_streetnumber = Utf8Text(source->pyr_streetnumber);
    target->pyr_index_number = CStr2SoapStr(soap, source->pyr_index_number);
    target->pyr_tax_number = CStr2SoapStr(soap, source->pyr_tax_number);
    target->pyr_eutax_number = CStr2SoapStr(soap, source->pyr_eutax_number);
    target->pyr_clienttype = ClientType2Soap(source->pyr_clienttype);
    return target;
}

// The partners come as pointers and may be missing one by one, which Soap2BillPartnerResult
// settles, so the three nested records have their sizes in each case.
dv_bill_resulttype Soap2BillResult(CallerBlocks& blocks, const ns1__BillResponseType& source) {
    return {
        .size = sizeof(dv_bill_resulttype),
        .global_id = Soap2Int(source.global_id),
        .data_datetime = Soap2Time(source.data_datetime),
        .company = Soap2BillPartnerResult(blocks, source.company),
        .customer = Soap2BillPartnerResult(blocks, source.customer),
        .payer = Soap2BillPartnerResult(blocks, source.payer),
    };
}
