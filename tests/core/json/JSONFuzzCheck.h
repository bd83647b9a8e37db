#pragma once
// What must hold for any input to the reader: reading never raises or
// crashes, and whatever it reads writes out in both forms (ASCII and raw)
// as text the reader takes again. Shared by the mutation test and the
// libFuzzer entry point.
#include <cstdint>
#include <span>
#include <string>

#include "core/json/JSON.h"

namespace JSONFuzz {

// Empty when the input passed; otherwise what went wrong.
inline std::string CheckReaderInput(std::span<const uint8_t> input) {
    using Corvane::Core::JSON;
    try {
        const auto value = JSON::Deserialise(input);
        const std::string ascii = JSON::Serialise(value);
        for (unsigned char c : ascii)
            if (c >= 0x80) return "escaped output holds a non-ASCII byte: " + ascii;
        const std::string raw = JSON::Serialise(value, true, true);
        JSON::Deserialise(ascii);
        JSON::Deserialise(raw);
    } catch (const std::exception& e) {
        return std::string("raised: ") + e.what();
    }
    return {};
}

}  // namespace JSONFuzz
