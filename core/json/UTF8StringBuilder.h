#pragma once
// Appends bytes and UTF-8 encoded text to a byte array at a moving offset.
// With autoResizeBuffer the array grows through ByteArrayUtils; without it
// an add that does not fit throws IndexOutOfRangeException and writes
// nothing, so the array is never written past its end.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/json/ByteArrayUtils.h"

namespace Corvane::Core {

class UTF8StringBuilder {
public:
    // UTF-8 bit masks.
    static constexpr uint32_t b0000_0111U = 7;
    static constexpr uint32_t b0000_1111U = 15;
    static constexpr uint32_t b0001_1111U = 31;
    static constexpr uint32_t b0011_1111U = 63;
    static constexpr uint32_t b0111_1111U = 127;
    static constexpr uint32_t b1000_0000U = 128;
    static constexpr uint32_t b1100_0000U = 192;
    static constexpr uint32_t b1110_0000U = 224;
    static constexpr uint32_t b1111_0000U = 240;

    // Writes into `buffer` (which must outlive the builder) from `position`.
    UTF8StringBuilder(std::vector<uint8_t>& buffer, int64_t position, bool autoResizeBuffer = true);

    void AddCharacter(uint8_t byte) {
        Reserve(1);
        (*buffer)[static_cast<size_t>(offset++)] = byte;
    }
    // The UTF-8 encoding of a code point; nothing from 0x110000 on.
    void AddCharacter(char32_t codePoint);
    void AddString(std::span<const uint8_t> bytes) { AddSubstring(bytes, 0, static_cast<int64_t>(bytes.size())); }
    void AddString(std::string_view text);
    void AddSubstring(std::span<const uint8_t> bytes, int64_t length) { AddSubstring(bytes, 0, length); }
    void AddSubstring(std::span<const uint8_t> bytes, int64_t start, int64_t length);
    void AddPadding(uint8_t byte, int64_t count);
    // The UTF-8 encoding of a whole text (the text's own bytes).
    void AddStringSlow(std::string_view text);

    static int GetNumberOfEncodedBytes(char32_t codePoint);

    // For a writer that filled the array's free room itself: the offset
    // moves to end, a position within the array.
    void Commit(const uint8_t* end) { offset = end - buffer->data(); }

    int64_t Offset() const { return offset; }
    bool AutoResizeBuffer() const { return autoResizeBuffer; }
    std::vector<uint8_t>& Buffer() { return *buffer; }

private:
    void Reserve(int64_t length) {
        if (offset + length <= static_cast<int64_t>(buffer->size())) return;
        Grow(length);
    }
    void Grow(int64_t length);

    bool autoResizeBuffer;
    std::vector<uint8_t>* buffer;
    int64_t offset;
};

}  // namespace Corvane::Core
