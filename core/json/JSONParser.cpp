#include "core/json/JSONParser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>

#include "base/Unicode.h"

namespace Corvane::Core {

namespace {

// Byte classes, one table lookup each.
enum ByteClass : uint8_t { kDelimiter = 1, kEndsPlainRun = 2 };

constexpr auto kByteClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (const char c : std::string_view(" \t\n\r\",:[]{}")) classes[static_cast<uint8_t>(c)] |= kDelimiter;
    classes['"'] |= kEndsPlainRun;
    classes['\\'] |= kEndsPlainRun;
    for (int c = 0x80; c < 256; ++c) classes[static_cast<size_t>(c)] |= kEndsPlainRun;
    return classes;
}();

bool IsDelimiter(uint8_t c) { return (kByteClasses[c] & kDelimiter) != 0; }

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

// The first byte from p on that ends a run of plain ASCII (a quote, a
// backslash or a byte from 0x80 on), or end. Eight bytes at a time where
// the byte order allows it.
const uint8_t* SkipPlainRun(const uint8_t* p, const uint8_t* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kOnes = 0x0101010101010101ULL;
        constexpr uint64_t kHighs = 0x8080808080808080ULL;
        while (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            // A zero byte in word ^ c marks a byte equal to c; the lowest
            // marked byte is always a true one.
            const uint64_t quotes = word ^ (kOnes * '"');
            const uint64_t slashes = word ^ (kOnes * '\\');
            const uint64_t marks = (((quotes - kOnes) & ~quotes) | ((slashes - kOnes) & ~slashes) | word) & kHighs;
            if (marks != 0) return p + (std::countr_zero(marks) >> 3);
            p += 8;
        }
    }
    while (p < end && (kByteClasses[*p] & kEndsPlainRun) == 0) ++p;
    return p;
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

const uint8_t* JSON::Parser::StringIterator::WordEnd() const {
    const uint8_t* p = m_current;
    while (p < m_end && !IsDelimiter(*p)) ++p;
    return p;
}

bool JSON::Parser::StringIterator::MatchWord(std::string_view word, const uint8_t* wordEnd) const {
    return wordEnd - m_current == static_cast<std::ptrdiff_t>(word.size()) &&
           std::memcmp(m_current, word.data(), word.size()) == 0;
}

JSON::Parser::TOKEN JSON::Parser::StringIterator::NextToken() {
    while (m_current < m_end) {
        const uint8_t c = *m_current++;
        switch (c) {
        case ' ': case '\t': case '\n': case '\r': continue;
        case '"': return TOKEN::STRING;
        case ',': return TOKEN::COMMA;
        case ':': return TOKEN::COLON;
        case '[': return TOKEN::SQUARED_OPEN;
        case ']': return TOKEN::SQUARED_CLOSE;
        case '{': return TOKEN::CURLY_OPEN;
        case '}': return TOKEN::CURLY_CLOSE;
        default: break;
        }
        --m_current;
        if (c == '-' || IsDigit(c)) return TOKEN::NUMBER;
        // The three words in place: the word's bytes, then a delimiter or
        // the end.
        const auto isWord = [this](std::string_view word) {
            const auto size = static_cast<std::ptrdiff_t>(word.size());
            return m_end - m_current >= size && std::memcmp(m_current, word.data(), word.size()) == 0 &&
                   (m_end - m_current == size || IsDelimiter(m_current[size]));
        };
        const auto take = [this](std::string_view word, TOKEN token) {
            m_current += word.size();
            return token;
        };
        if (c == 't' && isWord("true")) return take("true", TOKEN::TRUE);
        if (c == 'f' && isWord("false")) return take("false", TOKEN::FALSE);
        if (c == 'n' && isWord("null")) return take("null", TOKEN::NULL_);
        const uint8_t* wordEnd = WordEnd();
        TOKEN token = TOKEN::NONE;
        if (MatchWord("false", wordEnd)) token = TOKEN::FALSE;
        else if (MatchWord("true", wordEnd)) token = TOKEN::TRUE;
        else if (MatchWord("null", wordEnd)) token = TOKEN::NULL_;
        m_current = wordEnd;
        return token;
    }
    return TOKEN::NONE;
}

namespace {

// Reads the longest prefix of [first, last) that forms a decimal number
// into value and sets end past it; false when none does. Only digits or a
// point may follow the sign, which keeps out the infinity and NaN words the
// conversion would otherwise accept.
bool ReadDouble(const char* first, const char* last, double& value, const char*& end) {
    const char* body = first + (*first == '-' ? 1 : 0);
    std::from_chars_result result{first, std::errc::invalid_argument};
    if (body < last && (IsDigit(static_cast<uint8_t>(*body)) || *body == '.'))
        result = std::from_chars(first, last, value);
    if (result.ec == std::errc::invalid_argument) return false;
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the double range: infinity when the magnitude is large,
        // zero when it is tiny.
        value = IsLargeMagnitude(body, result.ptr) ? std::numeric_limits<double>::infinity() : 0.0;
        if (*first == '-') value = -value;
    }
    end = result.ptr;
    return true;
}

}  // namespace

bool JSON::Parser::StringIterator::ReadNumber(JSONValue& number) {
    // The common forms first: digits up to a delimiter are an integer,
    // digits up to a point a double.
    const uint8_t* p = m_current;
    const bool negative = p < m_end && *p == '-';
    if (negative) ++p;
    uint64_t value = 0;
    while (p < m_end && IsDigit(*p)) value = value * 10 + static_cast<uint64_t>(*p++ - '0');
    if (p == m_end || IsDelimiter(*p)) {
        // Wrapping on overflow.
        m_current = p;
        number = JSONValue(static_cast<int64_t>(negative ? 0 - value : value));
        return true;
    }
    if (*p == '.') {
        // No delimiter can continue a number, so reading up to the end of
        // the input reads the same prefix as reading up to the word's end.
        const char* first = reinterpret_cast<const char*>(m_current);
        double result = 0;
        const char* end = nullptr;
        if (!ReadDouble(first, reinterpret_cast<const char*>(m_end), result, end)) {
            // Nothing readable: skip the text so the reader moves on.
            m_current = WordEnd();
            return false;
        }
        m_current += end - first;
        number = JSONValue(result);
        return true;
    }
    return ReadNumberInWord(number);
}

