// The methods that exchange workshop data. Each converts its records, runs one operation and converts the
// answer.

#include "web/qeldalvane/QelDalvane.h"
#include "web/qeldalvane/ServiceCall.h"
#include "web/qeldalvane/records/Attachments.h"
#include "web/qeldalvane/records/Bills.h"
#include "web/qeldalvane/records/Cars.h"
#include "web/qeldalvane/records/Enumerations.h"
#include "web/qeldalvane/records/Fields.h"
#include "web/qeldalvane/records/Partners.h"
#include "web/qeldalvane/records/Repairs.h"
#include "web/qeldalvane/records/Stock.h"
#include "web/qeldalvane/records/StoreMoves.h"

// The answer lives only until the call ends, so it is converted inside the body. The pointer
// returned here becomes *out, and only then do the blocks pass to the caller. A failure on the way
// leaves *out cleared.
std::uint32_t QelDalvane::GetPartner(std::uint32_t partnerId, dv_partner_datatype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::GetPartner, IdText(partnerId));
        return Soap2PartnerData(blocks, answer.partner_data);
    });
}

// CallWithRecord refuses a null or wrongly sized partner before it tests the sign-on, and in that
// case *out keeps its old value. Any later failure clears it.
std::uint32_t QelDalvane::CreateOrReplacePartner(const dv_partner_datatype* partner,
                                                 dv_partner_returntype** out) {
    return CallWithRecord(partner, out, [&](CallerBlocks& blocks) {
        const auto& answer =
            Exchange(&Proxy::CreateOrReplacePartner, PartnerDataFull2Soap(proxy.get(), partner));
        // This conversion gives a pointer already, so it needs no blocks.Copy around it.
        return Soap2PartnerAnswer(blocks, &answer);
    });
}

// The pattern is not tested up front as a record is in CreateOrReplacePartner. If its conversion
// raises, nothing has been sent yet, because the arguments are evaluated before Exchange runs, and
// *out is left cleared.
std::uint32_t QelDalvane::SearchPartner(const dv_partnersearch_patterntype* pattern,
                                        dv_partnersearch_listtype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::SearchPartner, PartnerSearchPattern2Soap(proxy.get(), pattern));
        // The conversion gives the list head by value. Copy puts it in a block of the caller's, as
        // the address of a local would not outlast the body.
        return blocks.Copy(Soap2PartnerSearchList(blocks, answer.partnersdatas));
    });
}

// Shares Soap2CheckList with CheckCar, so a change to that conversion alters the output of both.
std::uint32_t QelDalvane::CheckPartner(const dv_partnercheck_datatype* check, dv_check_listtype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::CheckPartner, PartnerCheck2Soap(proxy.get(), check));
        return Soap2CheckList(blocks, answer.globalids);
    });
}

// Two refusals differ for the caller: a bad address record leaves *out untouched, a failed
// exchange clears it. The partner's id travels as text beside the record and is not part of it.
std::uint32_t QelDalvane::CreateOrReplaceAddress(std::uint32_t partnerId, const dv_address_datatype* address,
                                                 dv_id_resulttype** out) {
    return CallWithRecord(address, out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::CreateOrReplaceAddress, IdText(partnerId),
                                      AddressData2Soap(proxy.get(), address));
        return blocks.Copy(Soap2IdResult(answer));
    });
}

// The operation behind this method is called CreateOrReplaceContact. Its answer goes through the
// same Soap2IdResult as that of CreateOrReplaceAddress.
std::uint32_t QelDalvane::CreateOrReplaceConnect(std::uint32_t partnerId, const dv_connect_datatype* contact,
                                                 dv_id_resulttype** out) {
    return CallWithRecord(contact, out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::CreateOrReplaceContact, IdText(partnerId),
                                      ConnectData2Soap(proxy.get(), contact));
        return blocks.Copy(Soap2IdResult(answer));
    });
}

// Works as GetPartner does: the id goes out as text, and Soap2CarData gives the pointer for *out.
std::uint32_t QelDalvane::GetCar(std::uint32_t carId, dv_car_datatype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::GetCar, IdText(carId));
        return Soap2CarData(blocks, answer.car_data);
    });
}

// Uses Call and not CallWithRecord, so there is no test of the car ahead of the sign-on test. Any
// failure, also one raised while converting the car, leaves *out cleared.
std::uint32_t QelDalvane::CreateOrReplaceCar(const dv_car_datatype* car, dv_car_returntype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::CreateOrReplaceCar, CarData2Soap(proxy.get(), car));
        return blocks.Copy(Soap2CarReturn(blocks, answer));
    });
}

