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

    // The calling thread's reusable output buffer (65536 bytes at first).
    static std::vector<uint8_t>& ThreadBuffer();

private:
    void SerialiseString(std::string_view text);
    void SerialiseArray(const JSONArray& array);
    void SerialiseObject(const JSONObject& object);
    void SerialiseInteger(int64_t value);
    void SerialiseDouble(double value);
    void NewLine();
    void Indent();

    UTF8StringBuilder m_stringBuilder;
    bool m_reEncodeCharacters;
    bool m_applyFormatting;
    int m_indentLevel = 0;
};

}  // namespace Corvane::Core
