/*
 * Writes a JSONValue tree as JSON text into a byte vector, walking it depth first. Bytes go
 * straight to m_cursor while they fit below m_limit; a piece that does not fit goes to
 * m_stringBuilder, which learns the cursor through Sync, and TakeRoom then fetches new pointers.
 * In between, the builder's offset lags behind the cursor, so Offset() covers the whole text only
 * once SerialiseValue has returned. Strings are copied in runs of plain bytes, and whatever stops
 * a run is escaped or decoded as UTF-8.
 */
#include "core/json/JSONSerialiser.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <string>
#include <type_traits>

#include "base/Exceptions.h"
#include "core/json/JSONNumberText.h"

namespace Corvane::Core {

namespace {

constexpr std::string_view s_falseToken = "false";
constexpr std::string_view s_trueToken = "true";
constexpr std::string_view s_nullToken = "null";

constexpr std::string_view s_escapeDoubleQuote = "\\\"";
constexpr std::string_view s_escapeBackSlash = "\\\\";
constexpr std::string_view s_escapeBackspace = "\\b";
constexpr std::string_view s_escapeFeed = "\\f";
constexpr std::string_view s_escapeNewLine = "\\n";
constexpr std::string_view s_escapeCarriageReturn = "\\r";
constexpr std::string_view s_escapeTab = "\\t";

// The two-byte escape of a character that always has one, or empty.
std::string_view ShortEscape(uint8_t c) {
    switch (c) {
    case '"': return s_escapeDoubleQuote;
    case '\\': return s_escapeBackSlash;
    case '\b': return s_escapeBackspace;
    case '\f': return s_escapeFeed;
    case '\n': return s_escapeNewLine;
    case '\r': return s_escapeCarriageReturn;
    case '\t': return s_escapeTab;
    default: return {};
    }
}

// Bytes copied as they are in both modes: printable ASCII without the
// quote and the backslash.
constexpr auto kPlainBytes = [] {
    // Bytes from 127 up stay false, as do those below 32. The word test in PlainRunEnd stops at
    // the same set, so the two have to change together.
    std::array<bool, 256> plain{};
    for (int c = 32; c <= 126; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

bool IsPlain(uint8_t c) { return kPlainBytes[c]; }

// The end of the run of plain bytes from i on; eight bytes at a time where
// the byte order allows it.
size_t PlainRunEnd(std::string_view text, size_t i) {
    // Counting zeros from the low end finds the earliest byte of the text only when that byte is
    // the lowest in the word.
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kOnes = 0x0101010101010101ULL;
        constexpr uint64_t kHighs = 0x8080808080808080ULL;
        // A byte equal to c turns to zero in x, and the subtraction then sets its high bit. The
        // borrow can also mark the byte above: for a quote followed by #, x holds 00 and 01, and
        // both get marked. Hence only the lowest mark counts.
        const auto equalTo = [](uint64_t word, uint8_t c) {
            const uint64_t x = word ^ (kOnes * c);
            return (x - kOnes) & ~x;
        };
        while (text.size() - i >= 8) {
            uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            // Marks bytes below 32, 127, the quote, the backslash and bytes
            // from 128 on; the lowest mark is always a true one.
            const uint64_t marks = (((word - kOnes * 32) & ~word) | equalTo(word, 127) | equalTo(word, '"') |
                                    equalTo(word, '\\') | word) & kHighs;
            // A mark is the top bit of its byte: a hit in the third byte is bit 23, and 23 >> 3
            // gives 2.
            if (marks != 0) return i + (static_cast<size_t>(std::countr_zero(marks)) >> 3);
            i += 8;
        }
    }
    while (i < text.size() && IsPlain(static_cast<uint8_t>(text[i]))) ++i;
    return i;
}

// Decodes the strict UTF-8 sequence at text[i], advancing i; throws
// ArgumentException for an invalid one (the string is not text).
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    // The number of continuation bytes, from the leading bits. A stray continuation byte or a lead
    // from 0xF8 up gives -1 and ends in the throw.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (extra >= 0 && i + static_cast<size_t>(extra) < text.size()) {
        // For a multi-byte lead the mask keeps one bit more than the payload, but that bit is the
        // zero closing the prefix. C3 A9 gives 0xC3 & 0x3F = 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t cp = lead & (0x7F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra && valid; ++k) {
            const uint8_t next = byte(i + static_cast<size_t>(k));
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Refuses overlong forms, where C0 80 would decode to 0 although two-byte sequences start
        // at 0x80, and surrogates, which are not characters of their own.
        if (valid && cp >= kMinimum[extra] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
            i += static_cast<size_t>(extra) + 1;
            return cp;
        }
    }
    throw Base::ArgumentException("The string is not valid UTF-8 at byte " + std::to_string(i) + ".");
}

}  // namespace

