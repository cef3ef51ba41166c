/*
 * Turns the application's attachment records into request objects, and the service's answers back
 * into records. Going out, the target object is made on the soap context and the contents are
 * encoded from the caller's memory. Coming back, texts and decoded contents become blocks held by
 * CallerBlocks, which a successful call leaves to the application.
 */
#include "web/qeldalvane/records/Attachments.h"

#include "web/qeldalvane/records/Enumerations.h"
#include "web/qeldalvane/records/Lists.h"

namespace {

std::string Payload2Soap(const QelCryptoPP::QelCrypto& crypto, const dv_unknown_datatype* source) {
    CheckRecord(source);
    // Null data is fine with length 0, as for an empty attachment; with length 5 it ends here,
    // before the encoder is given a null address.
    if (!source->data && source->length != 0) {
        RaiseRecordError(qelutils::kErrMissingObject, typeid(dv_unknown_datatype));
    }
    return crypto.Base64Encode(source->data, source->length);
}

dv_unknown_datatype Soap2Payload(CallerBlocks& blocks, const QelCryptoPP::QelCrypto& crypto,
                                 const std::string& source) {
    std::uint8_t* bytes = nullptr;
    // The decoded bytes arrive as a raw block, so nothing that can throw may come between this
    // call and Adopt, or the block would leak.
    const std::uint32_t length = crypto.Base64Decode(source, &bytes);
    return {
        .size = sizeof(dv_unknown_datatype),
        .data = blocks.Adopt(qelutils::MallocPtr<std::uint8_t>(bytes)),
        .length = length,
    };
}

}  // namespace

ns1__CarAttachmentType* Attachment2Soap(struct soap* soap, const QelCryptoPP::QelCrypto& crypto,
                                        const dv_attachment_type* source) {
    CheckRecord(source);
    auto* target = NewObject<ns1__CarAttachmentType>(soap);
    target->car_global_id = source->car_global_id;
    target->datadatetime = source->datadatetime;
    target->attachment_type = CarAttachType2Soap(source->attachment_type);
    target->attachment_name = CStr2SoapStr(soap, source->attachment_name);
    target->attachment_extension = CStr2SoapStr(soap, source->attachment_extension);
    target->language_alpha3 = CStr2SoapStr(soap, source->language_alpha3);
    // The contents are a record nested by value, with a check of its own in Payload2Soap.
    target->base64_data = Payload2Soap(crypto, &source->data);
    return target;
}

dv_attachment_type Soap2Attachment(CallerBlocks& blocks, const QelCryptoPP::QelCrypto& crypto,
                                   std::int32_t id, const ns1__GetCarAttachmentsType& source) {
    return {
        .size = sizeof(dv_attachment_type),
        .attachment_globalid = Low32(source.attachment_globalid),
        .car_global_id = id,
        .attachment_type = Soap2CarAttachType(source.attachment_type),
        .attachment_name = SoapStr2CStr(blocks, source.attachment_name),
        .attachment_extension = SoapStr2CStr(blocks, source.attachment_extension),
        .language_alpha3 = SoapStr2CStr(blocks, source.language_alpha3),
        .data = Soap2Payload(blocks, crypto, source.base64_data),
        .datadatetime = source.datadatetime,
    };
}

dv_attachment_listtype Soap2AttachmentList(CallerBlocks& blocks, const QelCryptoPP::QelCrypto& crypto,
                                           std::int32_t id, const GetCarAttachmentsArrayType* source) {
    // A converter for Soap2ItemList takes just the blocks and the item, so crypto and the car's id
    // come in by capture.
    const auto convert = [&](CallerBlocks& owner, const ns1__GetCarAttachmentsType& attachment) {
        return Soap2Attachment(owner, crypto, id, attachment);
    };
    return Soap2ItemList<dv_attachment_listtype>(blocks, source, convert);
}

// Needs no CallerBlocks, since the result holds no pointers to new blocks.
dv_attachment_resulttype Soap2AttachmentResult(const ns1__CreateCarAttachmentResponseType& source) {
    return {
        .size = sizeof(dv_attachment_resulttype),
        .attachment_global_id = Soap2Int(source.attachment_global_id),
        .reserved = 0,
        .datadatetime = Soap2Time(source.datadatetime),
    };
}
