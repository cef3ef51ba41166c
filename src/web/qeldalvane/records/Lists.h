#pragma once

// The two ways between a caller's list record and a message's array.

#include <cstdint>
#include <span>
#include <type_traits>

#include "web/qeldalvane/records/Fields.h"

/// The item record of a list record.
template <class List>
using ItemOf = std::remove_pointer_t<decltype(List::items)>;

template <class List>
bool HasItems(const List& list) {
    return list.items && list.count > 0;
}

/// The elements of an array that may be absent. A nil element is null.
template <class Array>
auto ElementsOf(const Array* array) {
    using Elements = std::span<const std::remove_pointer_t<decltype(Array::__ptr)>>;
    return array && array->__ptr && array->__size > 0 ? Elements(array->__ptr, array->__size) : Elements();
}

/// A new array with `convert(soap, &item)` of each item. Raises as CheckRecord does for the list, and code 3
/// naming the item type when the list has items and its byte size does not fit their count.
template <class Array, class List, class Convert>
Array* ItemList2Soap(struct soap* soap, const List* list, Convert convert) {
    CheckRecord(list);
    auto* array = NewObject<Array>(soap);
    if (!HasItems(*list)) {
        return array;
    }
    if (list->byteSize != std::uint64_t{list->count} * sizeof(ItemOf<List>)) {
        RaiseRecordError(qelutils::kErrDataSize, typeid(ItemOf<List>));
    }
    void* elements = Allocated(soap_malloc(soap, list->count * sizeof(void*)));
    array->__ptr = static_cast<decltype(array->__ptr)>(elements);
    for (const ItemOf<List>& item : std::span(list->items, list->count)) {
        array->__ptr[array->__size] = convert(soap, &item);
        ++array->__size;
    }
    return array;
}

/// What a nil element becomes. The lists differ in this, and callers may tell nil by it.
enum class NilItem { kAllZero, kSizeOnly };

/// A record that is all zero but for its size field.
template <class Record>
Record SizeOnly() {
    Record record{};
    record.size = sizeof(Record);
    return record;
}

/// A list record with `convert(blocks, element)` of each element. It has an item block even when it is empty.
template <class List, class Elements, class Convert>
List ConvertElements(CallerBlocks& blocks, const Elements& elements, Convert convert,
                     NilItem nil = NilItem::kAllZero) {
    using Item = ItemOf<List>;
    const std::uint32_t count = elements.size();
    Item* const items = blocks.Allocate<Item>(count);
    const Item nilItem = nil == NilItem::kSizeOnly ? SizeOnly<Item>() : Item{};
    for (std::uint32_t i = 0; i < count; ++i) {
        items[i] = elements[i] ? convert(blocks, *elements[i]) : nilItem;
    }
    return {.size = sizeof(List), .byteSize = count * sizeof(Item), .items = items, .count = count};
}

/// The same for all elements of an array, but an absent or empty array gives a list without an item block.
template <class List, class Array, class Convert>
List Soap2ItemList(CallerBlocks& blocks, const Array* array, Convert convert,
                   NilItem nil = NilItem::kAllZero) {
    const auto elements = ElementsOf(array);
    return elements.empty() ? SizeOnly<List>() : ConvertElements<List>(blocks, elements, convert, nil);
}
