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
        // Reads the number starting here; false when no number could be
        // read (the number's text is then skipped).
        bool ReadNumber(JSONValue& number);
        // Appends the string body after an opening quote to out, up to and
        // past the closing quote; false for a malformed \u escape.
        bool ReadString(std::string& out);
        // The next token, stepping past it (a number's first byte stays).
        TOKEN NextToken();

    private:
        bool ReadNumberInWord(JSONValue& number);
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
    JSONValue ParseByToken(TOKEN token);
    JSONValue ParseObject();
    JSONValue ParseArray();
    JSONValue ParseString();

    StringIterator m_json;
    Scratch& m_scratch;
    int m_depth = 0;
    // Set once the input is known to be malformed as a whole; every level
    // then unwinds without reading further.
    bool m_abandoned = false;
};

}  // namespace Corvane::Core
