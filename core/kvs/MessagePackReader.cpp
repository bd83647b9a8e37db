/*
 * Decodes MessagePack values by looking at the code byte that starts each one and moving a single
 * cursor through the data. Scalar and string reads consume the whole value, while the array, map,
 * extension and bin header reads return a count or length and leave the cursor on the contents for
 * the caller to consume. Lengths and counts are checked against the remaining bytes before they
 * are used or returned. A failed read may leave the cursor inside a value, so a caller should not
 * carry on with the same reader after an exception.
 */
#include "core/kvs/MessagePackReader.h"

#include <bit>
#include <limits>

#include "base/Format.h"
#include "core/kvs/KVSFormatException.h"

namespace Corvane::Core::KVS {
namespace {
// Being noreturn lets the value-returning methods end in a call to this without a return
// statement.
[[noreturn]] void Fail(const char* what, uint8_t code) {
    throw KVSFormatException(Base::Format("MessagePack: expected {0}, found code 0x{1:x2}", what, code));
}
}  // namespace

void MessagePackReader::FailShort() { throw KVSFormatException("MessagePack: data ends early"); }

void MessagePackReader::FailCount() { throw KVSFormatException("MessagePack: element count exceeds data"); }

uint16_t MessagePackReader::ReadBigEndian16() {
    Require(2);
    const uint16_t v = static_cast<uint16_t>((m_data[m_pos] << 8) | m_data[m_pos + 1]);
    m_pos += 2;
    return v;
}

// One check up front covers the whole loop, and short data raises before the cursor moves.
uint32_t MessagePackReader::ReadBigEndian32() {
    Require(4);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | m_data[m_pos + i];
    m_pos += 4;
    return v;
}

uint64_t MessagePackReader::ReadBigEndian64() {
    Require(8);
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | m_data[m_pos + i];
    m_pos += 8;
    return v;
}

// The result points into the reader's input and is valid only as long as that data is. The check
// must come first, since subspan past the end is undefined.
std::span<const uint8_t> MessagePackReader::ReadBytes(size_t count) {
    Require(count);
    const auto bytes = m_data.subspan(m_pos, count);
    m_pos += count;
    return bytes;
}

// Only the two bool codes pass; the integers 0 and 1 are not converted.
bool MessagePackReader::ReadBool() {
    const uint8_t code = ReadByte();
    if (code == 0xc2) return false;
    if (code == 0xc3) return true;
    Fail("bool", code);
}

// Takes the forms ReadInt64 does not handle inline, with the cursor still on the code. The
// unsigned 64-bit form comes first because it alone can exceed the result type.
int64_t MessagePackReader::ReadOtherInt64() {
    const uint8_t code = PeekCode();
    if (code == 0xcf) {
        ++m_pos;
        const uint64_t v = ReadBigEndian64();
        if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            throw KVSFormatException("MessagePack: integer out of range");
        }
        return static_cast<int64_t>(v);
    }
    if (code <= 0x7f) return ReadByte();
    // The code byte is itself the value: E0 is -32 and FF is -1.
    if (code >= 0xe0) return static_cast<int8_t>(ReadByte());
    ++m_pos;
    switch (code) {
        case 0xcc: return ReadByte();
        case 0xcd: return ReadBigEndian16();
        case 0xce: return ReadBigEndian32();
        // The signed casts make the widening extend the sign: D0 80 gives -128, where the plain
        // byte would give 128.
        case 0xd0: return static_cast<int8_t>(ReadByte());
        case 0xd1: return static_cast<int16_t>(ReadBigEndian16());
        case 0xd2: return static_cast<int32_t>(ReadBigEndian32());
        case 0xd3: return static_cast<int64_t>(ReadBigEndian64());
        default: --m_pos; Fail("integer", code);
    }
}

// The unsigned 64-bit form is read directly, since ReadInt64 refuses its upper half. Other forms
// share ReadInt64, and a negative result raises.
uint64_t MessagePackReader::ReadUInt64() {
    if (PeekCode() == 0xcf) {
        ++m_pos;
        return ReadBigEndian64();
    }
    const int64_t v = ReadInt64();
    if (v < 0) throw KVSFormatException("MessagePack: integer out of range");
    return static_cast<uint64_t>(v);
}

double MessagePackReader::ReadDouble() {
    const uint8_t code = PeekCode();
    if (code == 0xca) {
        ++m_pos;
        return std::bit_cast<float>(ReadBigEndian32());
    }
    if (code == 0xcb) {
        ++m_pos;
        return std::bit_cast<double>(ReadBigEndian64());
    }
    // Going through ReadUInt64 lets values above the signed maximum convert instead of raising.
    // Integers beyond 2^53 may be rounded.
    if (code == 0xcf) return static_cast<double>(ReadUInt64());
    return static_cast<double>(ReadInt64());
}

float MessagePackReader::ReadFloat() {
    if (PeekCode() == 0xca) {
        ++m_pos;
        return std::bit_cast<float>(ReadBigEndian32());
    }
    return static_cast<float>(ReadDouble());
}

// Nil stays distinct from an empty string, which is the single byte A0.
std::optional<std::string> MessagePackReader::ReadNullableString() {
    if (TryReadNil()) return std::nullopt;
    return ReadString();
}

