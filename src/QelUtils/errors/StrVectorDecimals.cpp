// Apart from the rest of the class, so that raising an error does not link in the locale machinery.

#include "QelUtils/errors/StrVector.h"
#include "QelUtils/text/Decimals.h"

StrVector& StrVector::operator<<(double value) {
    return *this << qelutils::DoubleToStr(value, qelutils::kAllDecimals);
}
