#pragma once

#include <windows.h>

#include <cstdint>
#include <exception>
#include <string>

#include "QelUtils/errors/ErrorCodes.h"

/// Where an error was raised. An empty `file` means that no position was given.
struct QelExceptLocation {
    QelExceptLocation() = default;
    QelExceptLocation(const char* file, const char* function, std::int32_t line)
        : file(file), function(function), line(line) {}

    std::string file;
    std::string function;
    std::int32_t line = 0;
};

/// The root of the library's exceptions: a code, a position, and a text that is loaded from the string
/// table only when somebody asks for it. Each class owns a range of codes and a range of text ids.
///
/// Asking for the text changes the object, so one exception serves one thread.
class QelExceptBase : public std::exception {
public:
    /// A range of codes, both ends included.
    struct Range {
        std::int32_t low;
        std::int32_t high;

        bool Contains(std::int32_t code) const { return low <= code && code <= high; }
    };

    explicit QelExceptBase(std::int32_t code, const char* where = nullptr);
    QelExceptBase(std::int32_t code, const QelExceptLocation& location, const char* where = nullptr);
    explicit QelExceptBase(const char* message, const char* where = nullptr);
    QelExceptBase(const char* message, const QelExceptLocation& location, const char* where = nullptr);
    QelExceptBase(std::int32_t code, const char* message, const QelExceptLocation& location,
                  const char* where = nullptr);

    std::int32_t GetErrorCode() const { return code; }
    virtual const char* GetWhere() const { return where.c_str(); }
    const QelExceptLocation* Location() const { return &location; }
    QelExceptLocation& GetLocation(QelExceptLocation& out) const { return out = location; }

    /// The position on one line or on three; empty when there is none. The labels come from the string
    /// table of the host program, or of the named module, and are English where it has none.
    std::string PositionText(bool multiLine) const;
    std::string PositionText(const std::string& moduleName, bool multiLine) const;

    /// GetText in the default language, or a fixed text when there is no memory to build that.
    const char* what() const noexcept override;
    /// The text in the named language; null or empty names the default one. The pointer is valid until the
    /// next request for this object's text.
    virtual const char* GetText(const char* language) const;
    /// Builds `message` on the first call and returns it, its placeholders unfilled unless it is the text for
    /// a missing text, which is filled with the code, the class and the position.
    virtual const char* BuildText(const std::string& language) const;
    /// The text of a string-table id, or the system's message for the error that loading it gave.
    virtual std::string LoadText(std::uint16_t id, HMODULE module, const std::string& language) const;

    /// The string-table id of a code's text; 0 for a code outside every range.
    virtual std::uint16_t CodeToResourceId(std::int32_t code) const;
    virtual std::uint16_t GetResourceId() const { return CodeToResourceId(code); }
    virtual Range GetOwnRange() const { return {0, 249}; }
    virtual std::uint16_t GetOwnBaseId() const { return 20000; }
    virtual Range GetCommonRange() const { return {250, 299}; }
    virtual std::uint16_t GetCommonBaseId() const { return 20250; }

    virtual bool IsOutsideCommonRange() const { return !GetCommonRange().Contains(code); }
    /// True for an error that says nothing specific to this class.
    virtual bool IsGeneralError() const;
    virtual bool IsAlwaysGeneral() const { return false; }
    virtual bool IsGeneralCode() const;

protected:
    mutable std::string message;
    /// Whether `message` is the text for a missing text, whose placeholders were filled as it was built.
    mutable bool messageFilled = false;

private:
    std::string TextOfCode(const std::string& language) const;

    std::string where;
    std::int32_t code;
    QelExceptLocation location;
};

/// An index beyond the end of a QlVector.
class QlVectorExcept : public QelExceptBase {
public:
    QlVectorExcept() : QelExceptBase(qelutils::kErrDataNotFound) {}
};
