#pragma once

#include <cstdint>
#include <span>

#include "QelUtils/system/MallocPtr.h"

/// Owns one block of bytes from malloc, and a position inside it.
///
/// Whatever replaces the block or gives it up sets the position to 0. An operation that raises leaves the
/// buffer as it was. The bytes given to an operation may be the buffer's own.
class QelBuf {
public:
    /// A position from 0 to the length of its buffer.
    class Cursor {
    public:
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;

        std::uint32_t Position() const { return position; }
        /// Raises kErrTooLarge for a position beyond the end.
        void SetPosition(std::uint32_t position);
        /// Moves by `delta` and gives the new position. A move past the start or the end stops there, or with
        /// `throwOnError` raises kErrTooSmall or kErrTooLarge.
        std::uint32_t Move(std::int32_t delta, bool throwOnError);

    private:
        friend class QelBuf;
        explicit Cursor(const QelBuf& buffer) : buffer(buffer) {}

        const QelBuf& buffer;
        std::uint32_t position = 0;
    };

    QelBuf() = default;
    QelBuf(const char* data, std::int32_t length) { Append(data, length); }
    /// `size` bytes of the value `fill`. Give the size unsigned: `QelBuf(0, 5)` reads the 0 as a null
    /// pointer.
    QelBuf(std::uint8_t fill, std::uint32_t size) { Append(fill, size); }
    QelBuf(const QelBuf&) = delete;
    QelBuf& operator=(const QelBuf&) = delete;
    virtual ~QelBuf() = default;

    /// Frees the block.
    void Free() { Replace({}); }
    /// Frees the block and takes over `data`, which comes from malloc.
    void Attach(void* data, std::uint32_t length);
    /// Hands the block to the caller, who frees it. An empty buffer gives null and 0.
    void Detach(std::uint8_t** data, std::uint32_t* length);
    void Detach(char** data, std::uint32_t* length);
    /// Forgets the block without freeing it, for a block whose owner is elsewhere.
    void Release();

    /// The bytes; never null, since a buffer without a block gives an empty text.
    const std::uint8_t* Data() const;
    std::uint32_t Length() const { return block.length; }
    bool IsEmpty() const { return Length() == 0; }

    /// Replace the contents, or add to them. A null `data` counts as no bytes. A negative length, or a total
    /// that a length cannot hold, raises kErrValueNotAllowed.
    QelBuf& Assign(const void* data, std::int32_t length);
    QelBuf& Assign(std::uint8_t fill, std::uint32_t size);
    QelBuf& Append(const void* data, std::int32_t length);
    QelBuf& Append(const QelBuf& other) { return AppendBytes(other.Bytes()); }
    QelBuf& Append(std::uint8_t fill, std::uint32_t size);

    /// Overwrites `size` bytes at `pos`. A range that is not inside the buffer gives false, or with
    /// `throwOnError` raises kErrValueNotAllowed.
    bool Write(std::uint32_t pos, const void* data, std::uint32_t size, bool throwOnError);
    /// Stores in `*out` a new block that starts with the `size` bytes at `pos`, and their number in
    /// `*outLength`; a `size` of 0 means all up to the end. The block is as long as the whole buffer, null
    /// for an empty one, and the caller frees it. `freeOld` frees the block that `*out` held. Fails as Write
    /// does.
    bool CopyOut(std::uint8_t** out, std::uint32_t* outLength, bool freeOld, std::uint32_t pos,
                 std::uint32_t size, bool throwOnError) const;

    friend bool operator==(const QelBuf& left, const QelBuf& right);
    /// Whether `data` starts with the buffer's bytes. An empty buffer equals null and nothing else.
    friend bool operator==(const QelBuf& buffer, const std::uint8_t* data);

    Cursor cursor{*this};

private:
    struct Block {
        qelutils::MallocPtr<std::uint8_t> data;
        std::uint32_t length = 0;
    };
    using ByteSpan = std::span<const std::uint8_t>;

    static Block FilledBlock(std::uint8_t fill, std::uint32_t size);
    static Block JoinedBlock(ByteSpan head, ByteSpan tail);

    ByteSpan Bytes() const { return {Data(), Length()}; }
    ByteSpan CheckedBytes(const void* data, std::int32_t length) const;
    bool CheckRange(std::uint32_t pos, std::uint32_t size, bool throwOnError) const;
    QelBuf& AppendBytes(ByteSpan bytes);
    QelBuf& Replace(Block replacement);

    Block block;
};
