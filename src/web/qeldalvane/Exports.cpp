// The exported functions. Each finds the handler of its handle and passes the call on; none lets an exception
// out.

#include <qeldalvane.h>

#include "QelUtils/system/SharedArray.h"
#include "web/qeldalvane/Library.h"
#include "web/qeldalvane/QelDalvane.h"

namespace {

/// The result of `action`, or the code of the handle table's error.
template <class Action>
uint32_t OrTableError(Action action) noexcept {
    try {
        return action();
    } catch (const QelExceptBase& error) {
        // Handler methods run inside `action` too, so an error of this class that escapes one of
        // them is also returned as its code.
        return error.GetErrorCode();
    } catch (...) {
        // Takes everything else, std::bad_alloc included. Without it the exception would meet
        // `noexcept` and end the process.
        return WSQDN_ERR_UNEXPECTED;
    }
}

// `Args` is deduced twice, from the method and from the values passed, and both must agree
// exactly. An int32_t given for a uint32_t parameter therefore fails to compile instead of being
// converted.
template <class... Args>
uint32_t Forward(uint32_t handle, uint32_t (QelDalvane::*method)(Args...), Args... args) {
    // The return type is spelled out so that the two returns below need not have the same type.
    return OrTableError([&]() -> uint32_t {
        // The lookup makes a handler for a free handle. A call with handle 5 thus works without
        // wsqdnCreateHandler, and after wsqdnDestroyHandler it meets a new handler, without the
        // state of the old one.
        QelDalvane* handler = LookupHandler(handle);
        if (!handler) {
            return WSQDN_ERR_MISSING;
        }
        // The method's own result goes to the caller unchanged.
        return (handler->*method)(args...);
    });
}

/// For the two functions that have no result code to report a bad handle with.
QelDalvane* HandlerOrNull(uint32_t handle) noexcept {
    // A free handle gets a new handler here as well, so null is left for a handle out of range or
    // a handler that cannot be made.
    try {
        return LookupHandler(handle);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

// Any slot will do, so the table picks the lowest free one. When none is free the lookup raises,
// and the caller gets that error's code.
uint32_t WSQDN_CALL wsqdnCreateHandler(uint32_t* handleOut) {
    return OrTableError([&] {
        uint32_t handle = 0;
        // The pointer is tested first, so that a call with nowhere to store the handle does not
        // use up a slot. The local `handle` keeps `*handleOut` untouched on failure.
        if (!handleOut || !LookupHandler(qelutils::kAnySlot, &handle)) {
            return WSQDN_ERR_MISSING;
        }
        *handleOut = handle;
        return WSQDN_OK;
    });
}

// Destroying a handle that has no handler succeeds as well; only one out of range gives an error,
// code 10.
uint32_t WSQDN_CALL wsqdnDestroyHandler(uint32_t handle) {
    // Forward would not do here: its lookup would first make a handler for a free handle, just to
    // have it destroyed.
    return OrTableError([&] {
        ReleaseHandler(handle);
        return WSQDN_OK;
    });
}

// The default text is the library's own string, so that pointer holds only while the library stays
// loaded.
const char* WSQDN_CALL wsqdnGetLastErrorText(uint32_t handle) {
    QelDalvane* handler = HandlerOrNull(handle);
    return handler ? handler->GetLastErrorText() : g_DefaultErrorText.c_str();
}

// With no handler to pass it to, the block is left as it is, and the caller is not told.
void WSQDN_CALL wsqdnDelete(uint32_t handle, void* block) {
    if (QelDalvane* handler = HandlerOrNull(handle)) {
        handler->Delete(block);
    }
}

// Forward looks only at the handle. A null `url`, like any other argument of the functions below,
// reaches the method as it came.
uint32_t WSQDN_CALL wsqdnInit(uint32_t handle, const char* url) {
    return Forward(handle, &QelDalvane::Init, url);
}

uint32_t WSQDN_CALL wsqdnUserInit(uint32_t handle, const dv_userdata_type* user) {
    return Forward(handle, &QelDalvane::UserInit, user);
}

uint32_t WSQDN_CALL wsqdnSetLogLevel(uint32_t handle, uint32_t level) {
    return Forward(handle, &QelDalvane::SetLogLevel, level);
}

// If the lookup fails the method never runs, and `*out` keeps what the caller had in it. The
// result must be checked before `*out` is used; the same goes for the other output pointers.
uint32_t WSQDN_CALL wsqdnGetVersion(uint32_t handle, dv_version_datatype** out) {
    return Forward(handle, &QelDalvane::GetVersion, out);
}

uint32_t WSQDN_CALL wsqdnChangePassword(uint32_t handle, const char* newPassword) {
    return Forward(handle, &QelDalvane::ChangePassword, newPassword);
}

// Here `Args` is uint32_t and dv_partner_datatype**, which has to match GetPartner's parameters to
// the letter.
uint32_t WSQDN_CALL wsqdnGetPartner(uint32_t handle, uint32_t partnerId, dv_partner_datatype** out) {
    return Forward(handle, &QelDalvane::GetPartner, partnerId, out);
}

uint32_t WSQDN_CALL wsqdnCreateOrReplacePartner(uint32_t handle, const dv_partner_datatype* partner,
                                                dv_partner_returntype** out) {
    return Forward(handle, &QelDalvane::CreateOrReplacePartner, partner, out);
}

uint32_t WSQDN_CALL wsqdnSearchPartner(uint32_t handle, const dv_partnersearch_patterntype* pattern,
                                       dv_partnersearch_listtype** out) {
    return Forward(handle, &QelDalvane::SearchPartner, pattern, out);
}

uint32_t WSQDN_CALL wsqdnCheckPartner(uint32_t handle, const dv_partnercheck_datatype* check,
                                      dv_check_listtype** out) {
    return Forward(handle, &QelDalvane::CheckPartner, check, out);
}

// The order of arguments is the method's: the owning partner's id, the data, then the output.
uint32_t WSQDN_CALL wsqdnCreateOrReplaceAddress(uint32_t handle, uint32_t partnerId,
                                                const dv_address_datatype* address, dv_id_resulttype** out) {
    return Forward(handle, &QelDalvane::CreateOrReplaceAddress, partnerId, address, out);
}

uint32_t WSQDN_CALL wsqdnCreateOrReplaceConnect(uint32_t handle, uint32_t partnerId,
                                                const dv_connect_datatype* contact, dv_id_resulttype** out) {
    return Forward(handle, &QelDalvane::CreateOrReplaceConnect, partnerId, contact, out);
}

uint32_t WSQDN_CALL wsqdnGetCar(uint32_t handle, uint32_t carId, dv_car_datatype** out) {
    return Forward(handle, &QelDalvane::GetCar, carId, out);
}

uint32_t WSQDN_CALL wsqdnCreateOrReplaceCar(uint32_t handle, const dv_car_datatype* car,
                                            dv_car_returntype** out) {
    return Forward(handle, &QelDalvane::CreateOrReplaceCar, car, out);
}

uint32_t WSQDN_CALL wsqdnSearchCar(uint32_t handle, const dv_carsearch_patterntype* pattern,
                                   dv_carsearch_listtype** out) {
    return Forward(handle, &QelDalvane::SearchCar, pattern, out);
}

uint32_t WSQDN_CALL wsqdnCheckCar(uint32_t handle, const dv_carcheck_datatype* check,
                                  dv_check_listtype** out) {
    return Forward(handle, &QelDalvane::CheckCar, check, out);
}

uint32_t WSQDN_CALL wsqdnCreateCarAttachment(uint32_t handle, const dv_attachment_type* attachment,
                                             dv_attachment_resulttype** out) {
    return Forward(handle, &QelDalvane::CreateCarAttachment, attachment, out);
}

// Ids of attachments, products and warehouses are signed, as is this car id, while wsqdnGetCar
// takes an unsigned one. Each follows its method, since Forward allows no conversion.
uint32_t WSQDN_CALL wsqdnGetCarAttachments(uint32_t handle, int32_t carId, dv_attachment_listtype** out) {
    return Forward(handle, &QelDalvane::GetCarAttachments, carId, out);
}

uint32_t WSQDN_CALL wsqdnGetCarAttachment(uint32_t handle, int32_t attachmentId, dv_attachment_type** out) {
    return Forward(handle, &QelDalvane::GetCarAttachment, attachmentId, out);
}

// `storedAt` points to an integer that the caller provides, unlike the outputs that receive a
// pointer to a structure.
uint32_t WSQDN_CALL wsqdnReplaceCarAttachment(uint32_t handle, int32_t attachmentId,
                                              const dv_attachment_type* attachment, int32_t* storedAt) {
    return Forward(handle, &QelDalvane::ReplaceCarAttachment, attachmentId, attachment, storedAt);
}

// With no output, the result code is all that the caller learns.
uint32_t WSQDN_CALL wsqdnDeleteCarAttachment(uint32_t handle, int32_t attachmentId) {
    return Forward(handle, &QelDalvane::DeleteCarAttachment, attachmentId);
}

uint32_t WSQDN_CALL wsqdnCreateOrReplaceProduct(uint32_t handle, const dv_product_type* product,
                                                dv_product_resulttype** out) {
    return Forward(handle, &QelDalvane::CreateOrReplaceProduct, product, out);
}

uint32_t WSQDN_CALL wsqdnGetProduct(uint32_t handle, int32_t productId, dv_product_type** out) {
    return Forward(handle, &QelDalvane::GetProduct, productId, out);
}

uint32_t WSQDN_CALL wsqdnGetProductA(uint32_t handle, int32_t productId, dv_product_a_type** out) {
    return Forward(handle, &QelDalvane::GetProductA, productId, out);
}

// Two separate outputs: when the handle is refused, neither has been written.
uint32_t WSQDN_CALL wsqdnGetSameProducts(uint32_t handle, const dv_product_filter_type* filter,
                                         dv_product_listtype** out, dv_price_listtype** pricesOut) {
    return Forward(handle, &QelDalvane::GetSameProducts, filter, out, pricesOut);
}

uint32_t WSQDN_CALL wsqdnGetSameProductsA(uint32_t handle, const dv_product_filter_type* filter,
                                          dv_product_a_listtype** out) {
    return Forward(handle, &QelDalvane::GetSameProductsA, filter, out);
}

uint32_t WSQDN_CALL wsqdnCreateOrReplacePrices(uint32_t handle, const dv_pricedata_type* prices,
                                               dv_prices_resulttype** out) {
    return Forward(handle, &QelDalvane::CreateOrReplacePrices, prices, out);
}

uint32_t WSQDN_CALL wsqdnCreateOrReplaceWarehouse(uint32_t handle, const dv_warehousedata_type* warehouse,
                                                  dv_warehouse_resulttype** out) {
    return Forward(handle, &QelDalvane::CreateOrReplaceWarehouse, warehouse, out);
}

uint32_t WSQDN_CALL wsqdnGetWarehouse(uint32_t handle, int32_t warehouseId, dv_warehousedata_type** out) {
    return Forward(handle, &QelDalvane::GetWarehouse, warehouseId, out);
}

// Both inputs go on together in one call, and neither is tested for null here.
uint32_t WSQDN_CALL wsqdnPutStoreMove(uint32_t handle, const dv_storemove_type* move,
                                      const dv_partner_datatype* partner, dv_storemove_resulttype** out) {
    return Forward(handle, &QelDalvane::PutStoreMove, move, partner, out);
}

// Nothing comes back but the result code; both structures are input.
uint32_t WSQDN_CALL wsqdnCreateHistoryOfRepair(uint32_t handle, const dv_repair_car_datatype* repair,
                                               const dv_repair_itemlist_type* items) {
    return Forward(handle, &QelDalvane::CreateHistoryOfRepair, repair, items);
}

// `subject` stays an int16_t all the way, because a wider type would not match the method's
// parameter.
uint32_t WSQDN_CALL wsqdnGetHistoryOfRepairs(uint32_t handle, uint32_t id, int16_t subject,
                                             dv_repair_history_listtype** out) {
    return Forward(handle, &QelDalvane::GetHistoryOfRepairs, id, subject, out);
}

uint32_t WSQDN_CALL wsqdnCreateBill(uint32_t handle, const dv_billhead_type* bill, dv_bill_resulttype** out) {
    return Forward(handle, &QelDalvane::CreateBill, bill, out);
}
