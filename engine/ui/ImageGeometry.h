#pragma once
// Geometry helpers of the image graphics: sprite texture areas, aspect
// fitting, quads, tiling and radial fills.
#include <functional>

#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector4.h"
#include "engine/ui/Color32.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class Sprite;

namespace ImageGeometry {
// The sprite's area in texture coordinates: x min, y min, x max, y max.
Vector4 OuterUV(const Sprite& sprite);
// The same inside the sprite's border.
Vector4 InnerUV(const Sprite& sprite);
// Border left + right, bottom + top, in sprite pixels.
Vector2 MinSize(const Sprite& sprite);
// The largest rect of the sprite's aspect inside `rect`, placed by the pivot.
Rect PreserveAspect(Rect rect, Vector2 spriteSize, Vector2 pivot);
void AddQuad(VertexHelper& vh, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin, Vector2 uvMax);
// Covers [min, max] with tiles of `tile` size showing [uvMin, uvMax]; the
// last tile in each direction is cut short. Nothing when `fill` is false.
void TileArea(VertexHelper& vh, Vector2 min, Vector2 max, Vector2 tile, Vector2 uvMin, Vector2 uvMax, Color32 color,
              bool fill);
// The tiles TileArea draws, each handed over as its corners and texture
// corners. When the tiles at `verticesPerTile` each would pass a mesh's
// vertex limit, one tile covers the whole area instead.
using QuadSink = std::function<void(Vector2 posMin, Vector2 posMax, Vector2 uvMin, Vector2 uvMax)>;
void ForEachTile(Vector2 min, Vector2 max, Vector2 tile, Vector2 uvMin, Vector2 uvMax, long long verticesPerTile,
                 const QuadSink& quad);
// A sliced or tiled sprite's border (left, bottom, right, top) fitted to
// `adjusted`: scaled by its size against `original`, and where the two
// sides would overlap they meet in the middle.
Vector4 AdjustedBorders(Vector4 border, const Rect& original, const Rect& adjusted);
// The part of the quad (x min, y min, x max, y max) swept by a radial fill.
// method: 2 a quarter turn about a corner, 3 half a turn about an edge's
// middle, 4 a whole turn about the centre; origin picks the corner or edge.
void RadialFill(VertexHelper& vh, Vector4 quad, Vector4 uv, Color32 color, int method, int origin, float amount,
                bool clockwise);
}  // namespace ImageGeometry

}  // namespace Engine
