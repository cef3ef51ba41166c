#include "web/qeldalvane/records/Partners.h"

#include "QelUtils/text/Integers.h"
#include "web/qeldalvane/records/Enumerations.h"
#include "web/qeldalvane/records/Lists.h"

namespace {

ns1__CommentDataType* CommentData2Soap(struct soap* soap, const dv_comment_datatype* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__CommentDataType>(soap);
    target->typename_ = CStr2SoapStr(soap, source->typename_);
    target->comment = Utf8Text(source->comment);
    target->contactperson = CStr2SoapStr(soap, source->contactperson);
    qelutils::ULongToStr(target->rgbcode, source->rgbcode);
    target->origtimestamp = source->origtimestamp;
    return target;
}

ns1__StateDataType* StateData2Soap(struct soap* soap, const dv_state_datatype* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__StateDataType>(soap);
    target->name = Utf8Text(source->name);
    target->origtimestamp = source->origtimestamp;
    return target;
}

AddressDataArrayType* AddressList2Soap(struct soap* soap, const dv_address_listtype& source) {
    return HasItems(source) ? ItemList2Soap<AddressDataArrayType>(soap, &source, AddressData2Soap) : nullptr;
}

ContactListArrayType* ConnectList2Soap(struct soap* soap, const dv_connect_listtype& source) {
    return HasItems(source) ? ItemList2Soap<ContactListArrayType>(soap, &source, ConnectData2Soap) : nullptr;
}

/// The members that the two partner classes have in common.
template <class Partner>
Partner* PartnerData2Soap(struct soap* soap, const dv_partner_datatype* source) {
    CheckRecord(source);
    auto* target = NewObject<Partner>(soap);
    target->payment_type = PaymentType2Soap(source->payment_type);
    target->partner_type = PartnerType2Soap(source->partner_type);
    target->name = Utf8Text(source->name);
    target->par_work_hourly_fee = source->par_work_hourly_fee;
    target->product_shop_fee_type = ProductFee2Soap(source->product_shop_fee_type);
    target->client_type = ClientType2Soap(source->client_type);
    target->global_id = source->global_id;
    target->external_id = source->external_id;
    target->data_datetime = source->data_datetime;
    target->bar_code = CStr2SoapStr(soap, source->bar_code);
    target->tax_number = CStr2SoapStr(soap, source->tax_number);
    target->eu_tax_number = CStr2SoapStr(soap, source->eu_tax_number);
    target->identity_number = CStr2SoapStr(soap, source->identity_number);
    target->identity_card_number = CStr2SoapStr(soap, source->identity_card_number);
    target->identity_card_issuer_country = CStr2SoapStr(soap, source->identity_card_issuer_country);
    target->identity_card_issuer_authority = CStr2SoapStr(soap, source->identity_card_issuer_authority);
    target->product_fee_type = OptProductFee2Soap(soap, source->product_fee_type);
    target->identifier = CStr2SoapStr(soap, source->identifier);
    target->corporate_number = CStr2SoapStr(soap, source->corporate_number);
    target->addressdatas = AddressList2Soap(soap, source->addressdatas);
    target->contactslist = ConnectList2Soap(soap, source->contactslist);
    return target;
}

dv_address_datatype Soap2AddressData(CallerBlocks& blocks, const ns1__AddressDataType& source) {
    return {
        .size = sizeof(dv_address_datatype),
        .action_type = DV_ACTION_GET,
        .address_type = Soap2AddressType(source.address_type),
        .global_id = Low32(source.global_id),
        .external_id = Low32(source.external_id),
        .data_datetime = source.data_datetime,
        .adr_country = SoapStr2CStr(blocks, source.adr_country),
        .adr_post_code = SoapStr2CStr(blocks, source.adr_post_code),
        .adr_settlement = SoapStr2CStr(blocks, source.adr_settlement),
        .adr_public_ground = SoapStr2CStr(blocks, source.adr_public_ground),
        .adr_street_number = SoapStr2CStr(blocks, source.adr_street_number),
    };
}

dv_connect_datatype Soap2ConnectData(CallerBlocks& blocks, const ns1__ContactDataType& source) {
    return {
        .size = sizeof(dv_connect_datatype),
        .action_type = DV_ACTION_GET,
        .data_type = Soap2ContactType(source.data_type),
        .global_id = Low32(source.global_id),
        .external_id = Low32(source.external_id),
        .data_datetime = source.data_datetime,
        .data = SoapStr2CStr(blocks, source.data),
        .comment = SoapStr2CStr(blocks, source.comment),
        .preffered = source.preffered,
    };
}

dv_comment_datatype Soap2CommentData(CallerBlocks& blocks, const ns1__CommentDataType& source) {
    return {
        .size = sizeof(dv_comment_datatype),
        .typename_ = SoapStr2CStr(blocks, source.typename_),
        .rgbcode = static_cast<std::uint32_t>(LeadingNumber(source.rgbcode)),
        .origtimestamp = source.origtimestamp,
        .comment = SoapStr2CStr(blocks, source.comment),
        .contactperson = SoapStr2CStr(blocks, source.contactperson),
    };
}

dv_state_datatype Soap2StateData(CallerBlocks& blocks, const ns1__StateDataType& source) {
    return {
        .size = sizeof(dv_state_datatype),
        .origtimestamp = source.origtimestamp,
        .name = SoapStr2CStr(blocks, source.name),
    };
}

dv_address_listtype Soap2AddressList(CallerBlocks& blocks, const AddressDataArrayType* source) {
    return Soap2ItemList<dv_address_listtype>(blocks, source, Soap2AddressData);
}

dv_connect_listtype Soap2ConnectList(CallerBlocks& blocks, const ContactListArrayType* source) {
    return Soap2ItemList<dv_connect_listtype>(blocks, source, Soap2ConnectData);
}

dv_globaltoid_type Soap2GlobalToId(CallerBlocks&, const ns1__GlobalToIdType& source) {
    return {
        .size = sizeof(dv_globaltoid_type),
        .global_id = Low32(source.global_id),
        .external_id = Low32(source.external_id),
        .data_datetime = source.data_datetime,
    };
}

dv_partnersearch_resulttype Soap2PartnerSearchResult(CallerBlocks& blocks,
                                                     const ns1__PartnerSearchDataType& source) {
    return {
        .size = sizeof(dv_partnersearch_resulttype),
        .name = SoapStr2CStr(blocks, source.name),
        .country = SoapStr2CStr(blocks, source.country),
        .post_code = SoapStr2CStr(blocks, source.post_code),
        .settlement = SoapStr2CStr(blocks, source.settlement),
        .public_ground = SoapStr2CStr(blocks, source.public_ground),
        .street_number = SoapStr2CStr(blocks, source.street_number),
        .contact = SoapStr2CStr(blocks, source.contact),
        .bar_code = SoapStr2CStr(blocks, source.bar_code),
        .global_id = Soap2Int(source.global_id),
        .address_type = source.address_type ? Soap2AddressType(*source.address_type) : 0,
        .address_global_id = Soap2Int(source.address_global_id),
        .contact_type = source.contact_type ? Soap2ContactType(*source.contact_type) : 0,
        .contact_global_id = Soap2Int(source.contact_global_id),
    };
}

dv_check_resulttype Soap2CheckResult(CallerBlocks&, const ns1__CheckGlobalidType& source) {
    return {.size = sizeof(dv_check_resulttype), .globalid = Low32(source.globalid)};
}

}  // namespace

