#include "core/json/JSONParser.h"

#include <charconv>
#include <cstring>
#include <limits>

#include "base/Unicode.h"

namespace Corvane::Core {

namespace {

bool IsWhiteSpace(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsDelimiter(uint8_t c) {
    switch (c) {
    case ' ': case '\t': case '\n': case '\r': case '"': case ',': case ':':
    case '[': case ']': case '{': case '}':
        return true;
    default:
        return false;
    }
}

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

int HexValue(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Turns the 16-bit characters the reader produces into UTF-8: a high
// surrogate waits for its low half; a surrogate without its partner becomes
// U+FFFD, so strings in the tree are always valid UTF-8.
class Utf16Sink {
public:
    explicit Utf16Sink(std::string& out) : m_out(out) {}
    ~Utf16Sink() { Flush(); }

    void Unit(uint32_t unit) {
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            Flush();
            m_high = unit;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (m_high != 0) {
                Base::AppendUtf8(m_out, 0x10000 + ((m_high - 0xD800) << 10) + (unit - 0xDC00));
                m_high = 0;
            } else {
                Base::AppendUtf8(m_out, 0xFFFD);
            }
        } else {
            Flush();
            Base::AppendUtf8(m_out, unit);
        }
    }
    // Plain bytes below 0x80 go straight through.
    void Ascii(const uint8_t* bytes, size_t count) {
        Flush();
        m_out.append(reinterpret_cast<const char*>(bytes), count);
    }
    void Flush() {
        if (m_high == 0) return;
        Base::AppendUtf8(m_out, 0xFFFD);
        m_high = 0;
    }

private:
    std::string& m_out;
    uint32_t m_high = 0;
};

// Whether a decimal text the double range cannot hold is huge rather than
// tiny: the power of ten of its first significant digit plus its exponent.
bool IsLargeMagnitude(const char* text, const char* end) {
    int64_t lead = 0;
    bool seenDigit = false;
    bool afterPoint = false;
    const char* p = text;
    for (; p < end && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            afterPoint = true;
        } else if (seenDigit || *p != '0') {
            seenDigit = true;
            if (!afterPoint) ++lead;
        } else if (afterPoint) {
            --lead;
        }
    }
    int64_t exponent = 0;
    bool negative = false;
    if (p < end) {
        ++p;
        if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
        for (; p < end && exponent < 1000000; ++p) exponent = exponent * 10 + (*p - '0');
    }
    return lead + (negative ? -exponent : exponent) > 0;
}

// A number text reads as a double when it has a point, or when its digits
// are followed by an exponent (1E-5, 1E+15: what the writer writes for small
// and large doubles); otherwise it is an integer.
bool IsDoubleText(const char* first, const char* last) {
    if (std::memchr(first, '.', static_cast<size_t>(last - first)) != nullptr) return true;
    const char* p = first + (*first == '-' ? 1 : 0);
    const char* digits = p;
    while (p < last && IsDigit(static_cast<uint8_t>(*p))) ++p;
    if (p == digits || p == last || (*p != 'e' && *p != 'E')) return false;
    ++p;
    if (p < last && (*p == '+' || *p == '-')) ++p;
    return p < last && IsDigit(static_cast<uint8_t>(*p));
}

}  // namespace

// ---- StringIterator ------------------------------------------------------

int64_t JSON::Parser::StringIterator::WordEnd() const {
    int64_t i = m_currentIndex;
    while (i < m_dataLength && !IsDelimiter(m_data[i])) ++i;
    return i;
}

bool JSON::Parser::StringIterator::MatchWord(std::string_view word, int64_t wordEndIndex) const {
    return wordEndIndex - m_currentIndex == static_cast<int64_t>(word.size()) &&
           std::memcmp(m_data + m_currentIndex, word.data(), word.size()) == 0;
}

bool JSON::Parser::StringIterator::ReadNumber(JSONValue& number) {
    const int64_t start = m_currentIndex;
    const int64_t wordEnd = WordEnd();
    const char* first = reinterpret_cast<const char*>(m_data + start);
    const char* last = reinterpret_cast<const char*>(m_data + wordEnd);

    if (IsDoubleText(first, last)) {
        // A double: the longest prefix that forms a decimal number. Only
        // digits or a point may follow the sign, which keeps out the
        // infinity and NaN words the conversion would otherwise accept.
        const char* body = first + (*first == '-' ? 1 : 0);
        double value = 0;
        std::from_chars_result result{first, std::errc::invalid_argument};
        if (body < last && (IsDigit(static_cast<uint8_t>(*body)) || *body == '.'))
            result = std::from_chars(first, last, value);
        if (result.ec == std::errc::invalid_argument) {
            // Nothing readable: skip the text so the reader moves on.
            Seek(wordEnd);
            return false;
        }
        if (result.ec == std::errc::result_out_of_range) {
            // Beyond the double range: infinity when the magnitude is
            // large, zero when it is tiny.
            value = IsLargeMagnitude(body, result.ptr) ? std::numeric_limits<double>::infinity() : 0.0;
            if (*first == '-') value = -value;
        }
        m_currentIndex = start + (result.ptr - first);
        number = JSONValue(value);
        return true;
    }

    // A 64-bit integer: sign and digits, wrapping on overflow.
    int64_t i = start;
    const bool negative = i < m_dataLength && m_data[i] == '-';
    if (negative) ++i;
    uint64_t value = 0;
    while (i < m_dataLength && IsDigit(m_data[i])) value = value * 10 + (m_data[i++] - '0');
    m_currentIndex = i;
    if (negative) value = 0 - value;
    number = JSONValue(static_cast<int64_t>(value));
    return true;
}

bool JSON::Parser::StringIterator::ReadString(std::string& out) {
    Utf16Sink sink(out);
    while (m_currentIndex < m_dataLength) {
        // Copy runs of plain ASCII in one go.
        int64_t run = m_currentIndex;
        while (run < m_dataLength && m_data[run] < 0x80 && m_data[run] != '"' && m_data[run] != '\\') ++run;
        if (run > m_currentIndex) {
            sink.Ascii(m_data + m_currentIndex, static_cast<size_t>(run - m_currentIndex));
            m_currentIndex = run;
            continue;
        }
        const uint8_t c = Read();
        if (c == '"' || c == 0xFF) return true;
        if (c == '\\') {
            if (AtEnd()) return true;
            const uint8_t e = Read();
            switch (e) {
            case '"': case '/': case '\\': sink.Unit(e); break;
            case 'b': sink.Unit('\b'); break;
            case 'f': sink.Unit('\f'); break;
            case 'n': sink.Unit('\n'); break;
            case 'r': sink.Unit('\r'); break;
            case 't': sink.Unit('\t'); break;
            case 'u': {
                uint32_t unit = 0;
                for (int k = 0; k < 4; ++k) {
                    const int digit = AtEnd() ? -1 : HexValue(Read());
                    if (digit < 0) return false;
                    unit = unit * 16 + static_cast<uint32_t>(digit);
                }
                sink.Unit(unit);
                break;
            }
            default:
                // An unknown escape is dropped with its backslash.
                break;
            }
            continue;
        }
        if (c >= 0xC0) {
            // A UTF-8 sequence; only the low six bits of the following
            // bytes count. A sequence cut off by the end is dropped.
            const int extra = c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
            if (m_dataLength - m_currentIndex < extra) {
                m_currentIndex = m_dataLength;
                return true;
            }
            uint32_t cp = c & (extra == 1 ? 0x1F : extra == 2 ? 0x0F : 0x07);
            for (int k = 0; k < extra; ++k) cp = (cp << 6) | (Read() & 0x3F);
            if (extra < 3) {
                sink.Unit(cp);
            } else {
                // Written as a surrogate pair, as 16-bit text holds it; the
                // arithmetic is kept for out-of-range code points too.
                const int32_t offset = static_cast<int32_t>(cp) - 0x10000;
                sink.Unit(static_cast<uint16_t>(0xD800 + (offset >> 10)));
                sink.Unit(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
            }
            continue;
        }
        // A stray byte from 0x80 to 0xBF is the character of that code.
        sink.Unit(c);
    }
    return true;
}

// ---- Parser --------------------------------------------------------------

JSONValue JSON::Parser::Parse() {
    JSONValue value = ParseByToken(NextToken());
    if (m_abandoned) return JSONValue();
    return value;
}

JSON::Parser::TOKEN JSON::Parser::NextToken() {
    while (!m_json.AtEnd()) {
        const uint8_t c = m_json.Read();
        if (IsWhiteSpace(c)) continue;
        switch (c) {
        case '"': return TOKEN::STRING;
        case ',': return TOKEN::COMMA;
        case ':': return TOKEN::COLON;
        case '[': return TOKEN::SQUARED_OPEN;
        case ']': return TOKEN::SQUARED_CLOSE;
        case '{': return TOKEN::CURLY_OPEN;
        case '}': return TOKEN::CURLY_CLOSE;
        default: break;
        }
        m_json.Backstep();
        if (c == '-' || IsDigit(c)) return TOKEN::NUMBER;
        const int64_t wordEnd = m_json.WordEnd();
        TOKEN token = TOKEN::NONE;
        if (m_json.MatchWord("false", wordEnd)) token = TOKEN::FALSE;
        else if (m_json.MatchWord("true", wordEnd)) token = TOKEN::TRUE;
        else if (m_json.MatchWord("null", wordEnd)) token = TOKEN::NULL_;
        m_json.Seek(wordEnd);
        return token;
    }
    return TOKEN::NONE;
}

JSONValue JSON::Parser::ParseByToken(TOKEN token) {
    switch (token) {
    case TOKEN::CURLY_OPEN: return ParseObject();
    case TOKEN::SQUARED_OPEN: return ParseArray();
    case TOKEN::STRING: return ParseString();
    case TOKEN::NUMBER: {
        JSONValue number;
        // An unreadable number reads as null; its text has been skipped.
        m_json.ReadNumber(number);
        return number;
    }
    case TOKEN::TRUE: return JSONValue(true);
    case TOKEN::FALSE: return JSONValue(false);
    default: return JSONValue();
    }
}

JSONValue JSON::Parser::ParseObject() {
    if (++m_depth > MaxDepth) {
        m_abandoned = true;
        return JSONValue();
    }
    JSONObject object;
    // Most objects are small records; this saves the first few regrowths.
    object.Reserve(8);
    while (!m_abandoned) {
        const TOKEN token = NextToken();
        if (token == TOKEN::COMMA) continue;
        if (token == TOKEN::NONE) break;
        if (token == TOKEN::CURLY_CLOSE) {
            --m_depth;
            return JSONValue(std::move(object));
        }
        // The name is read from here whatever the token was.
        std::string name;
        if (!m_json.ReadString(name)) {
            m_abandoned = true;
            break;
        }
        if (NextToken() != TOKEN::COLON) break;
        JSONValue value = ParseByToken(NextToken());
        object.Set(std::move(name), std::move(value));
    }
    --m_depth;
    return JSONValue();
}

JSONValue JSON::Parser::ParseArray() {
    if (++m_depth > MaxDepth) {
        m_abandoned = true;
        return JSONValue();
    }
    JSONArray array;
    while (!m_abandoned) {
        const TOKEN token = NextToken();
        if (token == TOKEN::COMMA) continue;
        if (token == TOKEN::NONE) break;
        if (token == TOKEN::SQUARED_CLOSE) {
            --m_depth;
            return JSONValue(std::move(array));
        }
        array.push_back(ParseByToken(token));
    }
    --m_depth;
    return JSONValue();
}

JSONValue JSON::Parser::ParseString() {
    std::string text;
    if (!m_json.ReadString(text)) {
        m_abandoned = true;
        return JSONValue();
    }
    return JSONValue(std::move(text));
}

}  // namespace Corvane::Core
