#pragma once

// Converters for partners and for what belongs to them. Cars, store moves and bills use them too.

#include <qeldalvane.h>

#include "web/qeldalvane/records/Fields.h"

ns1__AddressDataType* AddressData2Soap(struct soap* soap, const dv_address_datatype* source);
ns1__ContactDataType* ConnectData2Soap(struct soap* soap, const dv_connect_datatype* source);

/// Null, and nothing tested, when the list has no items.
CommentListArrayType* CommentList2Soap(struct soap* soap, const dv_comment_listtype& source);
StateListArrayType* StateList2Soap(struct soap* soap, const dv_state_listtype& source);

/// All of a partner that is ever sent.
ns1__PartnerDataType* PartnerDataFull2Soap(struct soap* soap, const dv_partner_datatype* source);
/// The members that a bill's partner shares with the plain one.
ns1__PartnerDataExtendedType* PartnerDataExt2Soap(struct soap* soap, const dv_partner_datatype* source);

ns1__SearchPartnerPatternType* PartnerSearchPattern2Soap(struct soap* soap,
                                                         const dv_partnersearch_patterntype* source);
ns1__CheckPartnerType* PartnerCheck2Soap(struct soap* soap, const dv_partnercheck_datatype* source);

dv_comment_listtype Soap2CommentList(CallerBlocks& blocks, const CommentListArrayType* source);
dv_state_listtype Soap2StateList(CallerBlocks& blocks, const StateListArrayType* source);
dv_globaltoid_listtype Soap2GlobalToIdList(CallerBlocks& blocks, const GlobalToIdTypeArrayType* source);
dv_partnersearch_listtype Soap2PartnerSearchList(CallerBlocks& blocks,
                                                 const PartnerSearchDataArrayType* source);
dv_partner_returntype FillPartnerAnswer(CallerBlocks& blocks,
                                        const ns1__CreateOrReplacePartnerResponseType& source);

/// Each gives a new block, or null for an absent source.
dv_partner_datatype* Soap2PartnerData(CallerBlocks& blocks, const ns1__PartnerDataType* source);
dv_partner_returntype* Soap2PartnerAnswer(CallerBlocks& blocks,
                                          const ns1__CreateOrReplacePartnerResponseType* source);
dv_partner_returntype* Soap2PartnerReturn(CallerBlocks& blocks, const ns1__PartnerReturnType* source);
dv_check_listtype* Soap2CheckList(CallerBlocks& blocks, const CheckResponseArrayType* source);

/// For the answers about an address and about a contact, which differ in name only.
template <class Answer>
dv_id_resulttype Soap2IdResult(const Answer& source) {
    return {
        .size = sizeof(dv_id_resulttype),
        .globalid = Soap2Int(source.globalid),
        .reserved = 0,
        .server_datetime = Soap2Time(source.server_datetime),
    };
}