ns1__AddressDataType* AddressData2Soap(struct soap* soap, const dv_address_datatype* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__AddressDataType>(soap);
    target->adr_country = CStr2SoapStr(soap, source->adr_country);
    target->adr_post_code = CStr2SoapStr(soap, source->adr_post_code);
    target->adr_settlement = Utf8Text(source->adr_settlement);
    target->adr_public_ground = Utf8Text(source->adr_public_ground);
    target->adr_street_number = Utf8Text(source->adr_street_number);
    target->global_id = source->global_id;
    target->external_id = source->external_id;
    target->data_datetime = source->data_datetime;
    target->address_type = AddressType2Soap(source->address_type);
    target->action_type = ActionType2Soap(source->action_type);
    return target;
}

ns1__ContactDataType* ConnectData2Soap(struct soap* soap, const dv_connect_datatype* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__ContactDataType>(soap);
    target->data_type = ContactType2Soap(source->data_type);
    target->data = Utf8Text(source->data);
    target->comment = CStr2SoapStr(soap, source->comment);
    target->preffered = source->preffered == 1;
    target->global_id = source->global_id;
    target->external_id = source->external_id;
    target->data_datetime = source->data_datetime;
    target->action_type = ActionType2Soap(source->action_type);
    return target;
}

CommentListArrayType* CommentList2Soap(struct soap* soap, const dv_comment_listtype& source) {
    return HasItems(source) ? ItemList2Soap<CommentListArrayType>(soap, &source, CommentData2Soap) : nullptr;
}

