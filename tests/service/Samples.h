#pragma once

#include "service/Engine.h"

namespace service_test {

/// A value of the context with every member set, no two texts or numbers alike, and two items in each list.
void* NewSample(soap* context, const service::Type& type);

}  // namespace service_test
