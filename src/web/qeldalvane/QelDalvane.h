#pragma once

#include <qeldalvane.h>

#include <cstdint>
#include <memory>
#include <string>

#include "QelUtils/crypto/QelCrypto.h"
#include "QelUtils/dates/QelDateTime.h"
#include "service/Service.h"

/// The handler: all that one handle keeps between calls. It serves one thread at a time.
///
/// Each public method stands behind the export of the same name, which qeldalvane.h describes, and raises
/// nothing.
class QelDalvane {
public:
    QelDalvane();
    virtual ~QelDalvane() = default;

    const char* GetLastErrorText();
    void Delete(void* block);
    /// Releases the SOAP context's temporary data. Every call does that by itself.
    std::uint32_t EndCall();

    std::uint32_t Init(const char* url);
    std::uint32_t UserInit(const dv_userdata_type* user);
    std::uint32_t SetLogLevel(std::uint32_t level);
    std::uint32_t GetVersion(dv_version_datatype** out);
    std::uint32_t ChangePassword(const char* newPassword);

    std::uint32_t GetPartner(std::uint32_t partnerId, dv_partner_datatype** out);
    std::uint32_t CreateOrReplacePartner(const dv_partner_datatype* partner, dv_partner_returntype** out);
    std::uint32_t SearchPartner(const dv_partnersearch_patterntype* pattern, dv_partnersearch_listtype** out);
    std::uint32_t CheckPartner(const dv_partnercheck_datatype* check, dv_check_listtype** out);
    std::uint32_t CreateOrReplaceAddress(std::uint32_t partnerId, const dv_address_datatype* address,
                                         dv_id_resulttype** out);
    std::uint32_t CreateOrReplaceConnect(std::uint32_t partnerId, const dv_connect_datatype* contact,
                                         dv_id_resulttype** out);

    std::uint32_t GetCar(std::uint32_t carId, dv_car_datatype** out);
    std::uint32_t CreateOrReplaceCar(const dv_car_datatype* car, dv_car_returntype** out);
    std::uint32_t SearchCar(const dv_carsearch_patterntype* pattern, dv_carsearch_listtype** out);
    std::uint32_t CheckCar(const dv_carcheck_datatype* check, dv_check_listtype** out);
    std::uint32_t CreateCarAttachment(const dv_attachment_type* attachment, dv_attachment_resulttype** out);
    std::uint32_t GetCarAttachments(std::int32_t carId, dv_attachment_listtype** out);
    std::uint32_t GetCarAttachment(std::int32_t attachmentId, dv_attachment_type** out);
    std::uint32_t ReplaceCarAttachment(std::int32_t attachmentId, const dv_attachment_type* attachment,
                                       std::int32_t* storedAt);
    std::uint32_t DeleteCarAttachment(std::int32_t attachmentId);

    std::uint32_t CreateOrReplaceProduct(const dv_product_type* product, dv_product_resulttype** out);
    std::uint32_t GetProduct(std::int32_t productId, dv_product_type** out);
    std::uint32_t GetProductA(std::int32_t productId, dv_product_a_type** out);
    std::uint32_t GetSameProducts(const dv_product_filter_type* filter, dv_product_listtype** out,
                                  dv_price_listtype** pricesOut);
    std::uint32_t GetSameProductsA(const dv_product_filter_type* filter, dv_product_a_listtype** out);
    std::uint32_t CreateOrReplacePrices(const dv_pricedata_type* prices, dv_prices_resulttype** out);
    std::uint32_t CreateOrReplaceWarehouse(const dv_warehousedata_type* warehouse,
                                           dv_warehouse_resulttype** out);
    std::uint32_t GetWarehouse(std::int32_t warehouseId, dv_warehousedata_type** out);
    std::uint32_t PutStoreMove(const dv_storemove_type* move, const dv_partner_datatype* partner,
                               dv_storemove_resulttype** out);

    std::uint32_t CreateHistoryOfRepair(const dv_repair_car_datatype* repair,
                                        const dv_repair_itemlist_type* items);
    std::uint32_t GetHistoryOfRepairs(std::uint32_t id, std::int16_t subject,
                                      dv_repair_history_listtype** out);
    std::uint32_t CreateBill(const dv_billhead_type* bill, dv_bill_resulttype** out);

private:
    using Proxy = qelvanedalwsdlBindingProxy;

    // The shape of a call, from the outside in; ServiceCall.h has the definitions.

    /// Runs `body` in the "C" locale and releases the SOAP context's data afterwards. Gives 0, or turns what
    /// `body` raised into a result code and the last error text.
    template <class Body>
    std::uint32_t Guarded(Body body) noexcept;

    /// The same for a handler that must be signed on.
    template <class Body>
    std::uint32_t Call(Body body) noexcept;

    /// The same for a call with an output, which a failure leaves cleared. `body` receives the owner of the
    /// blocks that it allocates and gives the value for `*out`; only then do the blocks become the caller's.
    template <class Output, class Body>
    std::uint32_t Call(Output* out, Body body) noexcept;

    /// The same, but a failure leaves `*out` as it was.
    template <class Output, class Body>
    std::uint32_t CallKeepingOutput(Output* out, Body body) noexcept;

    /// Call, but a missing or wrongly sized `record` is refused before anything else is tested or cleared.
    template <class Record, class Output, class Body>
    std::uint32_t CallWithRecord(const Record* record, Output* out, Body body) noexcept;

    /// Runs one operation of the proxy with the user's authentication and `args`, and gives its answer, which
    /// lives until the call ends. A failed exchange or an error code from the service ends the call.
    template <class Operation, class... Args>
    const auto& Exchange(Operation operation, Args... args);

    /// The second half of Exchange: the answer in `response`, if the exchange and the service succeeded.
    template <class Response>
    const auto& Accept(const Response& response);

    void RequireSignOn() const;
    ns1__AuthType* Authentication();
    void PrepareExchange();
    void LabelExchange();
    void CheckExchange();
    std::uint32_t ReportCurrentException();

    std::string lastError;
    std::string handedOutText;  ///< What the last GetLastErrorText returned.
    std::string url;
    std::string serviceAliasName;
    std::string serviceAliasPsw;
    std::string country;
    bool initDone = false;
    bool userGiven = false;
    std::uint32_t logLevel = WSQDN_LOG_DEFAULT;
    qelDate::QelDateTime callLabel;
    QelCryptoPP::QelCrypto crypto;
    std::unique_ptr<Proxy> proxy;
};
