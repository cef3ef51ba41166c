// Lists: SOAP-encoded arrays of pointers to one class.

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "service/Describe.h"
#include "service/Elements.h"
#include "service/Engine.h"
#include "service/References.h"

namespace service {
namespace {

/// How many entries the lists of one answer may declare without sending them. Entries that are sent are
/// paid for in bytes received, and have no limit.
constexpr std::int64_t kMaxAbsentEntries = 100'000;

/// Stands for every number too large to be a count or a position.
constexpr std::int64_t kTooLarge = INT_MAX;

struct Entries {
    Entries(const Type& type, const void* list)
        : array(Load<void*>(At(list, type.itemsOffset))),
          count(array ? Load<int>(At(list, type.countOffset)) : 0) {}

    const void* operator[](int index) const { return At(array, index * sizeof(void*)); }

    const void* array;
    int count;
};

void SetEntries(const Type& type, void* list, void* array, int count) {
    Store(At(list, type.itemsOffset), array);
    Store(At(list, type.countOffset), count);
}

void ResetList(soap*, const Type& type, void* list) {
    SetEntries(type, list, nullptr, 0);
}

void MarkList(soap* context, const Type& type, const void* list) {
    const Entries entries(type, list);
    if (soap_array_reference(context, list, entries.array, entries.count, type.id) == 0) {
        for (int i = 0; i < entries.count; ++i) {
            Mark(context, *type.target, entries[i]);
        }
    }
}

/// Not soap_array_begin_out, which leaves out the xsi:type.
int WriteStartTag(soap* context, const char* tag, int id, const char* itemType, const Entries& entries) {
    if (!entries.array) {
        return soap_element_begin_out(context, tag, id, nullptr);
    }
    if (soap_element(context, tag, id, "SOAP-ENC:Array") ||
        soap_attribute(context, "SOAP-ENC:arrayType",
                       soap_putsizesoffsets(context, itemType, &entries.count, nullptr, 1))) {
        return context->error;
    }
    return soap_element_start_end_out(context, nullptr);
}

int WriteList(soap* context, const Type& type, const char* tag, int id, const void* list,
              const char* xmlType) {
    const Entries entries(type, list);
    const char* itemType = XmlType(type);
    id = soap_element_id(context, tag, id, list, entries.array, entries.count, xmlType, type.id, nullptr);
    if (id < 0 || WriteStartTag(context, tag, id, itemType, entries)) {
        return context->error;
    }
    for (int i = 0; i < entries.count; ++i) {
        // The runtime writes the position on an item that follows an absent one.
        context->position = 1;
        context->positions[0] = i;
        if (Write(context, *type.target, "item", kNoId, entries[i], itemType)) {
            return context->error;
        }
    }
    context->position = 0;
    return soap_element_end_out(context, tag);
}

/// The number in "[3]", or the product of those in "[2,3]"; nothing for "[]" and for anything else.
std::optional<std::int64_t> BracketedNumber(std::string_view text) {
    std::int64_t product = 1;
    do {
        text.remove_prefix(std::min(text.find_first_not_of("[, "), text.size()));
        unsigned factor = UINT_MAX;  // A number that overflows leaves it so.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
        if (error == std::errc::invalid_argument) {
            return std::nullopt;
        }
        product = std::min(product * factor, kTooLarge);
        text.remove_prefix(end - text.data());
    } while (text.starts_with(','));
    return product;
}

/// Collects the items of one list. Memory follows the items that come, never the count that is declared.
class ListReader {
public:
    ListReader(soap* context, const Type& type, void* list)
        : context(context),
          type(type),
          list(list),
          offset(BracketedNumber(context->arrayOffset).value_or(0)) {
        if (const auto size = BracketedNumber(context->arraySize); size && *size >= offset) {
            declared = *size - offset;
        }
    }

    int ReadItems() {
        while (PeekElement(context) == SOAP_OK) {
            if (ReadItem()) {
                return context->error;
            }
        }
        if (context->error != SOAP_NO_TAG) {
            return context->error;
        }
        context->error = SOAP_OK;
        return Finish();
    }

private:
    int ReadItem() {
        if (declared && context->position > 0) {
            next = context->positions[0] - offset;
            if (next < 0 || next >= *declared) {
                return context->error = SOAP_IOB;
            }
        }
        if (declared && next >= *declared) {
            return BeginElement(context, Nil::kAllowed) ? context->error : SkipContent(context, nullptr);
        }
        const auto index = static_cast<std::size_t>(next++);
        ++received;
        if (index >= entries.size() && Grow(next)) {
            return context->error;
        }
        if (IsReference(context)) {
            return BeginElement(context, Nil::kAllowed) ? context->error
                                                        : AwaitEntry(context, type, list, index);
        }
        Read(context, *type.target, nullptr, &entries[index], nullptr);
        return context->error;
    }

    int Grow(std::int64_t count) {
        if (count - received > kMaxAbsentEntries) {
            return context->error = SOAP_EOM;
        }
        return Allocating(context, [&] { entries.resize(static_cast<std::size_t>(count)); });
    }

    /// The tally is kept in the runtime's id table, which lasts as long as the answer, under a name that no
    /// element can have: their ids start with '#'.
    int CountAbsent(std::int64_t absent) {
        constexpr char kName[] = "absent entries";
        soap_ilist* tally = soap_lookup(context, kName);
        tally = tally ? tally : soap_enter(context, kName, 0, 0);
        if (!tally || absent > kMaxAbsentEntries - static_cast<std::int64_t>(tally->size)) {
            return context->error = SOAP_EOM;
        }
        tally->size += static_cast<std::size_t>(absent);
        return SOAP_OK;
    }

    int Finish() {
        const std::int64_t count = declared.value_or(received);
        if (count > received && CountAbsent(count - received)) {
            return context->error;
        }
        auto* array =
            static_cast<void**>(soap_malloc(context, static_cast<std::size_t>(count) * sizeof(void*)));
        if (!array) {
            return context->error;
        }
        std::fill(std::ranges::copy(entries, array).out, array + count, nullptr);
        SetEntries(type, list, array, static_cast<int>(count));
        return SOAP_OK;
    }

    soap* context;
    const Type& type;
    void* list;
    std::int64_t offset;
    std::optional<std::int64_t> declared;
    std::int64_t received = 0;
    std::int64_t next = 0;
    std::vector<void*> entries;
};

int ReadList(soap* context, const Type& type, const char* tag, void* list, const char* itemType) {
    if (BeginElement(context, Nil::kAllowed)) {
        return context->error;
    }
    context->error = soap_match_array(context, itemType) ? SOAP_TYPE : SOAP_OK;
    if (context->error || EnterId(context, type, list)) {
        return context->error;
    }
    if (!HasContent(context)) {
        return AwaitCopy(context, type, tag, list);
    }
    return ListReader(context, type, list).ReadItems() ? context->error : EndElement(context, tag);
}

}  // namespace

constexpr Codec kListCodec = {ResetList, MarkList, WriteList, ReadList};

}  // namespace service