StateListArrayType* StateList2Soap(struct soap* soap, const dv_state_listtype& source) {
    return HasItems(source) ? ItemList2Soap<StateListArrayType>(soap, &source, StateData2Soap) : nullptr;
}

ns1__PartnerDataType* PartnerDataFull2Soap(struct soap* soap, const dv_partner_datatype* source) {
    auto* target = PartnerData2Soap<ns1__PartnerDataType>(soap, source);
    target->bank_account_number = CStr2SoapStr(soap, source->bank_account_number);
    target->birthday = CStr2SoapStr(soap, source->birthday);
    target->customer_group = CStr2SoapStr(soap, source->customer_group);
    target->nameday = CStr2SoapStr(soap, source->nameday);
    target->commentlist = CommentList2Soap(soap, source->commentlist);
    target->statelist = StateList2Soap(soap, source->statelist);
    return target;
}

ns1__PartnerDataExtendedType* PartnerDataExt2Soap(struct soap* soap, const dv_partner_datatype* source) {
    return PartnerData2Soap<ns1__PartnerDataExtendedType>(soap, source);
}

ns1__SearchPartnerPatternType* PartnerSearchPattern2Soap(struct soap* soap,
                                                         const dv_partnersearch_patterntype* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__SearchPartnerPatternType>(soap);
    target->name_pattern = CStr2SoapStr(soap, source->name_pattern);
    target->country_pattern = CStr2SoapStr(soap, source->country_pattern);
    target->post_code_pattern = CStr2SoapStr(soap, source->post_code_pattern);
    target->settlement_pattern = CStr2SoapStr(soap, source->settlement_pattern);
    target->public_ground_pattern = CStr2SoapStr(soap, source->public_ground_pattern);
    target->street_number_pattern = CStr2SoapStr(soap, source->street_number_pattern);
    target->contact_pattern = CStr2SoapStr(soap, source->contact_pattern);
    target->partner_type = PartnerType2Soap(source->partner_type);
    target->bar_code = CStr2SoapStr(soap, source->bar_code);
    return target;
}

ns1__CheckPartnerType* PartnerCheck2Soap(struct soap* soap, const dv_partnercheck_datatype* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__CheckPartnerType>(soap);
    target->partner_type = PartnerType2Soap(source->partner_type);
    target->partnername = CStr2SoapStr(soap, source->partnername);
    target->partnerpostcode = CStr2SoapStr(soap, source->partnerpostcode);
    target->partnersettlement = CStr2SoapStr(soap, source->partnersettlement);
    target->partnercountry = CStr2SoapStr(soap, source->partnercountry);
    return target;
}

dv_comment_listtype Soap2CommentList(CallerBlocks& blocks, const CommentListArrayType* source) {
    return Soap2ItemList<dv_comment_listtype>(blocks, source, Soap2CommentData);
}

dv_state_listtype Soap2StateList(CallerBlocks& blocks, const StateListArrayType* source) {
    return Soap2ItemList<dv_state_listtype>(blocks, source, Soap2StateData);
}

dv_globaltoid_listtype Soap2GlobalToIdList(CallerBlocks& blocks, const GlobalToIdTypeArrayType* source) {
    return Soap2ItemList<dv_globaltoid_listtype>(blocks, source, Soap2GlobalToId, NilItem::kSizeOnly);
}

