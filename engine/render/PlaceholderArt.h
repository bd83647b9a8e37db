#pragma once
// Textures drawn in code for a game that ships no art files: white shapes
// that content tints per entity (solid, circle, rounded rectangle, soft glow,
// ring), the default textures shaders fall back to, and the loud checker
// that stands in for a texture that could not be loaded. Each is made once,
// on first use.
#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace Engine {

class PlaceholderArt {
public:
    static constexpr int kSize = 64;

    static std::shared_ptr<Texture2D> Solid();
    static std::shared_ptr<Texture2D> Circle();
    // Corners of radius kSize / 4; slice with a border of that size.
    static std::shared_ptr<Texture2D> RoundedRect();
    static std::shared_ptr<Texture2D> SoftGlow();
    static std::shared_ptr<Texture2D> Ring();
    static std::shared_ptr<Texture2D> Missing();

    // Defaults for unset texture properties.
    static std::shared_ptr<Texture2D> White();
    static std::shared_ptr<Texture2D> Black();
    static std::shared_ptr<Texture2D> Grey();
    static std::shared_ptr<Texture2D> Bump();

    // By name: "Solid", "Circle", "RoundedRect", "SoftGlow", "Ring"; null
    // for other names.
    static std::shared_ptr<Texture2D> Find(std::string_view name);

    // The shape images themselves (tools write them out as PNG files).
    static Image MakeShape(std::string_view name, int size = kSize);
};

}  // namespace Engine
