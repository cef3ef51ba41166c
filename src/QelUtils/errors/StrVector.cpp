#include "QelUtils/errors/StrVector.h"

StrVector& StrVector::operator<<(const std::string& text) {
    push_back(text);
    return *this;
}

StrVector& StrVector::operator<<(const char* text) {
    emplace_back(text ? text : "");
    return *this;
}

StrVector& StrVector::operator<<(char character) {
    const char text[] = {character, '\0'};
    return *this << text;
}
