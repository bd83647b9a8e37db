#pragma once
// One pass of the JSON reader over a byte range. Lives for one Deserialise.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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

    // Reads bytes of the input in order; reading stops at m_dataLength.
    class StringIterator {
    public:
        explicit StringIterator(std::span<const uint8_t> data)
            : m_data(data.data()), m_dataLength(static_cast<int64_t>(data.size())) {}

        bool AtEnd() const { return m_currentIndex >= m_dataLength; }
        int64_t Position() const { return m_currentIndex; }
        // The next byte and a step forward, or 255 without a step at the end.
        uint8_t Read() { return AtEnd() ? 255 : m_data[m_currentIndex++]; }
        void Backstep() {
            if (m_currentIndex > 0) --m_currentIndex;
        }
        void Seek(int64_t offset) { m_currentIndex = offset < m_dataLength ? offset : m_dataLength; }
        // The position of the next delimiter from here, or the end.
        int64_t WordEnd() const;
        // The bytes from here to wordEndIndex equal word.
        bool MatchWord(std::string_view word, int64_t wordEndIndex) const;
        // Reads the number starting here; false when no number could be
        // read (the number's text is then skipped).
        bool ReadNumber(JSONValue& number);
        // Appends the string body after an opening quote to out, up to and
        // past the closing quote; false for a malformed \u escape.
        bool ReadString(std::string& out);
        void Dispose() {
            m_data = nullptr;
            m_dataLength = 0;
            m_currentIndex = 0;
        }

    private:
        const uint8_t* m_data;
        int64_t m_dataLength;
        int64_t m_currentIndex = 0;
    };

    explicit Parser(std::span<const uint8_t> data) : m_json(data) {}
    ~Parser() { m_json.Dispose(); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // The first value of the input; null when the input is malformed as a
    // whole (too deep, or a broken \u escape).
    JSONValue Parse();

private:
    TOKEN NextToken();
    JSONValue ParseByToken(TOKEN token);
    JSONValue ParseObject();
    JSONValue ParseArray();
    JSONValue ParseString();

    StringIterator m_json;
    int m_depth = 0;
    // Set once the input is known to be malformed as a whole; every level
    // then unwinds without reading further.
    bool m_abandoned = false;
};

}  // namespace Corvane::Core
