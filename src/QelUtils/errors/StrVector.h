#pragma once

#include <concepts>
#include <string>

#include "QelUtils/containers/QlVector.h"

/// A list of texts: the arguments of an error. Appending chains, as in `StrVector("name") << 3 << text`.
class StrVector : public QlVector<std::string> {
public:
    StrVector() = default;
    explicit StrVector(const std::string& text) { *this << text; }
    explicit StrVector(const char* text) { *this << text; }
    explicit StrVector(long value) { *this << value; }
    explicit StrVector(std::floating_point auto value) { *this << static_cast<double>(value); }
    StrVector(const StrVector&) = default;
    StrVector& operator=(const StrVector&) = default;
    virtual ~StrVector() = default;

    StrVector& operator<<(const std::string& text);
    /// A null pointer appends the empty text.
    StrVector& operator<<(const char* text);
    /// The character 0 appends the empty text.
    StrVector& operator<<(char character);
    /// Appends up to 15 significant digits. Plus infinity raises code 10, and minus infinity code 11.
    StrVector& operator<<(double value);

    /// Appends an integer's decimal text.
    template <std::integral T>
    StrVector& operator<<(T value) {
        return *this << std::to_string(value);
    }
};
