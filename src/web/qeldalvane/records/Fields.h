#pragma once

// What every record converter is made of.
//
// `X2Soap` turns a caller's record or field into a message object or member. What it makes lives in the SOAP
// context until the call ends, and a null member is left out of the request. `Soap2X` goes the other way. It
// builds a record with designated initialisers, so that the compiler notices a forgotten field, and takes
// every block from a CallerBlocks. All of them raise std::bad_alloc when memory runs out.

#include <cstdint>
#include <ctime>
#include <new>
#include <string>
#include <typeinfo>

#include "QelUtils/errors/ErrorCodes.h"
#include "service/Service.h"
#include "web/qeldalvane/records/CallerBlocks.h"

/// Raises `code` with the name of a record type as its argument.
[[noreturn]] void RaiseRecordError(qelutils::ErrorCode code, const std::type_info& recordType);

template <class Record>
bool IsValidRecord(const Record* record) {
    return record && record->size == sizeof(Record);
}

/// Raises code 8 for a null record, and code 3 for one whose size field is wrong.
template <class Record>
void CheckRecord(const Record* record) {
    if (!IsValidRecord(record)) {
        RaiseRecordError(record ? qelutils::kErrDataSize : qelutils::kErrMissingObject, typeid(Record));
    }
}

/// Passes on what the SOAP context has allocated, which reports failure by null.
template <class T>
T* Allocated(T* block) {
    if (!block) {
        throw std::bad_alloc();
    }
    return block;
}

/// A message object with its default values.
template <class T>
T* NewObject(struct soap* soap) {
    return Allocated(service::New<T>(soap));
}

/// An optional member that is present and holds a number, a flag or an enumerated value.
template <class T>
T* NewCell(struct soap* soap, T value) {
    return new (Allocated(soap_malloc(soap, sizeof(T)))) T(value);
}

enum class TextMode {
    kConvert,  ///< Between the system code page and UTF-8.
    kRaw,      ///< The bytes as they are.
};

/// A required text; null counts as empty.
std::string Utf8Text(const char* text);
std::string RawText(const char* text);
/// An id as the text of an "xsd:integer", read as a signed number.
std::string IdText(std::uint32_t id);

/// An optional text, absent when it is null or empty.
std::string* CStr2SoapStr(struct soap* soap, const char* text, TextMode mode = TextMode::kConvert);
/// An optional number, absent unless it is positive. A double must also be above the smallest normal one.
LONG64* Id2Soap(struct soap* soap, std::int32_t id);
double* Double2Soap(struct soap* soap, double value);
/// An optional flag that is always sent.
bool* Bool2Soap(struct soap* soap, bool value);

/// An optional 32-bit member that is always sent.
template <class T>
T* Int2Soap(struct soap* soap, T value) {
    static_assert(sizeof(T) == sizeof(std::int32_t));
    return NewCell(soap, value);
}

/// An optional 32-bit member, absent when it is 0.
template <class T>
T* OptInt2Soap(struct soap* soap, T value) {
    return value != 0 ? Int2Soap(soap, value) : nullptr;
}

/// A required text, as a new block even when it is empty.
char* SoapStr2CStr(CallerBlocks& blocks, const std::string& text, TextMode mode = TextMode::kConvert);
/// An optional text; null when it is absent.
char* SoapStr2CStr(CallerBlocks& blocks, const std::string* text, TextMode mode = TextMode::kConvert);

/// The decimal number that a text begins with, or 0. A number beyond 64 bits gives the nearest that fits.
std::int64_t LeadingNumber(const std::string& text);

/// The records have 32 bits for the wire's 64-bit numbers.
inline std::int32_t Low32(LONG64 value) {
    return static_cast<std::int32_t>(value);
}

/// Optional members; each gives 0 when the member is absent. A double that would not be sent counts as
/// absent.
double Soap2Double(const double* cell);
inline std::int32_t Soap2Int(const LONG64* cell) {
    return cell ? Low32(*cell) : 0;
}
inline std::int16_t Soap2Short(const LONG64* cell) {
    return static_cast<std::int16_t>(Soap2Int(cell));
}
inline std::int32_t Soap2Time(const std::time_t* cell) {
    return cell ? *cell : 0;
}
inline bool Soap2Bool(const bool* cell) {
    return cell && *cell;
}
