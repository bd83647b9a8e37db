#include "core/json/JSONSerialiser.h"

#include <charconv>
#include <string>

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
constexpr std::string_view s_escapeUnicode = "\\u";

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
bool IsPlain(uint8_t c) { return c >= 32 && c <= 126 && c != '"' && c != '\\'; }

// Decodes the strict UTF-8 sequence at text[i], advancing i; throws
// ArgumentException for an invalid one (the string is not text).
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (extra >= 0 && i + static_cast<size_t>(extra) < text.size()) {
        char32_t cp = lead & (0x7F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra && valid; ++k) {
            const uint8_t next = byte(i + static_cast<size_t>(k));
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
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
      m_applyFormatting(applyFormatting) {}

std::vector<uint8_t>& JSON::Serialiser::ThreadBuffer() {
    thread_local std::vector<uint8_t> s_buffer(static_cast<size_t>(kInitialBufferLength));
    return s_buffer;
}

void JSON::Serialiser::SerialiseValue(const JSONValue& value) {
    switch (value.Type()) {
    case JSONType::Null: m_stringBuilder.AddString(s_nullToken); break;
    case JSONType::String: SerialiseString(value.AsString()); break;
    case JSONType::Bool: m_stringBuilder.AddString(value.AsBool() ? s_trueToken : s_falseToken); break;
    case JSONType::Array: SerialiseArray(value.AsArray()); break;
    case JSONType::Object: SerialiseObject(value.AsObject()); break;
    case JSONType::Integer: SerialiseInteger(value.AsInteger()); break;
    case JSONType::Double: SerialiseDouble(value.AsDouble()); break;
    }
}

void JSON::Serialiser::SerialiseInteger(int64_t value) {
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    m_stringBuilder.AddString(std::string_view(text, static_cast<size_t>(end - text)));
}

void JSON::Serialiser::SerialiseDouble(double value) {
    char text[JSONNumberText::kMaxLength];
    m_stringBuilder.AddString(std::string_view(text, JSONNumberText::FormatDouble(value, text)));
}

void JSON::Serialiser::SerialiseString(std::string_view text) {
    m_stringBuilder.AddCharacter(static_cast<uint8_t>('"'));
    size_t i = 0;
    while (i < text.size()) {
        size_t run = i;
        while (run < text.size() && IsPlain(static_cast<uint8_t>(text[run]))) ++run;
        if (run > i) {
            m_stringBuilder.AddString(text.substr(i, run - i));
            i = run;
            continue;
        }
        const uint8_t c = static_cast<uint8_t>(text[i]);
        if (const std::string_view escape = ShortEscape(c); !escape.empty()) {
            m_stringBuilder.AddString(escape);
            ++i;
            continue;
        }
        const size_t start = i;
        const char32_t cp = DecodeUtf8(text, i);
        if (!m_reEncodeCharacters) {
            // Raw UTF-8, control characters included.
            m_stringBuilder.AddString(text.substr(start, i - start));
            continue;
        }
        // \u and four lower-case hexadecimal digits per UTF-16 unit.
        const auto addUnit = [this](uint32_t unit) {
            static constexpr char kHex[] = "0123456789abcdef";
            const char digits[4] = {kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15],
                                    kHex[unit & 15]};
            m_stringBuilder.AddString(s_escapeUnicode);
            m_stringBuilder.AddString(std::string_view(digits, 4));
        };
        if (cp >= 0x10000) {
            addUnit(0xD800 + ((cp - 0x10000) >> 10));
            addUnit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            addUnit(cp);
        }
    }
    m_stringBuilder.AddCharacter(static_cast<uint8_t>('"'));
}

void JSON::Serialiser::NewLine() {
    if (m_applyFormatting) m_stringBuilder.AddCharacter(static_cast<uint8_t>('\n'));
}

void JSON::Serialiser::Indent() {
    if (m_applyFormatting) m_stringBuilder.AddPadding(static_cast<uint8_t>('\t'), m_indentLevel);
}

void JSON::Serialiser::SerialiseArray(const JSONArray& array) {
    // With formatting an array always starts on a line of its own.
    NewLine();
    Indent();
    m_stringBuilder.AddCharacter(static_cast<uint8_t>('['));
    NewLine();
    ++m_indentLevel;
    for (size_t i = 0; i < array.size(); ++i) {
        if (i > 0) {
            m_stringBuilder.AddCharacter(static_cast<uint8_t>(','));
            NewLine();
        }
        Indent();
        SerialiseValue(array[i]);
    }
    --m_indentLevel;
    NewLine();
    Indent();
    m_stringBuilder.AddCharacter(static_cast<uint8_t>(']'));
}

void JSON::Serialiser::SerialiseObject(const JSONObject& object) {
    m_stringBuilder.AddCharacter(static_cast<uint8_t>('{'));
    NewLine();
    ++m_indentLevel;
    bool first = true;
    for (const auto& [name, value] : object) {
        if (!first) {
            m_stringBuilder.AddCharacter(static_cast<uint8_t>(','));
            NewLine();
        }
        first = false;
        Indent();
        SerialiseString(name);
        m_stringBuilder.AddCharacter(static_cast<uint8_t>(':'));
        if (m_applyFormatting) m_stringBuilder.AddCharacter(static_cast<uint8_t>(' '));
        SerialiseValue(value);
    }
    --m_indentLevel;
    NewLine();
    Indent();
    m_stringBuilder.AddCharacter(static_cast<uint8_t>('}'));
}

}  // namespace Corvane::Core
