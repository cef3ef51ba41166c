#include "QelUtils/containers/QelBuf.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>

#include "QelUtils/errors/Raise.h"

using namespace qelutils;

namespace {

constexpr const char* kUnit = "QelBuf";

void CheckTotal(std::uint32_t length, std::uint32_t added) {
    if (added > std::numeric_limits<std::uint32_t>::max() - length) {
        throw QelExceptBaseArg(kErrValueNotAllowed, Here(kUnit), StrVector() << length << added);
    }
}

}  // namespace

void QelBuf::Cursor::SetPosition(std::uint32_t position) {
    if (position > buffer.Length()) {
        throw QelExceptBaseArg(kErrTooLarge, Here(kUnit), StrVector() << position);
    }
    this->position = position;
}

std::uint32_t QelBuf::Cursor::Move(std::int32_t delta, bool throwOnError) {
    const std::int64_t wanted = std::int64_t{position} + delta;
    const std::int64_t reached = std::clamp<std::int64_t>(wanted, 0, buffer.Length());
    if (reached != wanted && throwOnError) {
        throw QelExceptBaseArg(wanted < 0 ? kErrTooSmall : kErrTooLarge, Here(kUnit), StrVector() << delta);
    }
    return position = static_cast<std::uint32_t>(reached);
}

void QelBuf::Attach(void* data, std::uint32_t length) {
    if (data == block.data.get()) {
        Release();
    }
    Replace({MallocPtr<std::uint8_t>(static_cast<std::uint8_t*>(data)), data ? length : 0});
}

void QelBuf::Detach(std::uint8_t** data, std::uint32_t* length) {
    *data = block.data.get();
    *length = block.length;
    Release();
}

void QelBuf::Detach(char** data, std::uint32_t* length) {
    std::uint8_t* bytes = nullptr;
    Detach(&bytes, length);
    *data = reinterpret_cast<char*>(bytes);
}

void QelBuf::Release() {
    std::ignore = block.data.release();
    Free();
}

const std::uint8_t* QelBuf::Data() const {
    static constexpr std::uint8_t kEmptyText = 0;
    return block.data ? block.data.get() : &kEmptyText;
}

QelBuf& QelBuf::Assign(const void* data, std::int32_t length) {
    return Replace(JoinedBlock({}, CheckedBytes(data, length)));
}

QelBuf& QelBuf::Assign(std::uint8_t fill, std::uint32_t size) {
    return Replace(FilledBlock(fill, size));
}

QelBuf& QelBuf::Append(const void* data, std::int32_t length) {
    return AppendBytes(CheckedBytes(data, length));
}

QelBuf& QelBuf::Append(std::uint8_t fill, std::uint32_t size) {
    if (size == 0) {
        return *this;
    }
    CheckTotal(Length(), size);
    Block grown = FilledBlock(fill, Length() + size);
    std::ranges::copy(Bytes(), grown.data.get());
    return Replace(std::move(grown));
}

bool QelBuf::Write(std::uint32_t pos, const void* data, std::uint32_t size, bool throwOnError) {
    if (!CheckRange(pos, size, throwOnError)) {
        return false;
    }
    if (size != 0) {
        std::memmove(block.data.get() + pos, data, size);
    }
    return true;
}

bool QelBuf::CopyOut(std::uint8_t** out, std::uint32_t* outLength, bool freeOld, std::uint32_t pos,
                     std::uint32_t size, bool throwOnError) const {
    if (!CheckRange(pos, size, throwOnError)) {
        return false;
    }
    const ByteSpan part = Bytes().subspan(pos, size == 0 ? std::dynamic_extent : size);
    Block copy = FilledBlock(0, Length());
    std::ranges::copy(part, copy.data.get());
    if (freeOld) {
        std::free(*out);
    }
    *out = copy.data.release();
    *outLength = part.size();
    return true;
}

bool operator==(const QelBuf& left, const QelBuf& right) {
    return std::ranges::equal(left.Bytes(), right.Bytes());
}

bool operator==(const QelBuf& buffer, const std::uint8_t* data) {
    if (!data || buffer.IsEmpty()) {
        return !data && buffer.IsEmpty();
    }
    return std::memcmp(buffer.Data(), data, buffer.Length()) == 0;
}

QelBuf::Block QelBuf::FilledBlock(std::uint8_t fill, std::uint32_t size) {
    if (size == 0) {
        return {};
    }
    Block filled{AllocateBlock<std::uint8_t>(size), size};
    std::fill_n(filled.data.get(), size, fill);
    return filled;
}

QelBuf::Block QelBuf::JoinedBlock(ByteSpan head, ByteSpan tail) {
    CheckTotal(head.size(), tail.size());
    Block joined = FilledBlock(0, head.size() + tail.size());
    std::ranges::copy(tail, std::ranges::copy(head, joined.data.get()).out);
    return joined;
}

QelBuf::ByteSpan QelBuf::CheckedBytes(const void* data, std::int32_t length) const {
    if (length < 0) {
        throw QelExceptBaseArg(kErrValueNotAllowed, Here(kUnit), StrVector() << Length() << length);
    }
    return data ? ByteSpan(static_cast<const std::uint8_t*>(data), length) : ByteSpan();
}

bool QelBuf::CheckRange(std::uint32_t pos, std::uint32_t size, bool throwOnError) const {
    const bool inside = pos <= Length() && size <= Length() - pos;
    if (!inside && throwOnError) {
        throw QelExceptBaseArg(kErrValueNotAllowed, Here(kUnit), StrVector() << Length() << pos);
    }
    return inside;
}

QelBuf& QelBuf::AppendBytes(ByteSpan bytes) {
    return bytes.empty() ? *this : Replace(JoinedBlock(Bytes(), bytes));
}

QelBuf& QelBuf::Replace(Block replacement) {
    block = std::move(replacement);
    cursor.position = 0;
    return *this;
}