JSON::Serialiser::Serialiser(std::vector<uint8_t>& buffer, int64_t offset, bool autoResizeBuffer,
                             bool applyFormatting, bool disableCharacterReEncoding)
    : m_stringBuilder(buffer, offset, autoResizeBuffer),
      m_reEncodeCharacters(!disableCharacterReEncoding),
      m_applyFormatting(applyFormatting) {
    TakeRoom();
}

std::vector<uint8_t>& JSON::Serialiser::ThreadBuffer() {
    thread_local std::vector<uint8_t> s_buffer(static_cast<size_t>(kInitialBufferLength));
    return s_buffer;
}

// Has to follow whatever may resize the vector, since that can move its storage and leave both
// pointers dangling. The limit is size(), not capacity().
void JSON::Serialiser::TakeRoom() {
    std::vector<uint8_t>& buffer = m_stringBuilder.Buffer();
    m_cursor = buffer.data() + m_stringBuilder.Offset();
    m_limit = buffer.data() + buffer.size();
}

void JSON::Serialiser::Put(std::string_view piece) {
    const size_t n = piece.size();
    if (static_cast<size_t>(m_limit - m_cursor) < n) {
        PutThroughBuilder(piece);
        return;
    }
    // Most pieces are short words: copied in two overlapping moves instead
    // of a call.
    const char* from = piece.data();
    const auto move = [](uint8_t* to, const char* source, auto width) {
        char word[decltype(width)::value];
        std::memcpy(word, source, sizeof word);
        std::memcpy(to, word, sizeof word);
    };
    // Two moves of fixed width cover the whole range: 11 bytes go as 0 to 7 and 3 to 10, the
    // shared middle being written twice alike.
    if (n >= 8 && n <= 16) {
        move(m_cursor, from, std::integral_constant<size_t, 8>());
        move(m_cursor + n - 8, from + n - 8, std::integral_constant<size_t, 8>());
    } else if (n >= 4 && n < 8) {
        move(m_cursor, from, std::integral_constant<size_t, 4>());
        move(m_cursor + n - 4, from + n - 4, std::integral_constant<size_t, 4>());
    } else if (n < 4) {
        for (size_t k = 0; k < n; ++k) m_cursor[k] = static_cast<uint8_t>(from[k]);
    } else {
        std::memcpy(m_cursor, from, n);
    }
    m_cursor += n;
}

// Reads the builder's offset, so Sync comes first, and may move the storage, so TakeRoom comes
// after. From 262144 bytes the next doubling would reach 524288, so a larger expected length
// within the array limit is taken at once; from 131072 bytes the growth is left to the builder.
void JSON::Serialiser::GrowToExpectedLength(int64_t length) {
    std::vector<uint8_t>& buffer = m_stringBuilder.Buffer();
    const auto size = static_cast<int64_t>(buffer.size());
    const int64_t need = m_stringBuilder.Offset() + length;
    // Only a growing buffer whose next doubling reaches the keep limit: it
    // is not kept after this text anyway. Growth past the guess, or where
    // there is none, doubles as ever.
    if (need <= size || !m_stringBuilder.AutoResizeBuffer() || size * 2 < kMaxKeptBufferLength ||
        m_expectedLength <= size * 2 || m_expectedLength < need || m_expectedLength > ByteArrayUtils::ArrayMaxSize)
        return;
    ByteArrayUtils::FastResize(buffer, m_expectedLength);
}

