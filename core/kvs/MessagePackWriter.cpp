/*
 * Encodes values as MessagePack by appending to m_out. Integers, strings and the array, map and
 * extension headers take the shortest form that fits, while WriteInt32Fixed and WriteBin32Header
 * keep one width whatever the value. A header states only a count or length, so the caller must
 * follow it with exactly that many elements, pairs or bytes; nothing here checks that. Multi-byte
 * numbers go out high byte first, as MessagePackReader expects.
 */
#include "core/kvs/MessagePackWriter.h"

#include <bit>

namespace Corvane::Core::KVS {

namespace {

// Appends the code and the big-endian bytes of v in one step.
template <typename T>
void AppendBigEndian(std::vector<uint8_t>& out, int code, T v) {
    uint8_t bytes[1 + sizeof(T)];
    // Slot 0 is reserved for the code; a negative code starts the copy at slot 1, so only the
    // value's bytes are appended.
    const int start = code < 0 ? 1 : 0;
    bytes[0] = static_cast<uint8_t>(code);
    // The highest byte is stored first: a 16-bit 0x0102 gives 01 02.
    for (size_t i = 0; i < sizeof(T); ++i) bytes[1 + i] = static_cast<uint8_t>(v >> (8 * (sizeof(T) - 1 - i)));
    out.insert(out.end(), bytes + start, bytes + sizeof bytes);
}

// Negative, so it cannot collide with a real code from 0 to 255.
constexpr int kNoCode = -1;

}  // namespace

void MessagePackWriter::WriteBigEndian16(uint16_t v) { AppendBigEndian(m_out, kNoCode, v); }

void MessagePackWriter::WriteBigEndian32(uint32_t v) { AppendBigEndian(m_out, kNoCode, v); }

void MessagePackWriter::WriteBigEndian64(uint64_t v) { AppendBigEndian(m_out, kNoCode, v); }

// Values below 128 are their own code: 127 is 7F, while 128 needs CC 80.
void MessagePackWriter::WriteUInt(uint64_t value) {
    if (value < 128) {
        m_out.push_back(static_cast<uint8_t>(value));
    } else if (value <= 0xff) {
        m_out.push_back(0xcc);
        m_out.push_back(static_cast<uint8_t>(value));
    } else if (value <= 0xffff) {
        m_out.push_back(0xcd);
        WriteBigEndian16(static_cast<uint16_t>(value));
    } else if (value <= 0xffffffffu) {
        m_out.push_back(0xce);
        WriteBigEndian32(static_cast<uint32_t>(value));
    } else {
        m_out.push_back(0xcf);
        WriteBigEndian64(value);
    }
}

// Non-negative values use the unsigned forms, so 200 becomes CC C8; the reader's integer methods
// accept either family. Below zero, -32 still fits one byte as E0, and -33 becomes D0 DF.
void MessagePackWriter::WriteInt(int64_t value) {
    if (value >= 0) {
        WriteUInt(static_cast<uint64_t>(value));
    } else if (value >= -32) {
        m_out.push_back(static_cast<uint8_t>(value));  // negative fixint 0xe0..0xff
    } else if (value >= INT8_MIN) {
        m_out.push_back(0xd0);
        m_out.push_back(static_cast<uint8_t>(value));
    } else if (value >= INT16_MIN) {
        m_out.push_back(0xd1);
        WriteBigEndian16(static_cast<uint16_t>(value));
    } else if (value >= INT32_MIN) {
        m_out.push_back(0xd2);
        WriteBigEndian32(static_cast<uint32_t>(value));
    } else {
        m_out.push_back(0xd3);
        WriteBigEndian64(static_cast<uint64_t>(value));
    }
}

// Takes five bytes even for small values: 1 is D2 00 00 00 01. ReadInt64 decodes this form inline.
void MessagePackWriter::WriteInt32Fixed(int32_t value) { AppendBigEndian(m_out, 0xd2, static_cast<uint32_t>(value)); }

// The bit pattern is written, not a converted number, so fractions and negative zero survive
// unchanged.
void MessagePackWriter::WriteFloat32(float value) {
    m_out.push_back(0xca);
    WriteBigEndian32(std::bit_cast<uint32_t>(value));
}

void MessagePackWriter::WriteFloat64(double value) {
    m_out.push_back(0xcb);
    WriteBigEndian64(std::bit_cast<uint64_t>(value));
}

// The length counts bytes, not characters. A 31-byte string starts with BF, a 32-byte one with D9
// 20.
void MessagePackWriter::WriteString(std::string_view value) {
    const size_t n = value.size();
    if (n < 32) {
        m_out.push_back(static_cast<uint8_t>(0xa0 | n));
    } else if (n <= 0xff) {
        m_out.push_back(0xd9);
        m_out.push_back(static_cast<uint8_t>(n));
    } else if (n <= 0xffff) {
        m_out.push_back(0xda);
        WriteBigEndian16(static_cast<uint16_t>(n));
    } else {
        m_out.push_back(0xdb);
        WriteBigEndian32(static_cast<uint32_t>(n));
    }
    m_out.insert(m_out.end(), value.begin(), value.end());
}

// Up to 15 the count sits in the code itself: 15 is 9F, 16 is DC 00 10.
void MessagePackWriter::WriteArrayHeader(uint32_t count) {
    if (count <= 15) {
        m_out.push_back(static_cast<uint8_t>(0x90 | count));
    } else if (count <= 0xffff) {
        m_out.push_back(0xdc);
        WriteBigEndian16(static_cast<uint16_t>(count));
    } else {
        m_out.push_back(0xdd);
        WriteBigEndian32(count);
    }
}

// Counts pairs, so 83 must be followed by six values, each key before its value.
void MessagePackWriter::WriteMapHeader(uint32_t count) {
    if (count <= 15) {
        m_out.push_back(static_cast<uint8_t>(0x80 | count));
    } else if (count <= 0xffff) {
        m_out.push_back(0xde);
        WriteBigEndian16(static_cast<uint16_t>(count));
    } else {
        m_out.push_back(0xdf);
        WriteBigEndian32(count);
    }
}

// Five lengths have a code of their own and no length field; others, zero included, state it. With
// type 5, length 4 gives D6 05 and length 3 gives C7 03 05.
void MessagePackWriter::WriteExtHeader(int8_t type, uint32_t length) {
    switch (length) {
        case 1: m_out.push_back(0xd4); break;
        case 2: m_out.push_back(0xd5); break;
        case 4: m_out.push_back(0xd6); break;
        case 8: m_out.push_back(0xd7); break;
        case 16: m_out.push_back(0xd8); break;
        default:
            if (length <= 0xff) {
                m_out.push_back(0xc7);
                m_out.push_back(static_cast<uint8_t>(length));
            } else if (length <= 0xffff) {
                m_out.push_back(0xc8);
                WriteBigEndian16(static_cast<uint16_t>(length));
            } else {
                m_out.push_back(0xc9);
                WriteBigEndian32(length);
            }
    }
    m_out.push_back(static_cast<uint8_t>(type));
}

// The header is five bytes for any length: 3 gives C6 00 00 00 03.
void MessagePackWriter::WriteBin32Header(uint32_t length) {
    m_out.push_back(0xc6);
    WriteBigEndian32(length);
}

}  // namespace Corvane::Core::KVS
