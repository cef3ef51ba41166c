/*
 * Builds a value of whatever type the service's type tables describe, with its members, pointers
 * and lists filled, in memory of the given context. Filler walks the description: Make allocates,
 * Fill writes into the place it is given and goes back to Make for the target of a pointer. Since
 * no pointer is left null, a type that reaches itself through its members would recurse without
 * end.
 */
#include "service/Samples.h"

#include <string>

#include "service/Types.h"

namespace service_test {
namespace {

using namespace service;

class Filler {
public:
    explicit Filler(soap* context) : context(context) {}

    void* Make(const Type& type) {
        void* value = type.lifecycle ? Instantiate(context, type) : soap_malloc(context, type.size);
        Fill(type, value);
        return value;
    }

private:
    void Fill(const Type& type, void* value) {
        if (type.kind == Kind::kPointer) {
            Store(value, Make(*type.target));
        } else if (type.kind == Kind::kList) {
            FillList(type, value);
        } else if (type.kind == Kind::kValue) {
            Parse(context, type, NextText(type).c_str(), value);
        }
        for (const auto members : {type.attributes, type.children}) {
            for (const Member& member : members) {
                Fill(member.type, At(value, member.offset));
            }
        }
    }

    void FillList(const Type& type, void* list) {
        constexpr int kItems = 2;
        auto* entries = static_cast<void**>(soap_malloc(context, kItems * sizeof(void*)));
        for (void*& entry : std::span(entries, kItems)) {
            Fill(*type.target, &entry);
        }
        Store(At(list, type.itemsOffset), entries);
        Store(At(list, type.countOffset), kItems);
    }

    std::string NextText(const Type& type) {
        // Counts up for each value, so that members of the same type get different texts and a
        // mix-up between them shows.
        const std::string number = std::to_string(++serial);
        if (!type.names.empty()) {
            return type.names.back();
        }
        switch (type.id) {
            case SOAP_TYPE_time:
                return "2020-01-01T00:00:" + std::to_string(serial % 60) + "Z";
            case SOAP_TYPE_double:
                return number + ".1";
            case SOAP_TYPE_std__string:
                return "<\xC8\x99 & \"" + number + "\">";
            default:
                // The number is appended as text, so 7 gives 50000000007, which does not fit in 32
                // bits.
                return "5000000000" + number;
        }
    }

    soap* context;
    int serial = 0;
};

}  // namespace

void* NewSample(soap* context, const Type& type) {
    return Filler(context).Make(type);
}

}  // namespace service_test