void JSON::Serialiser::PutThroughBuilder(std::string_view piece) {
    Sync();
    GrowToExpectedLength(static_cast<int64_t>(piece.size()));
    m_stringBuilder.AddString(piece);
    TakeRoom();
}

void JSON::Serialiser::SerialiseValue(const JSONValue& value) {
    WriteValue(value);
    // Without this the bytes written directly since the last trip through the builder would be
    // missing from Offset().
    Sync();
}

void JSON::Serialiser::WriteValue(const JSONValue& value) {
    // Type() is the variant's index, so these cases rely on JSONType and the variant in JSONValue
    // listing their kinds in the same order. Arrays and objects call back in here, so the call
    // stack deepens with the nesting.
    switch (value.Type()) {
    case JSONType::Null: Put(s_nullToken); break;
    case JSONType::String: SerialiseString(value.AsString()); break;
    case JSONType::Bool: Put(value.AsBool() ? s_trueToken : s_falseToken); break;
    case JSONType::Array: SerialiseArray(value.AsArray()); break;
    case JSONType::Object: SerialiseObject(value.AsObject()); break;
    case JSONType::Integer: SerialiseInteger(value.AsInteger()); break;
    case JSONType::Double: SerialiseDouble(value.AsDouble()); break;
    }
}

void JSON::Serialiser::SerialiseInteger(int64_t value) {
    if (value >= 0 && value <= 9) {
        Put(static_cast<uint8_t>('0' + value));
        return;
    }
    // The digits, and the sign ahead of them.
    char text[JSONNumberText::kMaxUnsignedDigitsRoom + 1];
    char* const end = text + sizeof text;
    // Negated as unsigned because the smallest int64_t has no positive counterpart: its magnitude
    // is 9223372036854775808.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char* first = JSONNumberText::FormatUnsigned(magnitude, end);
    if (value < 0) *--first = '-';
    Put(std::string_view(first, static_cast<size_t>(end - first)));
}

void JSON::Serialiser::SerialiseDouble(double value) {
    // FormatDouble is given no limit, so it writes to the buffer only when its longest result
    // fits. Otherwise it writes to a local array, and Put then needs room just for the actual
    // length.
    if (static_cast<size_t>(m_limit - m_cursor) >= JSONNumberText::kMaxLength) {
        m_cursor += JSONNumberText::FormatDouble(value, reinterpret_cast<char*>(m_cursor));
        return;
    }
    char text[JSONNumberText::kMaxLength];
    Put(std::string_view(text, JSONNumberText::FormatDouble(value, text)));
}

void JSON::Serialiser::SerialiseString(std::string_view text) {
    size_t i = 0;
    // Room for the text and both quotes is enough as long as no byte needs an escape, so the copy
    // below checks no further.
    if (static_cast<size_t>(m_limit - m_cursor) >= text.size() + 2) {
        // Most strings are short and plain: copied while checked, quoted.
        uint8_t* out = m_cursor;
        *out++ = '"';
        if (text.size() >= 16) {
            i = PlainRunEnd(text, 0);
            std::memcpy(out, text.data(), i);
        } else {
            for (; i < text.size() && IsPlain(static_cast<uint8_t>(text[i])); ++i)
                out[i] = static_cast<uint8_t>(text[i]);
        }
        if (i == text.size()) {
            out[i] = '"';
            m_cursor = out + i + 1;
            return;
        }
        // The quote and the plain run are out; the rest piece by piece.
        m_cursor = out + i;
    } else {
        Put(static_cast<uint8_t>('"'));
    }
    // i tells how much is already out: for a, b, newline, c the opening quote and ab are written,
    // and the rest starts at 2.
    SerialiseStringFrom(text, i);
}

