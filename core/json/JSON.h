#pragma once
// The UTF-8 JSON codec. The reader is lenient: it skips stray commas,
// takes the later of two members of the same name, and answers null for
// anything malformed instead of raising. The writer produces compact or
// tab-indented text, pure ASCII with \u escapes by default or raw UTF-8.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JSONValue.h"

namespace Corvane::Core {

class JSON {
public:
    // Containers nested deeper than this make the whole input malformed.
    static constexpr int MaxDepth = 512;

    // The tree of the first value in the input, or null for empty or
    // malformed input. Never raises for the input's content.
    static JSONValue Deserialise(std::span<const uint8_t> utf8JsonString);
    static JSONValue Deserialise(std::string_view jsonString);
    // The same over count bytes from offset; a range outside the input
    // reads as null.
    static JSONValue Deserialise(std::span<const uint8_t> utf8JsonString, int64_t offset, int64_t count);

    // The JSON text of obj. Raises ArgumentException for a string that is
    // not valid UTF-8.
    static std::string Serialise(const JSONValue& obj, bool applyFormatting = false,
                                 bool disableCharacterReEncoding = false);
    // The same as bytes of exactly the written length.
    static std::vector<uint8_t> SerialiseToUtf8(const JSONValue& obj, bool applyFormatting = false,
                                                bool disableCharacterReEncoding = false);
    // Writes into the caller's buffer from offset without growing it and
    // returns the position after the last byte. Raises
    // IndexOutOfRangeException when the text does not fit; nothing is
    // written past the buffer's end.
    static int64_t SerialiseToUtf8(const JSONValue& obj, std::vector<uint8_t>& buffer, int64_t offset = 0,
                                   bool applyFormatting = false, bool disableCharacterReEncoding = false);

    class Parser;
    class Serialiser;
};

}  // namespace Corvane::Core
