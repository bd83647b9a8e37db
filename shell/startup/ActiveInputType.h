#pragma once
// What a player last used, as flags: the input service records it per
// player; steering, glyphs and menus test its bits.
#include <cstdint>

namespace Vitrel {

enum class ActiveInputType : int32_t { None = 0, Pointer = 1, Controller = 2, Keyboard = 4 };

constexpr bool HasAny(ActiveInputType value, ActiveInputType flags) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flags)) != 0;
}
constexpr ActiveInputType operator|(ActiveInputType a, ActiveInputType b) {
    return static_cast<ActiveInputType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace Vitrel
