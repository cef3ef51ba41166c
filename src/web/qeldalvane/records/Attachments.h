#pragma once

// Converters for car attachments, whose contents travel as Base64 text.

#include <qeldalvane.h>

#include "QelUtils/crypto/QelCrypto.h"
#include "web/qeldalvane/records/Fields.h"

ns1__CarAttachmentType* Attachment2Soap(struct soap* soap, const QelCryptoPP::QelCrypto& crypto,
                                        const dv_attachment_type* source);

/// The answers do not name the car: `id` becomes each record's `car_global_id`.
dv_attachment_type Soap2Attachment(CallerBlocks& blocks, const QelCryptoPP::QelCrypto& crypto,
                                   std::int32_t id, const ns1__GetCarAttachmentsType& source);
dv_attachment_listtype Soap2AttachmentList(CallerBlocks& blocks, const QelCryptoPP::QelCrypto& crypto,
                                           std::int32_t id, const GetCarAttachmentsArrayType* source);

dv_attachment_resulttype Soap2AttachmentResult(const ns1__CreateCarAttachmentResponseType& source);
