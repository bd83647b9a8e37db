#pragma once
// One pass of the JSON reader over a byte range. Lives for one Deserialise.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JSON.h"

namespace Corvane::Core {

class JSON::Parser {
public:
    enum class TOKEN {
        NONE = 0,
        CURLY_OPEN = 1,
        CURLY_CLOSE = 2,
        SQUARED_OPEN = 3,
        SQUARED_CLOSE = 4,
        COLON = 5,
        COMMA = 6,
        STRING = 7,
        NUMBER = 8,
        TRUE = 9,
        FALSE = 10,
        NULL_ = 11,  // NULL itself is a macro
    };

    // Reads bytes of the input in order; reading stops at the end.
    class StringIterator {
    public:
        explicit StringIterator(std::span<const uint8_t> data)
            : m_begin(data.data()), m_current(data.data()), m_end(data.data() + data.size()) {}

        bool AtEnd() const { return m_current >= m_end; }
        int64_t Position() const { return m_current - m_begin; }
        // The next byte and a step forward, or 255 without a step at the end.
        uint8_t Read() { return AtEnd() ? 255 : *m_current++; }
        void Backstep() {
            if (m_current > m_begin) --m_current;
        }
        void Seek(const uint8_t* position) { m_current = position < m_end ? position : m_end; }
        // The next delimiter from here, or the end.
        const uint8_t* WordEnd() const;
        // The bytes from here to wordEnd equal word.
        bool MatchWord(std::string_view word, const uint8_t* wordEnd) const;
        // A number as read: an integer, a double, or nothing readable.
        struct Number {
            enum class Kind : uint8_t { None, Integer, Double };
            Kind kind = Kind::None;
            int64_t integer = 0;
            double real = 0;
        };
        // Reads the number starting here; Kind::None when no number could
        // be read (the number's text is then skipped).
        Number ReadNumber();
        // Appends the string body after an opening quote to out, up to and
        // past the closing quote; false for a malformed \u escape.
        bool ReadString(std::string& out);
        // The next token, stepping past it (a number's first byte stays).
        TOKEN NextToken();

    private:
        // The token from the next byte on, skipping white space first.
        TOKEN NextTokenAfterSpace();
        Number ReadNumberInWord();
        bool ReadEscapedString(std::string& out);

        const uint8_t* m_begin;
        const uint8_t* m_current;
        const uint8_t* m_end;
    };

    explicit Parser(std::span<const uint8_t> data);
    ~Parser();
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // The first value of the input; null when the input is malformed as a
    // whole (too deep, or a broken \u escape).
    JSONValue Parse();

    // Kept per thread between reads.
    struct Scratch {
        // Elements of the arrays being read, innermost last; each array
        // takes exactly its own when it closes, so no array is grown while
        // it is read.
        std::vector<JSONValue> elements;
        // The member count of the last object read at each depth: objects
        // side by side are mostly records of one shape, so the next one
        // reserves that much (a bounded guess) and is rarely grown.
        std::vector<uint32_t> memberCounts;
    };

private:
    // Reads the value that starts with token and hands it to emplace as
    // the arguments of a JSONValue constructor (none for null), so each
    // value is built once, where it is kept.
    template <typename Emplace>
    void ParseValue(TOKEN token, Emplace&& emplace);
    // False when the container is malformed (it then reads as null).
    bool ParseObject(JSONObject& object);
    bool ParseArray(JSONArray& array);

    StringIterator m_json;
    Scratch& m_scratch;
    int m_depth = 0;
    // Set once the input is known to be malformed as a whole; every level
    // then unwinds without reading further.
    bool m_abandoned = false;
};

}  // namespace Corvane::Core
