#include "Workloads.h"

#include <qeldalvane.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "Answers.h"
#include "Require.h"
#include "support/Records.h"
#include "support/Xml.h"

namespace {

constexpr std::int32_t kId = 40213;

void RequireSuccess(std::uint32_t handle, std::uint32_t result) {
    if (result != WSQDN_OK) {
        throw std::runtime_error("A call failed with " + std::to_string(result) + ": " +
                                 wsqdnGetLastErrorText(handle));
    }
}

dv_product_filter_type ProductFilter() {
    auto filter = Sized<dv_product_filter_type>();
    filter.productnumber = Text("PN-");
    return filter;
}

}  // namespace

Workload Partner() {
    const auto call = [](std::uint32_t handle) {
        Output<dv_partner_datatype> partner(handle);
        RequireSuccess(handle, wsqdnGetPartner(handle, kId, partner.Out()));
        Require(partner.Get() && partner->addressdatas.count == 2 && partner->contactslist.count == 2,
                "The partner is not whole.");
    };
    return {PartnerAnswer(), call};
}

Workload Products(int count) {
    const auto call = [count](std::uint32_t handle) {
        const auto filter = ProductFilter();
        Output<dv_product_listtype> products(handle);
        Output<dv_price_listtype> prices(handle);
        RequireSuccess(handle, wsqdnGetSameProducts(handle, &filter, products.Out(), prices.Out()));
        Require(std::cmp_equal(products->count, count) && std::cmp_equal(prices->count, count),
                "Products or prices are missing.");
    };
    return {ProductsAnswer(count), call};
}

Workload ProductsA(int count) {
    const auto call = [count](std::uint32_t handle) {
        const auto filter = ProductFilter();
        Output<dv_product_a_listtype> products(handle);
        RequireSuccess(handle, wsqdnGetSameProductsA(handle, &filter, products.Out()));
        const auto hasItsPrice = [](const dv_product_a_type& item) {
            return item.prices.count == 1 && item.prices.items->product_globalid == item.product.globalid;
        };
        Require(std::ranges::count_if(std::span(products->items, products->count), hasItsPrice) == count,
                "Products or prices are missing.");
    };
    return {ProductsAnswer(count), call};
}

Workload Download() {
    const std::string bytes = RandomBytes(kAttachmentSize);
    const auto call = [bytes](std::uint32_t handle) {
        Output<dv_attachment_type> attachment(handle);
        RequireSuccess(handle, wsqdnGetCarAttachment(handle, kId, attachment.Out()));
        const dv_unknown_datatype payload = attachment->data;
        Require(std::string_view(reinterpret_cast<const char*>(payload.data), payload.length) == bytes,
                "The attachment has changed on its way.");
    };
    return {AttachmentAnswer(bytes), call};
}

Workload Upload() {
    const auto call = [bytes = RandomBytes(kAttachmentSize)](std::uint32_t handle) mutable {
        auto attachment = Sized<dv_attachment_type>();
        attachment.car_global_id = 5120;
        attachment.attachment_type = DV_DAT_OFFICIAL_DOCUMENT;
        attachment.attachment_name = Text("Certificat de inmatriculare");
        attachment.attachment_extension = Text("pdf");
        attachment.language_alpha3 = Text("ron");
        attachment.data = {sizeof attachment.data, reinterpret_cast<std::uint8_t*>(bytes.data()),
                           bytes.size()};
        attachment.datadatetime = 1'684'309'328;
        Output<dv_attachment_resulttype> result(handle);
        RequireSuccess(handle, wsqdnCreateCarAttachment(handle, &attachment, result.Out()));
        Require(result->attachment_global_id == kId, "The attachment's id is wrong.");
    };
    return {AttachmentStoredAnswer(kId), call};
}

Rig::Handler::Handler() {
    Require(wsqdnCreateHandler(&handle) == WSQDN_OK, "Cannot create a handler.");
}

Rig::Handler::~Handler() {
    wsqdnDestroyHandler(handle);
}

Rig::Rig(Workload workload) : call(std::move(workload.call)) {
    const std::string answer = SoapAnswer(workload.answer);
    answerSize = answer.size();
    server.Answer(GzipReply(SoapAnswer(R"(<return errorcode="0"/>)")));
    server.AlwaysAnswer(GzipReply(answer));

    const dv_userdata_type user = {sizeof user, "ana", "s3cret", "ROU", "ron"};
    RequireSuccess(handler.handle, wsqdnInit(handler.handle, server.Url().c_str()));
    RequireSuccess(handler.handle, wsqdnUserInit(handler.handle, &user));
}

Floor Rig::WarmUp() {
    Call();
    server.StopRecording();
    return {server.Port(), server.LastRequest(), answerSize};
}
