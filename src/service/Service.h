#pragma once

/// The service layer's public header: the message classes, their serializers and the binding proxy.
///
///     qelvanedalwsdlBindingProxy proxy(service::kInputMode, service::kOutputMode);
///     ns2__GetPartnerResponse response;
///     if (proxy.GetPartner(&auth, "42", response) == SOAP_OK && response.return_) { ... }
///     proxy.destroy();
///
/// Nothing here throws. A failure is one of the runtime's error numbers, returned and left in the context's
/// `error`; a function that returns a pointer returns null instead.

#include "service/BindingProxy.h"
#include "service/Dispatch.h"
#include "service/Envelope.h"
#include "service/Messages.h"
#include "service/Serializers.h"
