#pragma once
// A set of layers as a 32-bit mask (bit i = layer i), as queries and
// collider filters take it.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(value) >> layer) & 1u) != 0;
    }

    // The mask of the named layers. A name that names no layer adds nothing
    // and is reported as a warning.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    static int NameToLayer(std::string_view layerName);
    static std::string LayerToName(int layer);
};

}  // namespace Engine
