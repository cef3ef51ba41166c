#include "QelUtils/errors/QelExceptBase.h"

#include <typeinfo>

#include "QelUtils/errors/Placeholders.h"
#include "QelUtils/errors/ResourceTexts.h"
#include "QelUtils/errors/SystemTexts.h"
#include "QelUtils/system/Modules.h"
#include "QelUtils/text/Format.h"
#include "QelUtils/text/TypeName.h"

using namespace qelutils;

namespace {

constexpr const char* kUnknownErrorText = "Unknown error!";
constexpr const char* kTextMissingText = "Error text for ErrorCode %1 is missing! Exception: %2, ErrPos: %3";

constexpr std::uint32_t kFileLabelId = 24047;
constexpr std::uint32_t kFunctionLabelId = 24048;
constexpr std::uint32_t kLineLabelId = 24049;

}  // namespace

QelExceptBase::QelExceptBase(std::int32_t code, const char* where)
    : QelExceptBase(code, nullptr, {}, where) {}

QelExceptBase::QelExceptBase(std::int32_t code, const QelExceptLocation& location, const char* where)
    : QelExceptBase(code, nullptr, location, where) {}

QelExceptBase::QelExceptBase(const char* message, const char* where)
    : QelExceptBase(kNoCode, message, {}, where) {}

QelExceptBase::QelExceptBase(const char* message, const QelExceptLocation& location, const char* where)
    : QelExceptBase(kNoCode, message, location, where) {}

QelExceptBase::QelExceptBase(std::int32_t code, const char* message, const QelExceptLocation& location,
                             const char* where)
    : message(message ? message : ""), where(where ? where : ""), code(code), location(location) {}

std::string QelExceptBase::PositionText(bool multiLine) const {
    return PositionText("", multiLine);
}

std::string QelExceptBase::PositionText(const std::string& moduleName, bool multiLine) const {
    if (location.file.empty()) {
        return {};
    }
    const auto label = [&](std::uint32_t id, const std::string& english) {
        return LoadResString(id, english, moduleName, /*throwOnError=*/false, /*stripAmpersands=*/true, "");
    };
    return Format(multiLine ? "%-12s%s\r\n%-12s%s\r\n%-12s%d" : "%s %s, %s %s, %s %d",
                  label(kFileLabelId, "file").c_str(), location.file.c_str(),
                  label(kFunctionLabelId, "function").c_str(), location.function.c_str(),
                  label(kLineLabelId, "line").c_str(), location.line);
}

const char* QelExceptBase::what() const noexcept {
    try {
        return GetText(nullptr);
    } catch (...) {
        return kUnknownErrorText;
    }
}

const char* QelExceptBase::GetText(const char* language) const {
    const std::string name = language ? language : "";
    const char* text = BuildText(name);
    return *text != '\0' ? text : QelExceptBase::BuildText(name);
}

const char* QelExceptBase::BuildText(const std::string& language) const {
    if (message.empty()) {
        message = TextOfCode(language);
    }
    return message.c_str();
}

std::string QelExceptBase::TextOfCode(const std::string& language) const {
    const HMODULE module = ModuleHandleByObject(nullptr, /*throwOnError=*/false);
    const auto load = [&](std::int32_t wanted, const char* withoutId) {
        const std::uint16_t id = CodeToResourceId(wanted);
        return id != 0 ? LoadText(id, module, language) : std::string(withoutId);
    };

    if (GetResourceId() != 0) {
        if (std::string text = load(code, ""); !text.empty()) {
            return text;
        }
    } else if (const std::string text = load(kErrUnknown, kUnknownErrorText); !text.empty()) {
        return Format("%s (%d)", text.c_str(), code);
    }

    StrVector details;
    details << code << TypeName(typeid(*this));
    if (!location.file.empty()) {
        details << PositionText(/*multiLine=*/false);
    }
    messageFilled = true;
    return SubstitutePlaceholders(load(kErrTextMissing, kTextMissingText), details, nullptr);
}

std::string QelExceptBase::LoadText(std::uint16_t id, HMODULE module, const std::string& language) const {
    std::string text;
    const std::uint32_t error = LoadResText(id, module, &text, /*stripAmpersands=*/true, language);
    return error == ERROR_SUCCESS ? text : SystemErrorText(error, language);
}

std::uint16_t QelExceptBase::CodeToResourceId(std::int32_t code) const {
    const struct {
        Range codes;
        std::uint16_t firstId;
    } ranges[] = {
        {GetOwnRange(), GetOwnBaseId()},
        {GetCommonRange(), GetCommonBaseId()},
        {QelExceptBase::GetOwnRange(), QelExceptBase::GetOwnBaseId()},
        {QelExceptBase::GetCommonRange(), QelExceptBase::GetCommonBaseId()},
    };
    for (const auto& [codes, firstId] : ranges) {
        if (codes.Contains(code)) {
            return static_cast<std::uint16_t>(firstId + (code - codes.low));
        }
    }
    return 0;
}

bool QelExceptBase::IsGeneralError() const {
    return IsAlwaysGeneral() || (IsOutsideCommonRange() && !GetOwnRange().Contains(code)) || IsGeneralCode();
}

bool QelExceptBase::IsGeneralCode() const {
    switch (code) {
        case kErrUnknown:
        case kErrOutOfMemory:
        case kErrDataSize:
        case kErrForbidden:
        case kErrMissingObject:
        case kErrInvalidObject:
            return true;
        default:
            return false;
    }
}