std::uint32_t QelDalvane::SearchCar(const dv_carsearch_patterntype* pattern, dv_carsearch_listtype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::SearchCar, CarSearchPattern2Soap(proxy.get(), pattern));
        // The field is called partnersdatas here too, as in SearchPartner, but it has its own
        // conversion.
        return blocks.Copy(Soap2CarSearchList(blocks, answer.partnersdatas));
    });
}

std::uint32_t QelDalvane::CheckCar(const dv_carcheck_datatype* check, dv_check_listtype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::CheckCar, CarCheck2Soap(proxy.get(), check));
        return Soap2CheckList(blocks, answer.globalids);
    });
}

// The attachment conversions in both directions use the handler's one crypto member. This is one
// more reason why a handler serves a single thread at a time.
std::uint32_t QelDalvane::CreateCarAttachment(const dv_attachment_type* attachment,
                                              dv_attachment_resulttype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer =
            Exchange(&Proxy::CreateCarAttachment, Attachment2Soap(proxy.get(), crypto, attachment));
        return blocks.Copy(Soap2AttachmentResult(answer));
    });
}

// The attachment methods send their ids as signed numbers, without IdText. The car's id is also
// handed to the conversion, which gets only the identifiers from the answer.
std::uint32_t QelDalvane::GetCarAttachments(std::int32_t carId, dv_attachment_listtype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::GetCarAttachments, carId);
        return blocks.Copy(Soap2AttachmentList(blocks, crypto, carId, answer.identifiers));
    });
}

// An answer without an attachment is not a failure: the result is 0 and *out points to an empty
// record. Callers therefore can't take a non-null *out as proof that the attachment exists, and
// have a block to release in either case.
std::uint32_t QelDalvane::GetCarAttachment(std::int32_t attachmentId, dv_attachment_type** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::GetCarAttachment, attachmentId);
        // The answer does not name the car. Callers are used to finding the attachment's id in its place.
        return blocks.Copy(answer.attachment
                               ? Soap2Attachment(blocks, crypto, attachmentId, *answer.attachment)
                               : dv_attachment_type{});
    });
}

// The output is a plain number in the caller's own variable, so the body ignores the block owner
// and the caller has nothing to release.
std::uint32_t QelDalvane::ReplaceCarAttachment(std::int32_t attachmentId,
                                               const dv_attachment_type* attachment, std::int32_t* storedAt) {
    return Call(storedAt, [&](CallerBlocks&) {
        const auto& answer = Exchange(&Proxy::ReplaceCarAttachment, attachmentId,
                                      Attachment2Soap(proxy.get(), crypto, attachment));
        return Soap2Time(answer.datadatetime);
    });
}

// The answer is dropped, but Exchange still ends the call on a failed exchange or an error code
// from the service, so a result of 0 means that the service accepted the deletion.
std::uint32_t QelDalvane::DeleteCarAttachment(std::int32_t attachmentId) {
    return Call([&] { Exchange(&Proxy::DeleteCarAttachment, attachmentId); });
}

std::uint32_t QelDalvane::CreateOrReplaceProduct(const dv_product_type* product,
                                                 dv_product_resulttype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        // Converted in a statement of its own, because C++ does not fix the order in which
        // arguments are evaluated. A fault in the product is thus raised before the filter mode is
        // read from the same record.
        auto* data = ProductData2Soap(proxy.get(), product);
        const auto& answer =
            Exchange(&Proxy::CreateOrReplaceProduct, data, ProductFilterMode2Soap(proxy.get(), product));
        return blocks.Copy(Soap2ProductResult(answer));
    });
}

// The four product queries all run the proxy's GetProduct. They differ in the request, built from
// an id or a filter, and in the conversion of the answer, so a change to the operation concerns
// all four.
std::uint32_t QelDalvane::GetProduct(std::int32_t productId, dv_product_type** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::GetProduct, ProductId2Soap(proxy.get(), productId));
        return blocks.Copy(Soap2ProductAnswer(blocks, productId, answer));
    });
}

// Sends exactly the request of GetProduct and differs only in the record type that it builds from
// the answer.
std::uint32_t QelDalvane::GetProductA(std::int32_t productId, dv_product_a_type** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::GetProduct, ProductId2Soap(proxy.get(), productId));
        return blocks.Copy(Soap2ProductAAnswer(blocks, productId, answer));
    });
}