bool JSON::Parser::StringIterator::ReadNumberInWord(JSONValue& number) {
    const uint8_t* start = m_current;
    const uint8_t* wordEnd = WordEnd();
    const char* first = reinterpret_cast<const char*>(start);
    const char* last = reinterpret_cast<const char*>(wordEnd);

    if (IsDoubleText(first, last)) {
        double value = 0;
        const char* end = nullptr;
        if (!ReadDouble(first, last, value, end)) {
            // Nothing readable: skip the text so the reader moves on.
            m_current = wordEnd;
            return false;
        }
        m_current = start + (end - first);
        number = JSONValue(value);
        return true;
    }

    // A 64-bit integer: sign and digits, wrapping on overflow.
    const uint8_t* p = start;
    const bool negative = p < m_end && *p == '-';
    if (negative) ++p;
    uint64_t value = 0;
    while (p < m_end && IsDigit(*p)) value = value * 10 + static_cast<uint64_t>(*p++ - '0');
    m_current = p;
    if (negative) value = 0 - value;
    number = JSONValue(static_cast<int64_t>(value));
    return true;
}

bool JSON::Parser::StringIterator::ReadString(std::string& out) {
    // Most strings are plain ASCII up to their closing quote: one copy.
    const uint8_t* run = SkipPlainRun(m_current, m_end);
    if (run < m_end && *run == '"') {
        out.append(reinterpret_cast<const char*>(m_current), static_cast<size_t>(run - m_current));
        m_current = run + 1;
        return true;
    }
    return ReadEscapedString(out);
}

bool JSON::Parser::StringIterator::ReadEscapedString(std::string& out) {
    Utf16Sink sink(out);
    while (m_current < m_end) {
        // Copy runs of plain ASCII in one go.
        const uint8_t* run = SkipPlainRun(m_current, m_end);
        if (run > m_current) {
            sink.Ascii(m_current, static_cast<size_t>(run - m_current));
            m_current = run;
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
            if (m_end - m_current < extra) {
                m_current = m_end;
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

namespace {

// Scratch that grew past this many bytes is given back after the read, so
// one large document does not pin its memory to the thread.
constexpr size_t kMaxKeptScratchBytes = 1 << 20;

JSON::Parser::Scratch& ThreadScratch() {
    thread_local JSON::Parser::Scratch s_scratch;
    return s_scratch;
}

template <typename T>
void Release(std::vector<T>& items) {
    items.clear();
    if (items.capacity() * sizeof(T) > kMaxKeptScratchBytes) std::vector<T>().swap(items);
}

// Moves the items from base on out of the scratch, in order.
template <typename T>
std::vector<T> TakeFrom(std::vector<T>& items, size_t base) {
    const auto first = items.begin() + static_cast<std::ptrdiff_t>(base);
    std::vector<T> taken(std::make_move_iterator(first), std::make_move_iterator(items.end()));
    items.erase(first, items.end());
    return taken;
}

// The most members an object reserves on a guess.
constexpr uint32_t kMaxGuessedMembers = 64;

}  // namespace

JSON::Parser::Parser(std::span<const uint8_t> data) : m_json(data), m_scratch(ThreadScratch()) {
    // A read that failed by running out of memory may have left items.
    m_scratch.elements.clear();
    m_scratch.memberCounts.resize(MaxDepth + 1);
}

JSON::Parser::~Parser() { Release(m_scratch.elements); }

JSONValue JSON::Parser::Parse() {
    JSONValue value = ParseByToken(m_json.NextToken());
    if (m_abandoned) return JSONValue();
    return value;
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
    uint32_t& lastCount = m_scratch.memberCounts[static_cast<size_t>(m_depth)];
    std::vector<JSONObject::Member> members;
    members.reserve(std::min(lastCount, kMaxGuessedMembers));
    while (!m_abandoned) {
        const TOKEN token = m_json.NextToken();
        if (token == TOKEN::COMMA) continue;
        if (token == TOKEN::NONE) break;
        if (token == TOKEN::CURLY_CLOSE) {
            --m_depth;
            lastCount = static_cast<uint32_t>(members.size());
            return JSONValue(JSONObject(std::move(members)));
        }
        // The name is read from here whatever the token was.
        std::string name;
        if (!m_json.ReadString(name)) {
            m_abandoned = true;
            break;
        }
        if (m_json.NextToken() != TOKEN::COLON) break;
        JSONValue value = ParseByToken(m_json.NextToken());
        members.emplace_back(std::move(name), std::move(value));
    }
    --m_depth;
    return JSONValue();
}

JSONValue JSON::Parser::ParseArray() {
    if (++m_depth > MaxDepth) {
        m_abandoned = true;
        return JSONValue();
    }
    std::vector<JSONValue>& elements = m_scratch.elements;
    const size_t base = elements.size();
    while (!m_abandoned) {
        const TOKEN token = m_json.NextToken();
        if (token == TOKEN::COMMA) continue;
        if (token == TOKEN::NONE) break;
        if (token == TOKEN::SQUARED_CLOSE) {
            --m_depth;
            return JSONValue(TakeFrom(elements, base));
        }
        JSONValue element = ParseByToken(token);
        elements.push_back(std::move(element));
    }
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(base), elements.end());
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
