/*
 * Collects once the structures whose XML type name ends in "Response", in table order.
 */
#include "Input.h"

#include <algorithm>
#include <iterator>
#include <string_view>

const std::vector<const service::Type*>& Responses() {
    static const auto responses = [] {
        std::vector<const service::Type*> found;
        std::ranges::copy_if(service::kTypesById, std::back_inserter(found), [](const service::Type* type) {
            // A null entry must drop out before its kind is read.
            return type && type->kind == service::Kind::kStructure &&
                   std::string_view(type->xmlType).ends_with("Response");
        });
        return found;
    }();
    return responses;
}