std::uint32_t QelDalvane::GetSameProducts(const dv_product_filter_type* filter, dv_product_listtype** out,
                                          dv_price_listtype** pricesOut) {
    // Call looks after out alone. The second output is optional and is cleared here, before the
    // sign-on test, so that a refused call doesn't leave an old pointer in it.
    if (pricesOut) {
        *pricesOut = nullptr;
    }
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::GetProduct, ProductFilter2Soap(proxy.get(), filter));
        // The conversion receives pricesOut as the caller gave it, possibly null, and Call does
        // not clear it again. A pointer stored there before a later failure would refer to blocks
        // that never became the caller's.
        return Soap2SameProducts(blocks, answer, pricesOut);
    });
}

// Takes the same filter as GetSameProducts, but has no output for prices.
std::uint32_t QelDalvane::GetSameProductsA(const dv_product_filter_type* filter,
                                           dv_product_a_listtype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::GetProduct, ProductFilter2Soap(proxy.get(), filter));
        return blocks.Copy(Soap2ProductAList(blocks, answer));
    });
}

// CallKeepingOutput leaves *out as it was on failure. The caller must go by the result code, since
// an old or uninitialised pointer may still be there.
std::uint32_t QelDalvane::CreateOrReplacePrices(const dv_pricedata_type* prices, dv_prices_resulttype** out) {
    return CallKeepingOutput(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::CreateOrReplacePrices, PricesData2Soap(proxy.get(), prices));
        return blocks.Copy(Soap2PricesResult(blocks, answer));
    });
}

std::uint32_t QelDalvane::CreateOrReplaceWarehouse(const dv_warehousedata_type* warehouse,
                                                   dv_warehouse_resulttype** out) {
    return CallKeepingOutput(out, [&](CallerBlocks& blocks) {
        const auto& answer =
            Exchange(&Proxy::CreateOrReplaceWarehouse, WarehouseData2Soap(proxy.get(), warehouse));
        return blocks.Copy(Soap2WarehouseResult(answer));
    });
}

// As with the other two methods that keep their output, a failed query does not reset *out, unlike
// GetProduct.
std::uint32_t QelDalvane::GetWarehouse(std::int32_t warehouseId, dv_warehousedata_type** out) {
    return CallKeepingOutput(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::GetWarehouse, WarehouseId2Soap(proxy.get(), warehouseId));
        return blocks.Copy(Soap2WarehouseAnswer(blocks, answer));
    });
}

// Both records go out in a single exchange, so if either conversion raises, the service receives
// neither.
std::uint32_t QelDalvane::PutStoreMove(const dv_storemove_type* move, const dv_partner_datatype* partner,
                                       dv_storemove_resulttype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        auto* data = StoreMove2Soap(proxy.get(), move);  // A fault in the move is reported first.
        const auto& answer = Exchange(&Proxy::PutStoreMove, data, PartnerDataFull2Soap(proxy.get(), partner));
        return blocks.Copy(Soap2StoreMoveResult(blocks, answer));
    });
}

// There is no output, so the result code and the last error text are all that the caller learns.
std::uint32_t QelDalvane::CreateHistoryOfRepair(const dv_repair_car_datatype* repair,
                                                const dv_repair_itemlist_type* items) {
    return Call([&] {
        auto* data = RepairCar2Soap(proxy.get(), repair);  // A fault in the repair is reported first.
        Exchange(&Proxy::CreateHistoryOfRepair, data, RepairItemList2Soap(proxy.get(), items));
    });
}

// The id goes as text and the subject through HortiType2Soap, which works without the SOAP
// context.
std::uint32_t QelDalvane::GetHistoryOfRepairs(std::uint32_t id, std::int16_t subject,
                                              dv_repair_history_listtype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::GetHistoryOfRepairs, IdText(id), HortiType2Soap(subject));
        return blocks.Copy(Soap2RepairHistoryList(blocks, answer.historyofrepairs));
    });
}

// The service has accepted the bill by the time its answer is converted. If that last step fails,
// for instance for lack of memory, the caller gets an error although the bill was sent, so
// repeating the call may send it twice.
std::uint32_t QelDalvane::CreateBill(const dv_billhead_type* bill, dv_bill_resulttype** out) {
    return Call(out, [&](CallerBlocks& blocks) {
        const auto& answer = Exchange(&Proxy::CreateBill, BillHead2Soap(proxy.get(), bill));
        return blocks.Copy(Soap2BillResult(blocks, answer));
    });
}
