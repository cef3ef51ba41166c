#pragma once

#include <cstdint>
#include <string>

#include "QelUtils/errors/QelExceptBase.h"
#include "QelUtils/errors/StrVector.h"

struct soap;

/// An error whose text has placeholders, with the arguments that fill them.
class QelExceptBaseArg : public QelExceptBase {
public:
    QelExceptBaseArg(std::int32_t code, const StrVector& args, const char* where = nullptr)
        : QelExceptBase(code, where), args(args) {}
    QelExceptBaseArg(std::int32_t code, const QelExceptLocation& location, const StrVector& args,
                     const char* where = nullptr)
        : QelExceptBase(code, location, where), args(args) {}
    QelExceptBaseArg(const char* message, const StrVector& args, const char* where = nullptr)
        : QelExceptBase(message, where), args(args) {}
    QelExceptBaseArg(const char* message, const QelExceptLocation& location, const StrVector& args,
                     const char* where = nullptr)
        : QelExceptBase(message, location, where), args(args) {}
    QelExceptBaseArg(std::int32_t code, const char* message, const QelExceptLocation& location,
                     const StrVector& args, const char* where = nullptr)
        : QelExceptBase(code, message, location, where), args(args) {}

    const char* GetText(const char* language) const override;
    virtual StrVector* GetArgs() const { return &args; }
    /// `text` with this error's arguments filled in, as qelutils::SubstituteArguments does it.
    virtual std::string Substitute(std::string text) const;

private:
    mutable std::string builtText;
    mutable StrVector args;
};

/// A failed Win32 call. Its code is the system's error number, and its text the system's message.
class QelExceptSys : public QelExceptBaseArg {
public:
    QelExceptSys(std::uint32_t systemError, const QelExceptLocation& location, const StrVector& args,
                 const char* where = nullptr)
        : QelExceptBaseArg(static_cast<std::int32_t>(systemError), location, args, where) {}

    const char* BuildText(const std::string& language) const override;
};

/// The base of the classes that own the codes `Low` to `High`, whose texts have the ids 20000 + code.
template <std::int32_t Low, std::int32_t High>
class QelExceptRange : public QelExceptBaseArg {
public:
    QelExceptRange(std::int32_t code, const StrVector& args, const char* where = nullptr)
        : QelExceptBaseArg(code, args, where) {}
    QelExceptRange(std::int32_t code, const QelExceptLocation& location, const StrVector& args,
                   const char* where = nullptr)
        : QelExceptBaseArg(code, location, args, where) {}

    Range GetOwnRange() const override { return {Low, High}; }
    std::uint16_t GetOwnBaseId() const override { return QelExceptBase::GetOwnBaseId() + Low; }
};

namespace qelDate {

/// An invalid date, time or date picture.
class QelExceptDateTime : public QelExceptRange<650, 699> {
public:
    using QelExceptRange::QelExceptRange;
};

}  // namespace qelDate

/// A failed operation on a file, a directory or a path.
class QelFileExcept : public QelExceptRange<700, 749> {
public:
    using QelExceptRange::QelExceptRange;
};

/// An exchange that failed in the transport, in HTTP or in SOAP.
class QelExceptSoap : public QelExceptRange<2600, 2699> {
public:
    using QelExceptRange::QelExceptRange;

    /// Turns the error that a SOAP context holds into a result code, stores its text in `textOut` unless that
    /// is null, and has the message log flushed. Despite its name it raises nothing of its own.
    static std::int32_t ThrowFromSoap(const QelExceptLocation& location, struct soap* soap,
                                      std::string* textOut, const char* language);

    bool IsGeneralError() const override { return true; }
};

/// An error that the service reported.
class QelExceptDalv : public QelExceptRange<2800, 2849> {
public:
    using QelExceptRange::QelExceptRange;

    bool IsGeneralError() const override { return true; }
};
