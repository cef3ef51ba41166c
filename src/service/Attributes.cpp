#include "service/Attributes.h"

#include <algorithm>
#include <array>
#include <string>

#include "service/Engine.h"
#include "service/Types.h"

namespace service {
namespace {

/// The text of each attribute, at its index in the type's table; null if the element lacks it.
using Texts = std::array<const char*, kMaxAttributes>;

const Type& ValueType(const Member& member) {
    return member.use == kOptional ? *member.type.target : member.type;
}

bool IsString(const Type& type) {
    return type.lifecycle == type_std__string.lifecycle;
}

/// One walk over the element's attributes. Each search starts after the last match, so it takes a single
/// comparison when the peer writes them in the order of the schema.
void CollectTexts(const soap* context, std::span<const Member> members, Texts& texts) {
    std::fill_n(texts.begin(), members.size(), nullptr);
    std::size_t index = 0;
    for (const auto* attribute = context->attributes; attribute; attribute = attribute->next) {
        constexpr short kSeenWithValue = 2;
        if (attribute->visible != kSeenWithValue) {
            continue;
        }
        const std::string_view name = attribute->name;
        for (std::size_t left = members.size(); left > 0; --left) {
            const std::size_t candidate = index;
            index = index + 1 < members.size() ? index + 1 : 0;
            if (members[candidate].name == name) {
                texts[candidate] = attribute->value;
                break;
            }
        }
    }
}

/// Room in the context for the optional attributes of one element: two blocks, however many there are.
class OptionalValues {
public:
    int Allocate(soap* context, std::span<const Member> members, const Texts& texts) {
        int stringCount = 0;
        int scalarCount = 0;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (texts[i] && members[i].use == kOptional) {
                ++(IsString(ValueType(members[i])) ? stringCount : scalarCount);
            }
        }
        if (stringCount > 0) {
            strings = static_cast<std::string*>(Instantiate(context, type_std__string, stringCount));
        }
        if (scalarCount > 0) {
            scalars = static_cast<Scalar*>(soap_malloc(context, scalarCount * sizeof(Scalar)));
        }
        return context->error;
    }

    void* Take(const Type& type) { return IsString(type) ? static_cast<void*>(strings++) : scalars++; }

private:
    union Scalar {
        LONG64 integer;
        double real;
        time_t time;
    };

    std::string* strings = nullptr;
    Scalar* scalars = nullptr;
};

}  // namespace

int WriteAttributes(soap* context, const Type& type, const void* record) {
    for (const Member& member : type.attributes) {
        const void* field = At(record, member.offset);
        const void* value = member.use == kOptional ? Load<void*>(field) : field;
        if (!value) {
            continue;
        }
        const char* text = Format(context, ValueType(member), value);
        if ((*text || member.use == kOptional) && soap_attribute(context, member.name.data(), text)) {
            return context->error;
        }
    }
    return SOAP_OK;
}

int ReadAttributes(soap* context, const Type& type, void* record) {
    Texts texts;
    CollectTexts(context, type.attributes, texts);
    OptionalValues optionalValues;
    if (optionalValues.Allocate(context, type.attributes, texts)) {
        return context->error;
    }
    for (std::size_t i = 0; i < type.attributes.size(); ++i) {
        const Member& member = type.attributes[i];
        if (!texts[i]) {
            if (member.use == kRequired && IsStrict(context)) {
                return context->error = SOAP_REQUIRED;
            }
            continue;
        }
        void* field = At(record, member.offset);
        void* value = member.use == kOptional ? optionalValues.Take(ValueType(member)) : field;
        if (Parse(context, ValueType(member), texts[i], value)) {
            return context->error;
        }
        if (member.use == kOptional) {
            Store(field, value);
        }
    }
    return SOAP_OK;
}

}  // namespace service
