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

// A point on one axis of a nine-sliced (or tiled) rect of `size` back in
// sprite pixels. `adjustedLo`/`adjustedHi` are the borders in the rect,
// `borderLo`/`borderHi` in sprite pixels, `spriteSize` the sprite's size.
float MapSlicedAxis(float local, float size, float adjustedLo, float adjustedHi, float borderLo, float borderHi,
                    float spriteSize, bool tiled);

// True when the sprite's texture alpha at (u, v) reaches `threshold`. A
// texture that cannot be read is logged with `context` and counts as a hit.
bool AlphaReaches(const Engine::Sprite& sprite, float u, float v, float threshold, const Engine::Object* context);

}  // namespace Corvane::UI::ImageSpriteGeometry
