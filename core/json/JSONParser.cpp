#include "core/json/JSONParser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>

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

// The token of each byte that is one by itself, else NONE.
constexpr auto kPunctuation = [] {
    using TOKEN = JSON::Parser::TOKEN;
    std::array<TOKEN, 256> tokens{};
    tokens['"'] = TOKEN::STRING;
    tokens[','] = TOKEN::COMMA;
    tokens[':'] = TOKEN::COLON;
    tokens['['] = TOKEN::SQUARED_OPEN;
    tokens[']'] = TOKEN::SQUARED_CLOSE;
    tokens['{'] = TOKEN::CURLY_OPEN;
    tokens['}'] = TOKEN::CURLY_CLOSE;
    return tokens;
}();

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
    // Mostly the next byte is a token by itself.
    if (m_current < m_end) {
        const TOKEN token = kPunctuation[*m_current];
        if (token != TOKEN::NONE) {
            ++m_current;
            return token;
        }
    }
    return NextTokenAfterSpace();
}

JSON::Parser::TOKEN JSON::Parser::StringIterator::NextTokenAfterSpace() {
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

// The powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Adds the decimal digits from p on to value (wrapping past 64 bits) and
// returns the first byte that is not a digit. Up to eight digits at a time
// where the byte order allows it.
const uint8_t* ReadDigits(const uint8_t* p, const uint8_t* end, uint64_t& value) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0ULL;
        while (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            // A digit's byte less '0' is 0..9: its high half stays clear,
            // also after adding 6. A borrow from a lower non-digit byte only
            // reaches bytes after it, so the first marked byte is the first
            // non-digit.
            word -= 0x3030303030303030ULL;
            const uint64_t stops = (word | (word + 0x0606060606060606ULL)) & kHighHalves;
            const int count = stops == 0 ? 8 : std::countr_zero(stops) >> 3;
            if (count == 0) return p;
            // The digits to the top, zeros below them, so they read as an
            // eight-digit number (first byte most significant): pairs, then
            // fours, then all eight.
            word <<= 8 * (8 - count);
            word = (word * 10) + (word >> 8);
            word = (((word & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
                    (((word >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >> 32;
            value = value * kPowersOfTen[count] + word;
            p += count;
            if (count < 8) return p;
        }
    }
    while (p < end && IsDigit(*p)) value = value * 10 + static_cast<uint64_t>(*p++ - '0');
    return p;
}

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

JSON::Parser::StringIterator::Number JSON::Parser::StringIterator::ReadNumber() {
    // The common forms first: digits up to a delimiter are an integer,
    // digits up to a point a double.
    const uint8_t* p = m_current;
    const bool negative = p < m_end && *p == '-';
    if (negative) ++p;
    const uint8_t* digits = p;
    uint64_t value = 0;
    p = ReadDigits(p, m_end, value);
    if (p == m_end || IsDelimiter(*p)) {
        // Wrapping on overflow.
        m_current = p;
        return {Number::Kind::Integer, static_cast<int64_t>(negative ? 0 - value : value), 0};
    }
    if (*p == '.') {
        // A short decimal without an exponent whose digits fit in a
        // double's 53 bits, with at most 22 after the point, is one exact
        // division by a power of ten that a double holds exactly: the same
        // correctly rounded double the full conversion finds.
        const uint8_t* fraction = p + 1;
        uint64_t significand = value;
        const uint8_t* q = ReadDigits(fraction, m_end, significand);
        const std::ptrdiff_t wholeDigits = p - digits;
        const std::ptrdiff_t fractionDigits = q - fraction;
        if (wholeDigits >= 1 && fractionDigits >= 1 && fractionDigits <= 22 && wholeDigits + fractionDigits <= 19 &&
            significand <= (uint64_t{1} << 53) && (q == m_end || (*q != 'e' && *q != 'E'))) {
            double result = static_cast<double>(significand) / kExactPowersOfTen[fractionDigits];
            m_current = q;
            return {Number::Kind::Double, 0, negative ? -result : result};
        }
        // No delimiter can continue a number, so reading up to the end of
        // the input reads the same prefix as reading up to the word's end.
        const char* first = reinterpret_cast<const char*>(m_current);
        double result = 0;
        const char* end = nullptr;
        if (!ReadDouble(first, reinterpret_cast<const char*>(m_end), result, end)) {
            // Nothing readable: skip the text so the reader moves on.
            m_current = WordEnd();
            return {};
        }
        m_current += end - first;
        return {Number::Kind::Double, 0, result};
    }
    return ReadNumberInWord();
}

JSON::Parser::StringIterator::Number JSON::Parser::StringIterator::ReadNumberInWord() {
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
            return {};
        }
        m_current = start + (end - first);
        return {Number::Kind::Double, 0, value};
    }

    // A 64-bit integer: sign and digits, wrapping on overflow.
    const uint8_t* p = start;
    const bool negative = p < m_end && *p == '-';
    if (negative) ++p;
    uint64_t value = 0;
    while (p < m_end && IsDigit(*p)) value = value * 10 + static_cast<uint64_t>(*p++ - '0');
    m_current = p;
    if (negative) value = 0 - value;
    return {Number::Kind::Integer, static_cast<int64_t>(value), 0};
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

template <typename Emplace>
void JSON::Parser::ParseValue(TOKEN token, Emplace&& emplace) {
    switch (token) {
    case TOKEN::CURLY_OPEN: {
        JSONObject object;
        if (ParseObject(object)) emplace(std::move(object));
        else emplace();
        return;
    }
    case TOKEN::SQUARED_OPEN: {
        JSONArray array;
        if (ParseArray(array)) emplace(std::move(array));
        else emplace();
        return;
    }
    case TOKEN::STRING: {
        std::string text;
        if (!m_json.ReadString(text)) {
            m_abandoned = true;
            emplace();
            return;
        }
        emplace(std::move(text));
        return;
    }
    case TOKEN::NUMBER: {
        // An unreadable number reads as null; its text has been skipped.
        const StringIterator::Number number = m_json.ReadNumber();
        if (number.kind == StringIterator::Number::Kind::Integer) emplace(number.integer);
        else if (number.kind == StringIterator::Number::Kind::Double) emplace(number.real);
        else emplace();
        return;
    }
    case TOKEN::TRUE: emplace(true); return;
    case TOKEN::FALSE: emplace(false); return;
    default: emplace(); return;
    }
}

JSONValue JSON::Parser::Parse() {
    JSONValue value;
    ParseValue(m_json.NextToken(), [&value](auto&&... made) { value = JSONValue(std::forward<decltype(made)>(made)...); });
    if (m_abandoned) return JSONValue();
    return value;
}

bool JSON::Parser::ParseObject(JSONObject& object) {
    if (++m_depth > MaxDepth) {
        m_abandoned = true;
        return false;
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
            object = JSONObject(std::move(members));
            return true;
        }
        // The name is read from here whatever the token was.
        std::string name;
        if (!m_json.ReadString(name)) {
            m_abandoned = true;
            break;
        }
        if (m_json.NextToken() != TOKEN::COLON) break;
        ParseValue(m_json.NextToken(), [&members, &name](auto&&... made) {
            members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(name)),
                                 std::forward_as_tuple(std::forward<decltype(made)>(made)...));
        });
    }
    --m_depth;
    return false;
}

bool JSON::Parser::ParseArray(JSONArray& array) {
    if (++m_depth > MaxDepth) {
        m_abandoned = true;
        return false;
    }
    std::vector<JSONValue>& elements = m_scratch.elements;
    const size_t base = elements.size();
    while (!m_abandoned) {
        const TOKEN token = m_json.NextToken();
        if (token == TOKEN::COMMA) continue;
        if (token == TOKEN::NONE) break;
        if (token == TOKEN::SQUARED_CLOSE) {
            --m_depth;
            array = TakeFrom(elements, base);
            return true;
        }
        // A nested array has given back its own elements before this one
        // gets its place.
        ParseValue(token, [&elements](auto&&... made) { elements.emplace_back(std::forward<decltype(made)>(made)...); });
    }
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(base), elements.end());
    --m_depth;
    return false;
}

}  // namespace Corvane::Core
