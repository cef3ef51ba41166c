#include "QelUtils/text/Format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "QelUtils/system/MallocPtr.h"

namespace qelutils {

std::string Format(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = FormatList(format, args);
    va_end(args);
    return text;
}

std::string FormatList(const char* format, std::va_list args) {
    std::va_list measured;
    va_copy(measured, args);
    std::string text(std::max(_vscprintf(format, measured), 0), '\0');
    va_end(measured);
    _vsnprintf(text.data(), text.size(), format, args);
    return text;
}

std::int32_t FormatToBuffer(const char* format, std::va_list args, char** buffer) {
    const std::string text = FormatList(format, args);
    MallocPtr<char> block = AllocateBlock<char>(text.size() + 1);
    std::memcpy(block.get(), text.c_str(), text.size() + 1);
    std::free(std::exchange(*buffer, block.release()));
    return static_cast<std::int32_t>(text.size());
}

}  // namespace qelutils
