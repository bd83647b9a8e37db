#pragma once
// What the library's image graphics share beyond the engine's image
// geometry: the sprite's drawing quad with its trimmed padding, borders fitted
// to a rect, the four-point quad, the mapping of a rect point back to sprite
// pixels for nine-sliced and tiled sprites, and the alpha read of hit tests.
#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector3.h"
#include "engine/runtime/Vector4.h"
#include "engine/ui/Color32.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {
class Object;
class Sprite;
}  // namespace Engine

namespace Corvane::UI::ImageSpriteGeometry {

// The sprite's quad in `rect` (left, bottom, right, top): the rect, first
// fitted to the sprite's aspect when asked, less the margins packing trimmed
// off. The sprite's size is rounded to whole pixels, halves to even.
Engine::Vector4 DrawingDimensions(const Engine::Sprite& sprite, Engine::Rect rect, bool preserveAspect,
                                  Engine::Vector2 pivot);

// Borders (left, bottom, right, top, in rect units) for the pixel-adjusted
// `adjusted` rect of a rect of `unadjustedSize`: scaled with the snapping,
// then shrunk in proportion where two opposite borders would overlap.
Engine::Vector4 AdjustedBorders(Engine::Vector4 border, Engine::Vector2 unadjustedSize, const Engine::Rect& adjusted);

// Four corners with their texture coordinates, in order, as two triangles.
void AddQuad(Engine::VertexHelper& vh, const Engine::Vector3 (&positions)[4], Engine::Color32 color,
             const Engine::Vector3 (&uvs)[4]);

// The nine cells of a sliced sprite, column by column, between the edges
// `xs` and `ys` (relative to `rect`'s lower-left corner) with the texture
// edges `us` and `vs`; the centre cell only with `fillCenter`.
void AddSlicedCells(Engine::VertexHelper& vh, const Engine::Rect& rect, const float (&xs)[4], const float (&ys)[4],
                    const float (&us)[4], const float (&vs)[4], Engine::Color32 color, bool fillCenter);

// Both axes of a point (from the rect's lower-left corner) in sprite pixels,
// with the sprite's pixel `border` and the `adjusted` borders in the rect.
Engine::Vector2 MapSliced(Engine::Vector2 local, const Engine::Rect& rect, Engine::Vector4 border,
                          Engine::Vector4 adjusted, Engine::Vector2 spriteSize, bool tiled);

// A point in sprite pixels as a fraction (0..1 per axis) of the sprite's
// area in its texture.
Engine::Vector2 SpriteFraction(const Engine::Sprite& sprite, Engine::Vector2 pixels);

// True when the sprite's texture alpha at (u, v) reaches `threshold`. A
// texture that cannot be read is logged with `context` and counts as a hit.
bool AlphaReaches(const Engine::Sprite& sprite, float u, float v, float threshold, const Engine::Object* context);

}  // namespace Corvane::UI::ImageSpriteGeometry