std::string MessagePackReader::ReadString() { return std::string(ReadStringView()); }

std::string_view MessagePackReader::ReadStringView() {
    const uint8_t code = ReadByte();
    size_t length = 0;
    // The short form holds the length in its low five bits, so A3 means three bytes follow.
    if ((code & 0xe0) == 0xa0) length = code & 0x1f;
    else if (code == 0xd9) length = ReadByte();
    else if (code == 0xda) length = ReadBigEndian16();
    else if (code == 0xdb) length = ReadBigEndian32();
    else Fail("string", code);
    const auto bytes = ReadBytes(length);
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// An element takes at least one byte, so a header claiming a million elements with ten bytes left
// is refused before a caller can size anything from it.
uint32_t MessagePackReader::ReadOtherArrayHeader() {
    const uint8_t code = ReadByte();
    if (code == 0xdc) return CheckCount(ReadBigEndian16(), 1);
    if (code == 0xdd) return CheckCount(ReadBigEndian32(), 1);
    Fail("array", code);
}

// The count is of key and value pairs, each at least two bytes: 82 needs four more bytes.
uint32_t MessagePackReader::ReadMapHeader() {
    const uint8_t code = ReadByte();
    if ((code & 0xf0) == 0x80) return CheckCount(code & 0x0f, 2);
    if (code == 0xde) return CheckCount(ReadBigEndian16(), 2);
    if (code == 0xdf) return CheckCount(ReadBigEndian32(), 2);
    Fail("map", code);
}

// Does not move the cursor, and answers false at the end of the data where PeekCode would raise.
bool MessagePackReader::IsExt() const {
    if (AtEnd()) return false;
    const uint8_t code = m_data[m_pos];
    return (code >= 0xd4 && code <= 0xd8) || (code >= 0xc7 && code <= 0xc9);
}

uint32_t MessagePackReader::ReadExtHeader(int8_t& type) {
    const uint8_t code = ReadByte();
    uint32_t length = 0;
    switch (code) {
        case 0xd4: length = 1; break;
        case 0xd5: length = 2; break;
        case 0xd6: length = 4; break;
        case 0xd7: length = 8; break;
        case 0xd8: length = 16; break;
        case 0xc7: length = ReadByte(); break;
        case 0xc8: length = ReadBigEndian16(); break;
        case 0xc9: length = ReadBigEndian32(); break;
        default: Fail("extension", code);
    }
    // The type byte follows the length: C7 05 FF announces five data bytes of type -1. The check
    // after it guarantees the data is present, though not yet consumed.
    type = static_cast<int8_t>(ReadByte());
    Require(length);
    return length;
}

uint32_t MessagePackReader::ReadBinHeader() {
    const uint8_t code = ReadByte();
    uint32_t length = 0;
    if (code == 0xc4) length = ReadByte();
    else if (code == 0xc5) length = ReadBigEndian16();
    else if (code == 0xc6) length = ReadBigEndian32();
    else Fail("bin", code);
    Require(length);
    return length;
}

// The value itself uses one level: Skip(1) accepts a scalar or an empty array, but raises on an
// array with elements. This bounds the recursion on hostile nesting.
void MessagePackReader::Skip(int depth) {
    if (depth <= 0) throw KVSFormatException("MessagePack: nesting too deep");
    const uint8_t code = PeekCode();
    if (code <= 0x7f || code >= 0xe0 || code == 0xc0 || code == 0xc2 || code == 0xc3) {
        ++m_pos;
        return;
    }
    if ((code & 0xe0) == 0xa0 || (code >= 0xd9 && code <= 0xdb)) {
        ReadString();
        return;
    }
    if ((code & 0xf0) == 0x90 || code == 0xdc || code == 0xdd) {
        const uint32_t count = ReadArrayHeader();
        for (uint32_t i = 0; i < count; ++i) Skip(depth - 1);
        return;
    }
    if ((code & 0xf0) == 0x80 || code == 0xde || code == 0xdf) {
        const uint32_t count = ReadMapHeader();
        for (uint32_t i = 0; i < count; ++i) {
            Skip(depth - 1);
            Skip(depth - 1);
        }
        return;
    }
    if (code >= 0xc4 && code <= 0xc6) {
        // The inner call runs first and leaves the cursor on the payload, which the outer one then
        // steps over.
        ReadBytes(ReadBinHeader());
        return;
    }
    if (IsExt()) {
        int8_t type = 0;
        ReadBytes(ReadExtHeader(type));
        return;
    }
    // Apart from the unused code, only fixed-width numbers are left, so the code alone tells how
    // many bytes to pass.
    ++m_pos;
    switch (code) {
        case 0xcc: case 0xd0: ReadBytes(1); return;
        case 0xcd: case 0xd1: ReadBytes(2); return;
        case 0xca: case 0xce: case 0xd2: ReadBytes(4); return;
        case 0xcb: case 0xcf: case 0xd3: ReadBytes(8); return;
        default: --m_pos; Fail("a value", code);  // 0xc1 is never used
    }
}

}  // namespace Corvane::Core::KVS
