#include "QelUtils/errors/Raise.h"

namespace qelutils {

std::uint32_t ReportLastError(bool throwOnError, const char* unit,
                              std::initializer_list<std::string_view> args, std::int32_t line) {
    const std::uint32_t error = GetLastError();
    if (throwOnError) {
        StrVector texts;
        texts.assign(args.begin(), args.end());
        throw QelExceptSys(error, Here(unit, line), texts);
    }
    return error;
}

}  // namespace qelutils
