#pragma once
// What must hold for any input to the reader: reading never raises or
// crashes, and whatever it reads writes out in both forms (ASCII and raw)
// as text the reader takes again; unless it holds an infinity or NaN (which
// the writer writes as words), that text reads back as a tree that writes
// the same text again. Shared by the mutation test and the libFuzzer entry
// point.
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "core/json/JSON.h"

namespace JSONFuzz {

inline bool HoldsNonFinite(const Corvane::Core::JSONValue& value) {
    if (value.IsDouble()) return !std::isfinite(value.AsDouble());
    if (value.IsArray()) {
        for (const auto& element : value.AsArray())
            if (HoldsNonFinite(element)) return true;
    }
    if (value.IsObject()) {
        for (const auto& member : value.AsObject())
            if (HoldsNonFinite(member.second)) return true;
    }
    return false;
}

// Empty when the input passed; otherwise what went wrong.
inline std::string CheckReaderInput(std::span<const uint8_t> input) {
    using Corvane::Core::JSON;
    try {
        const auto value = JSON::Deserialise(input);
        const std::string ascii = JSON::Serialise(value);
        for (unsigned char c : ascii)
            if (c >= 0x80) return "escaped output holds a non-ASCII byte: " + ascii;
        const std::string raw = JSON::Serialise(value, true, true);
        const auto asciiAgain = JSON::Deserialise(ascii);
        const auto rawAgain = JSON::Deserialise(raw);
        if (!HoldsNonFinite(value)) {
            if (JSON::Serialise(asciiAgain) != ascii) return "written text does not read back: " + ascii;
            if (JSON::Serialise(rawAgain, true, true) != raw) return "formatted text does not read back: " + raw;
        }
    } catch (const std::exception& e) {
        return std::string("raised: ") + e.what();
    }
    return {};
}

}  // namespace JSONFuzz
