/*
 * Fills a QelBuf by running the conversions that return a new block and attaching that block to
 * the buffer.
 */
#include "QelUtils/containers/QelBuf.h"
#include "QelUtils/text/CodePages.h"

namespace qelutils {
namespace {

template <class To, class From>
bool ConvertIntoBuffer(std::uint32_t (*convert)(const From*, To**, bool), const From* src, QelBuf& out,
                       bool throwOnError) {
    To* block = nullptr;
    const std::uint32_t count = convert(src, &block, throwOnError);
    // A successful count includes the terminator, so even an empty text gives 1 and 0 can only
    // mean failure.
    if (count == 0) {
        return false;
    }
    // The count is in characters and the buffer's size in bytes: "ab" as wide text is 3
    // characters, 6 bytes on Windows.
    out.Attach(block, count * sizeof(To));
    return true;
}

}  // namespace

bool Utf8ToAnsi(const char* src, QelBuf& out, bool throwOnError) {
    return ConvertIntoBuffer<char, char>(Utf8ToAnsi, src, out, throwOnError);
}

bool AnsiToUtf8(const char* src, QelBuf& out, bool throwOnError) {
    return ConvertIntoBuffer<char, char>(AnsiToUtf8, src, out, throwOnError);
}

bool WideToAnsi(const wchar_t* src, QelBuf& out, bool throwOnError) {
    return ConvertIntoBuffer<char, wchar_t>(WideToAnsi, src, out, throwOnError);
}

bool AnsiToWide(const char* src, QelBuf& out, bool throwOnError) {
    return ConvertIntoBuffer<wchar_t, char>(AnsiToWide, src, out, throwOnError);
}

}  // namespace qelutils
