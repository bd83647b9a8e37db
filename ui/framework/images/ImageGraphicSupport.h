#pragma once
// Graphic-level pieces the library's image graphics share: the border test,
// the texture they draw with, native sizing and the first steps of a hit
// test.
#include <memory>

#include "engine/runtime/Vector2.h"

namespace Engine {
class Camera;
class Graphic;
class Material;
class Sprite;
class Texture;
}  // namespace Engine

namespace Corvane::UI::ImageGraphicSupport {

// True when there is a sprite with any border.
bool HasBorder(const Engine::Sprite* sprite);

// The sprite's texture (none while its atlas is not loaded); without a
// sprite the explicit material's texture, else `fallback` (the base
// graphic's white texture).
std::shared_ptr<Engine::Texture> MainTexture(const Engine::Sprite* sprite, const Engine::Material* explicitMaterial,
                                             std::shared_ptr<Engine::Texture> fallback);

// Pins the graphic's rect to its minimum anchor at the sprite's size in
// canvas units, then invalidates everything. Nothing without a sprite.
void SetNativeSize(Engine::Graphic& graphic, const Engine::Sprite* sprite, float pixelsPerUnit);

// The screen point in the graphic's pixel-adjusted rect, measured from its
// lower-left corner; false when the point cannot be placed in the rect's plane.
bool LocalPointFromLowerLeft(const Engine::Graphic& graphic, Engine::Vector2 screenPoint,
                             const Engine::Camera* eventCamera, Engine::Vector2& local);

// The sprite's texture size in pixels, (1, 1) without a texture.
Engine::Vector2 TextureSize(const Engine::Sprite& sprite);

}  // namespace Corvane::UI::ImageGraphicSupport