void JSON::Serialiser::SerialiseStringFrom(std::string_view text, size_t i) {
    while (i < text.size()) {
        const size_t run = PlainRunEnd(text, i);
        if (run > i) {
            Put(text.substr(i, run - i));
            i = run;
            continue;
        }
        const uint8_t c = static_cast<uint8_t>(text[i]);
        // Tested before the mode, so these characters are escaped even when re-encoding is off.
        if (const std::string_view escape = ShortEscape(c); !escape.empty()) {
            Put(escape);
            ++i;
            continue;
        }
        const size_t start = i;
        const char32_t cp = DecodeUtf8(text, i);
        if (!m_reEncodeCharacters) {
            // Raw UTF-8, control characters included.
            Put(text.substr(start, i - start));
            continue;
        }
        // \u and four lower-case hexadecimal digits per UTF-16 unit.
        char escaped[12];
        const auto addUnit = [&escaped](size_t at, uint32_t unit) {
            static constexpr char kHex[] = "0123456789abcdef";
            escaped[at] = '\\';
            escaped[at + 1] = 'u';
            escaped[at + 2] = kHex[(unit >> 12) & 15];
            escaped[at + 3] = kHex[(unit >> 8) & 15];
            escaped[at + 4] = kHex[(unit >> 4) & 15];
            escaped[at + 5] = kHex[unit & 15];
        };
        size_t length = 6;
        if (cp >= 0x10000) {
            addUnit(0, 0xD800 + ((cp - 0x10000) >> 10));
            addUnit(6, 0xDC00 + ((cp - 0x10000) & 0x3FF));
            length = 12;
        } else {
            addUnit(0, cp);
        }
        if (static_cast<size_t>(m_limit - m_cursor) >= length) {
            std::memcpy(m_cursor, escaped, length);
            m_cursor += length;
            continue;
        }
        // Near the end of the room: "\u" and the digits go one by one, so a
        // buffer that cannot grow stops at the same byte as ever.
        for (size_t at = 0; at < length; at += 6) {
            Put(std::string_view(escaped + at, 2));
            Put(std::string_view(escaped + at + 2, 4));
        }
    }
    Put(static_cast<uint8_t>('"'));
}

void JSON::Serialiser::NewLine() {
    if (m_applyFormatting) Put(static_cast<uint8_t>('\n'));
}

void JSON::Serialiser::Indent() {
    if (!m_applyFormatting || m_indentLevel <= 0) return;
    const auto count = static_cast<size_t>(m_indentLevel);
    if (static_cast<size_t>(m_limit - m_cursor) >= count) {
        std::memset(m_cursor, '\t', count);
        m_cursor += count;
        return;
    }
    Sync();
    GrowToExpectedLength(m_indentLevel);
    m_stringBuilder.AddPadding(static_cast<uint8_t>('\t'), m_indentLevel);
    TakeRoom();
}

void JSON::Serialiser::SerialiseArray(const JSONArray& array) {
    // With formatting an array always starts on a line of its own.
    NewLine();
    // As a member's value the bracket stands under the name, at the same indentation. A formatted
    // top-level array makes the text begin with a line break.
    Indent();
    Put(static_cast<uint8_t>('['));
    NewLine();
    ++m_indentLevel;
    for (size_t i = 0; i < array.size(); ++i) {
        if (i > 0) {
            Put(static_cast<uint8_t>(','));
            NewLine();
        }
        Indent();
        WriteValue(array[i]);
    }
    // Lowered first so that the closing bracket lines up with the opening one. A formatted empty
    // array still gets both line breaks, which leaves a blank line between its brackets.
    --m_indentLevel;
    NewLine();
    Indent();
    Put(static_cast<uint8_t>(']'));
}

void JSON::Serialiser::SerialiseObject(const JSONObject& object) {
    Put(static_cast<uint8_t>('{'));
    NewLine();
    ++m_indentLevel;
    bool first = true;
    for (const auto& [name, value] : object) {
        if (!first) {
            Put(static_cast<uint8_t>(','));
            NewLine();
        }
        first = false;
        Indent();
        // Names take the same path as string values, so they are escaped and checked as UTF-8
        // alike.
        SerialiseString(name);
        Put(static_cast<uint8_t>(':'));
        if (m_applyFormatting) Put(static_cast<uint8_t>(' '));
        WriteValue(value);
    }
    --m_indentLevel;
    NewLine();
    Indent();
    Put(static_cast<uint8_t>('}'));
}

}  // namespace Corvane::Core
