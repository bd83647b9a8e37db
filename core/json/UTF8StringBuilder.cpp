/*
 * Encodes code points into one to four UTF-8 bytes and copies or fills byte runs in a caller's
 * vector at a moving offset. Each add works out its length, calls Reserve, writes, and only then
 * advances the offset. The vector's size serves as capacity, so Offset(), not size(), tells where
 * the content ends.
 */
#include "core/json/UTF8StringBuilder.h"

#include <cstring>

#include "base/Assert.h"
#include "base/Exceptions.h"

namespace Corvane::Core {

UTF8StringBuilder::UTF8StringBuilder(std::vector<uint8_t>& buffer, int64_t position, bool autoResizeBuffer)
    : autoResizeBuffer(autoResizeBuffer), buffer(&buffer), offset(position) {
    VITREL_CHECK(position >= 0);
    if (offset < 0) offset = 0;
}

// Called by Reserve when a write would pass the end, before the calling add touches bytes or
// offset, so the throw for a fixed array leaves both as they were.
void UTF8StringBuilder::Grow(int64_t length) {
    if (!autoResizeBuffer) throw Base::IndexOutOfRangeException();
    ByteArrayUtils::EnsureCapacity(*buffer, offset, length);
}

void UTF8StringBuilder::AddCharacter(char32_t codePoint) {
    const uint32_t cp = codePoint;
    const int count = GetNumberOfEncodedBytes(codePoint);
    if (count == 0) return;
    Reserve(count);
    // Taken after Reserve because growing the vector may move its storage and leave an older
    // pointer dangling.
    uint8_t* out = buffer->data() + offset;
    switch (count) {
    case 1:
        out[0] = static_cast<uint8_t>(cp);
        break;
    case 2:
        out[0] = static_cast<uint8_t>(b1100_0000U | (cp >> 6));
        out[1] = static_cast<uint8_t>(b1000_0000U | (cp & b0011_1111U));
        break;
    case 3:
        // U+20AC gives E2 82 AC: 0x20AC >> 12 is 2, the middle six bits are 2 and the low six are
        // 0x2C, each or-ed with its marker bits.
        out[0] = static_cast<uint8_t>(b1110_0000U | (cp >> 12));
        out[1] = static_cast<uint8_t>(b1000_0000U | ((cp >> 6) & b0011_1111U));
        out[2] = static_cast<uint8_t>(b1000_0000U | (cp & b0011_1111U));
        break;
    default:
        out[0] = static_cast<uint8_t>(b1111_0000U | (cp >> 18));
        out[1] = static_cast<uint8_t>(b1000_0000U | ((cp >> 12) & b0011_1111U));
        out[2] = static_cast<uint8_t>(b1000_0000U | ((cp >> 6) & b0011_1111U));
        out[3] = static_cast<uint8_t>(b1000_0000U | (cp & b0011_1111U));
        break;
    }
    offset += count;
}

void UTF8StringBuilder::AddString(std::string_view text) {
    AddSubstring(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 0,
                 static_cast<int64_t>(text.size()));
}

void UTF8StringBuilder::AddSubstring(std::span<const uint8_t> bytes, int64_t start, int64_t length) {
    if (!VITREL_CHECK(start >= 0 && length >= 0 && start + length <= static_cast<int64_t>(bytes.size())))
        return;
    // memcpy must not get the null pointer that an empty span may hold.
    if (length == 0) return;
    Reserve(length);
    std::memcpy(buffer->data() + offset, bytes.data() + start, static_cast<size_t>(length));
    offset += length;
}

void UTF8StringBuilder::AddPadding(uint8_t byte, int64_t count) {
    if (count <= 0) return;
    Reserve(count);
    std::memset(buffer->data() + offset, byte, static_cast<size_t>(count));
    offset += count;
}

void UTF8StringBuilder::AddStringSlow(std::string_view text) {
    // Strings are UTF-8 already: their bytes are their encoding.
    AddString(text);
}

int UTF8StringBuilder::GetNumberOfEncodedBytes(char32_t codePoint) {
    const uint32_t cp = codePoint;
    if (cp < 0x80) return 1;
    if (cp < 0x800) return 2;
    if (cp <= 0xFFFF) return 3;
    if (cp <= 0x10FFFF) return 4;
    return 0;
}

}  // namespace Corvane::Core
