#include "web/qeldalvane/records/Enumerations.h"

#include <string>

namespace enumerations {
namespace {

int WireOf(const Mapping& mapping, int value) {
    const int position = value - mapping.first;
    const int last = mapping.last - mapping.first;
    if (mapping.order == Order::kLastFirst) {
        return position == last ? 0 : position + 1;
    }
    if (mapping.order == Order::kLastTwoSwapped && position >= last - 1) {
        return position == last ? last - 1 : last;
    }
    return position;
}

[[noreturn]] void Refuse(const std::string& converter, int value, const QelExceptLocation& where) {
    throw QelExceptBaseArg(qelutils::kErrValueNotAllowed, where, StrVector(converter) << value);
}

}  // namespace

int Mapping::ToWire(std::int16_t value, const QelExceptLocation& where) const {
    if (value < first || value > last) {
        Refuse(std::string(name) + "2Soap", value, where);
    }
    return WireOf(*this, value);
}

std::int16_t Mapping::FromWire(int wire, const QelExceptLocation& where) const {
    for (std::int16_t value = first; value <= last; ++value) {
        if (WireOf(*this, value) == wire) {
            return value;
        }
    }
    Refuse(std::string("Soap2") + name, wire, where);
}

}  // namespace enumerations