dv_partnersearch_listtype Soap2PartnerSearchList(CallerBlocks& blocks,
                                                 const PartnerSearchDataArrayType* source) {
    return Soap2ItemList<dv_partnersearch_listtype>(blocks, source, Soap2PartnerSearchResult);
}

dv_partner_returntype FillPartnerAnswer(CallerBlocks& blocks,
                                        const ns1__CreateOrReplacePartnerResponseType& source) {
    return {
        .size = sizeof(dv_partner_returntype),
        .globalid = Soap2Int(source.globalid),
        .reserved = 0,
        .server_datetime = Soap2Time(source.server_datetime),
        .address_globalids = Soap2GlobalToIdList(blocks, source.address_globalids),
        .contact_globalids = Soap2GlobalToIdList(blocks, source.contact_globalids),
    };
}

dv_partner_datatype* Soap2PartnerData(CallerBlocks& blocks, const ns1__PartnerDataType* source) {
    if (!source) {
        return nullptr;
    }
    return blocks.Copy(dv_partner_datatype{
        .size = sizeof(dv_partner_datatype),
        .global_id = Low32(source->global_id),
        .external_id = Low32(source->external_id),
        .payment_type = Soap2PaymentType(source->payment_type),
        .partner_type = Soap2PartnerType(source->partner_type),
        .name = SoapStr2CStr(blocks, source->name),
        .par_work_hourly_fee = source->par_work_hourly_fee,
        .product_shop_fee_type = Soap2ProductFee(source->product_shop_fee_type),
        .client_type = Soap2ClientType(source->client_type),
        .data_datetime = source->data_datetime,
        .bar_code = SoapStr2CStr(blocks, source->bar_code),
        .tax_number = SoapStr2CStr(blocks, source->tax_number),
        .eu_tax_number = SoapStr2CStr(blocks, source->eu_tax_number),
        .identity_number = SoapStr2CStr(blocks, source->identity_number),
        .identity_card_number = SoapStr2CStr(blocks, source->identity_card_number),
        .identity_card_issuer_country = SoapStr2CStr(blocks, source->identity_card_issuer_country),
        .identity_card_issuer_authority = SoapStr2CStr(blocks, source->identity_card_issuer_authority),
        .product_fee_type = Soap2OptProductFee(source->product_fee_type),
        .identifier = SoapStr2CStr(blocks, source->identifier),
        .corporate_number = SoapStr2CStr(blocks, source->corporate_number),
        .bank_account_number = SoapStr2CStr(blocks, source->bank_account_number),
        .birthday = SoapStr2CStr(blocks, source->birthday),
        .customer_group = SoapStr2CStr(blocks, source->customer_group),
        .nameday = SoapStr2CStr(blocks, source->nameday),
        .ismaindata = Soap2Bool(source->ismaindata),
        .addressdatas = Soap2AddressList(blocks, source->addressdatas),
        .contactslist = Soap2ConnectList(blocks, source->contactslist),
        .commentlist = Soap2CommentList(blocks, source->commentlist),
        .statelist = Soap2StateList(blocks, source->statelist),
    });
}

dv_partner_returntype* Soap2PartnerAnswer(CallerBlocks& blocks,
                                          const ns1__CreateOrReplacePartnerResponseType* source) {
    return source ? blocks.Copy(FillPartnerAnswer(blocks, *source)) : nullptr;
}

dv_partner_returntype* Soap2PartnerReturn(CallerBlocks& blocks, const ns1__PartnerReturnType* source) {
    if (!source) {
        return nullptr;
    }
    return blocks.Copy(dv_partner_returntype{
        .size = sizeof(dv_partner_returntype),
        .globalid = Low32(source->global_id),
        .reserved = 0,
        .server_datetime = 0,
        .address_globalids = Soap2GlobalToIdList(blocks, source->address_globalids),
        .contact_globalids = Soap2GlobalToIdList(blocks, source->contact_globalids),
    });
}

dv_check_listtype* Soap2CheckList(CallerBlocks& blocks, const CheckResponseArrayType* source) {
    if (!source) {
        return nullptr;
    }
    return blocks.Copy(
        Soap2ItemList<dv_check_listtype>(blocks, source, Soap2CheckResult, NilItem::kSizeOnly));
}
