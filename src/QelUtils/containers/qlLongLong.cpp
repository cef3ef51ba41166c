#include "QelUtils/containers/qlLongLong.h"

#include <limits>

#include "QelUtils/errors/Raise.h"

using namespace qelutils;

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint32_t kWordMax = std::numeric_limits<std::uint32_t>::max();

QelExceptBaseArg OutOfRange(const StrVector& args, std::int32_t line = __builtin_LINE()) {
    return {kErrValueNotAllowed, Here("qlLongLong", line), args};
}

std::uint32_t Magnitude(std::int32_t negative) {
    return 0U - static_cast<std::uint32_t>(negative);
}

}  // namespace

qlLongLong& qlLongLong::operator=(std::int32_t other) {
    if (other < 0) {
        throw OutOfRange(StrVector() << High() << other);
    }
    return *this = static_cast<std::uint32_t>(other);
}

std::uint32_t qlLongLong::ToU32() const {
    if (High() != 0) {
        throw OutOfRange(StrVector() << High());
    }
    return Low();
}

std::int32_t qlLongLong::ToI32() const {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        throw OutOfRange(StrVector() << High() << Low());
    }
    return static_cast<std::int32_t>(value);
}

qlLongLong& qlLongLong::operator+=(const qlLongLong& other) {
    if (other.value > kMax - value) {
        // When only the carry does not fit, the error shows the high word that it would have gone into.
        const bool byCarry = other.High() == kWordMax - High();
        throw OutOfRange(StrVector() << (byCarry ? kWordMax : High()) << other.High());
    }
    value += other.value;
    return *this;
}

qlLongLong& qlLongLong::operator-=(const qlLongLong& other) {
    if (other.value > value) {
        const bool byBorrow = other.High() == High();
        throw OutOfRange(StrVector() << (byBorrow ? 0 : High()) << other.High());
    }
    value -= other.value;
    return *this;
}

qlLongLong& qlLongLong::operator+=(std::uint32_t other) {
    if (other > kMax - value) {
        throw OutOfRange(StrVector() << High() << other);
    }
    value += other;
    return *this;
}

qlLongLong& qlLongLong::operator-=(std::uint32_t other) {
    if (other > value) {
        throw OutOfRange(StrVector() << High() << other);
    }
    value -= other;
    return *this;
}

qlLongLong& qlLongLong::operator+=(std::int32_t other) {
    return other < 0 ? *this -= Magnitude(other) : *this += static_cast<std::uint32_t>(other);
}

qlLongLong& qlLongLong::operator-=(std::int32_t other) {
    return other < 0 ? *this += Magnitude(other) : *this -= static_cast<std::uint32_t>(other);
}
