#pragma once
// One pass of the JSON writer. The indentation level and the formatting
// flag belong to this serialisation, so writers on different threads never
// disturb each other.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/json/JSON.h"
#include "core/json/UTF8StringBuilder.h"

namespace Corvane::Core {

class JSON::Serialiser {
public:
    // Thread buffers that grew to this size are not kept for later use.
    static constexpr int64_t kMaxKeptBufferLength = 524288;
    static constexpr int64_t kInitialBufferLength = 65536;

    Serialiser(std::vector<uint8_t>& buffer, int64_t offset, bool autoResizeBuffer, bool applyFormatting,
               bool disableCharacterReEncoding);

    void SerialiseValue(const JSONValue& value);
    int64_t Offset() const { return m_stringBuilder.Offset(); }

    // The length this text probably reaches (the last large one's), 0 for
    // no guess. A growing buffer that passes the keep limit goes straight
    // to it instead of doubling, and copying, step by step.
    void ExpectLength(int64_t length) { m_expectedLength = length; }

    // The calling thread's reusable output buffer (65536 bytes at first).
    static std::vector<uint8_t>& ThreadBuffer();

private:
    void WriteValue(const JSONValue& value);
    void SerialiseString(std::string_view text);
    // The rest of a string from byte i on, escaped, and its closing quote:
    // kept apart so the common whole-string copy stays small.
    [[gnu::noinline]] void SerialiseStringFrom(std::string_view text, size_t i);
    void SerialiseArray(const JSONArray& array);
    void SerialiseObject(const JSONObject& object);
    void SerialiseInteger(int64_t value);
    void SerialiseDouble(double value);
    void NewLine();
    void Indent();

    // Every piece is written straight to the buffer's free room while it
    // fits; one that does not goes through the builder, which grows the
    // buffer (or refuses) exactly as for a piece added there directly.
    void Put(uint8_t byte) {
        if (m_cursor < m_limit) *m_cursor++ = byte;
        else PutThroughBuilder(std::string_view(reinterpret_cast<const char*>(&byte), 1));
    }
    void Put(std::string_view piece);
    void PutThroughBuilder(std::string_view piece);
    // Grows the buffer to the expected length ahead of an add of length
    // bytes that the builder would otherwise grow it for past the keep
    // limit.
    void GrowToExpectedLength(int64_t length);
    // The builder's offset from the cursor, and the room from the builder.
    void Sync() { m_stringBuilder.Commit(m_cursor); }
    void TakeRoom();

    UTF8StringBuilder m_stringBuilder;
    uint8_t* m_cursor = nullptr;
    uint8_t* m_limit = nullptr;
    bool m_reEncodeCharacters;
    bool m_applyFormatting;
    int m_indentLevel = 0;
    int64_t m_expectedLength = 0;
};

}  // namespace Corvane::Core
