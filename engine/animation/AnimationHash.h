#pragma once
// The hash that stands for a state, parameter or layer name: 32-bit FNV-1a
// of the name's UTF-8 bytes, as a signed int. It is constexpr so static
// hashes can be computed at compile time, and it gives the same value
// wherever and whenever it is computed.
#include <cstdint>
#include <string_view>

namespace Engine {

constexpr int32_t AnimationHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

}  // namespace Engine
