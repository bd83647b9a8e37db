#pragma once
// How an object shows in scene listings and whether a scene save keeps it.
// Objects the engine or a component makes for its own use (an image child of
// a text, a caret) carry these, so tools that list or save a scene leave them
// out; the run itself treats them like any other object.
#include <cstdint>

namespace Engine {

enum class HideFlags : uint8_t {
    None = 0,
    HideInHierarchy = 1 << 0,
    DontSave = 1 << 1,
    HideAndDontSave = HideInHierarchy | DontSave,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(HideFlags flags, HideFlags flag) {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

}  // namespace Engine
