/*
 * Computes the positions and texture coordinates behind sliced, tiled, aspect-fitted and radially
 * filled images. Rectangular pieces end in AddQuad, reached directly or through TileArea, which
 * feeds it from ForEachTile. Radial fills instead clip the quad's outline against the two rays
 * bounding a sector and emit the remaining polygon as a triangle fan. The functions keep no state
 * between calls, and those that draw append to the given VertexHelper without clearing it, so one
 * mesh can be put together from several calls.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Mathf.h"

namespace Engine::ImageGeometry {

Vector4 OuterUV(const Sprite& sprite) {
    Rect uv = sprite.uvRect();
    return {uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax()};
}

// Border pixels are turned into texture fractions by the full texture size: 16 pixels on a 256
// wide texture move the edge by 0.0625. Without a texture the sprite's rect serves as the size,
// and if that is empty the outer area is returned.
Vector4 InnerUV(const Sprite& sprite) {
    Vector4 outer = OuterUV(sprite);
    Vector4 b = sprite.border();
    float w = sprite.texture() ? static_cast<float>(sprite.texture()->width()) : sprite.rect().width;
    float h = sprite.texture() ? static_cast<float>(sprite.texture()->height()) : sprite.rect().height;
    if (w <= 0.0f || h <= 0.0f) return outer;
    return {outer.x + b.x / w, outer.y + b.y / h, outer.z - b.z / w, outer.w - b.w / h};
}

Vector2 MinSize(const Sprite& sprite) {
    Vector4 b = sprite.border();
    return {b.x + b.z, b.y + b.w};
}

Rect PreserveAspect(Rect rect, Vector2 spriteSize, Vector2 pivot) {
    // Both heights are divisors for the ratios below.
    if (spriteSize.y == 0.0f || rect.height == 0.0f) return rect;
    float spriteRatio = spriteSize.x / spriteSize.y;
    float rectRatio = rect.width / rect.height;
    // A sprite relatively wider than the rect keeps the full width and loses height. A 200 by 100
    // sprite in a 100 by 100 rect becomes 50 high, and a pivot of 0.5 moves it up by 25 of the 50
    // units left over.
    if (spriteRatio > rectRatio) {
        float oldHeight = rect.height;
        rect.height = rect.width / spriteRatio;
        rect.y += (oldHeight - rect.height) * pivot.y;
    } else {
        float oldWidth = rect.width;
        rect.width = rect.height * spriteRatio;
        rect.x += (oldWidth - rect.width) * pivot.x;
    }
    return rect;
}

void AddQuad(VertexHelper& vh, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin, Vector2 uvMax) {
    // Indices count from the vertices already present, which is what lets quads be appended. The
    // corners go bottom left, top left, top right, bottom right, and both triangles share the
    // diagonal between the first and third.
    int i = vh.currentVertCount();
    vh.AddVert({posMin.x, posMin.y}, color, {uvMin.x, uvMin.y});
    vh.AddVert({posMin.x, posMax.y}, color, {uvMin.x, uvMax.y});
    vh.AddVert({posMax.x, posMax.y}, color, {uvMax.x, uvMax.y});
    vh.AddVert({posMax.x, posMin.y}, color, {uvMax.x, uvMin.y});
    vh.AddTriangle(i, i + 1, i + 2);
    vh.AddTriangle(i + 2, i + 3, i);
}

void TileArea(VertexHelper& vh, Vector2 min, Vector2 max, Vector2 tile, Vector2 uvMin, Vector2 uvMax, Color32 color,
              bool fill) {
    if (!fill) return;
    // The 4 is the vertex count AddQuad produces per tile, which the mesh limit is checked
    // against.
    ForEachTile(min, max, tile, uvMin, uvMax, 4, [&vh, color](Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1) {
        AddQuad(vh, p0, p1, color, uv0, uv1);
    });
}

void ForEachTile(Vector2 min, Vector2 max, Vector2 tile, Vector2 uvMin, Vector2 uvMax, long long verticesPerTile,
                 const QuadSink& quad) {
    // Empty or inverted areas give no tiles, for example a centre whose borders have met.
    if (max.x <= min.x || max.y <= min.y) return;
    // Tiles far smaller than a unit would make a huge mesh: stretch instead.
    if (tile.x <= 0.0f) tile.x = max.x - min.x;
    if (tile.y <= 0.0f) tile.y = max.y - min.y;
    // Counted in 64 bits, with cut tiles counted whole. A 1000 by 1000 area with 5 by 5 tiles
    // needs 40000 tiles, or 160000 vertices at 4 each, so it becomes one stretched tile; with 10
    // by 10 tiles it needs 40000 vertices and stays tiled.
    const long long count = static_cast<long long>(std::ceil((max.x - min.x) / tile.x)) *
                            static_cast<long long>(std::ceil((max.y - min.y) / tile.y));
    if (count * verticesPerTile >= 65000) {
        tile = {max.x - min.x, max.y - min.y};
    }
    for (float y = min.y; y < max.y; y += tile.y) {
        float y2 = std::min(y + tile.y, max.y);
        // A cut tile shows the same share of the texture as of its size. Over a length of 250 with
        // tiles of 100, the third covers 200 to 250 and ends halfway through the texture range.
        float v2 = uvMin.y + (uvMax.y - uvMin.y) * (y2 - y) / tile.y;
        for (float x = min.x; x < max.x; x += tile.x) {
            float x2 = std::min(x + tile.x, max.x);
            float u2 = uvMin.x + (uvMax.x - uvMin.x) * (x2 - x) / tile.x;
            quad({x, y}, {x2, y2}, uvMin, {u2, v2});
        }
    }
}

Vector4 AdjustedBorders(Vector4 border, const Rect& original, const Rect& adjusted) {
    // Treats the vector as an array, which relies on x, y, z and w lying next to each other in
    // that order. Index axis is then left or bottom, and axis + 2 the opposite side.
    float* b = &border.x;
    for (int axis = 0; axis < 2; ++axis) {
        float originalSize = axis == 0 ? original.width : original.height;
        float adjustedSize = axis == 0 ? adjusted.width : adjusted.height;
        float& lo = b[axis];
        float& hi = b[axis + 2];
        // Scales the borders along with the adjusted rect; an original size of zero gives no
        // ratio, so they stay unscaled.
        if (originalSize != 0.0f) {
            float ratio = adjustedSize / originalSize;
            lo *= ratio;
            hi *= ratio;
        }
        // Borders that would overlap meet in the middle instead.
        float combined = lo + hi;
        if (adjustedSize < combined && combined != 0.0f) {
            // Both sides shrink by one factor, so they keep their proportion: 20 and 60 in a size
            // of 40 become 10 and 30.
            float ratio = adjustedSize / combined;
            lo *= ratio;
            hi *= ratio;
        }
    }
    return border;
}

namespace {
using Poly = std::vector<Vector2>;

// Keeps the part of a convex polygon on the left of the ray from p along d.
Poly ClipLeft(const Poly& in, Vector2 p, Vector2 d) {
    Poly out;
    // The cross product of d and the vector from p to q: positive on the left, zero on the line,
    // negative on the right.
    auto side = [&](Vector2 q) { return d.x * (q.y - p.y) - d.y * (q.x - p.x); };
    for (size_t i = 0; i < in.size(); ++i) {
        Vector2 a = in[i], b = in[(i + 1) % in.size()];
        float sa = side(a), sb = side(b);
        if (sa >= 0.0f) out.push_back(a);
        // The edge crosses the line, so the crossing point is added. The signs of sa and sb differ
        // here, so the divisor is not zero; with sa = 3 and sb = -1 the point lies three quarters
        // of the way from a to b.
        if ((sa >= 0.0f) != (sb >= 0.0f)) out.push_back(a + (b - a) * (sa / (sa - sb)));
    }
    return out;
}

Vector2 Dir(float degrees) { return {std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)}; }

// Texture coordinates are interpolated from each point's place in the full quad, so a partial fill
// shows that part of the picture unscaled. A fan from the first point is enough because the
// polygon is convex; fewer than three points draw nothing.
void EmitFan(VertexHelper& vh, const Poly& poly, Vector4 quad, Vector4 uv, Color32 color) {
    if (poly.size() < 3) return;
    int start = vh.currentVertCount();
    for (Vector2 p : poly) {
        float u = uv.x + (uv.z - uv.x) * (p.x - quad.x) / (quad.z - quad.x);
        float v = uv.y + (uv.w - uv.y) * (p.y - quad.y) / (quad.w - quad.y);
        vh.AddVert({p.x, p.y}, color, {u, v});
    }
    for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) vh.AddTriangle(start, start + i, start + i + 1);
}
}  // namespace

void RadialFill(VertexHelper& vh, Vector4 quad, Vector4 uv, Color32 color, int method, int origin, float amount,
                bool clockwise) {
    // An empty quad has nothing to fill, and its sizes are divisors in EmitFan.
    if (quad.z <= quad.x || quad.w <= quad.y) return;
    Vector2 lo{quad.x, quad.y}, hi{quad.z, quad.w}, mid = (lo + hi) * 0.5f;
    Vector2 pivot;
    float startAngle, sweep;  // counter-clockwise sweep from startAngle when not clockwise
    if (method == 2) {
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        Vector2 c = corners[origin & 3];
        pivot = {c.x ? hi.x : lo.x, c.y ? hi.y : lo.y};
        // Each corner's quarter turn starts 90 degrees before the previous one's: 0, 270, 180 and
        // 90 after wrapping, so the sector always opens into the quad.
        startAngle = 90.0f * static_cast<float>(origin & 3) * -1.0f;  // right of bottom-left, down of top-left, ...
        startAngle = std::fmod(startAngle + 360.0f, 360.0f);
        sweep = 90.0f;
    } else if (method == 3) {
        static const float normals[4] = {90.0f, 0.0f, 270.0f, 180.0f};  // inward from bottom, left, top, right
        float n = normals[origin & 3];
        Vector2 d = Dir(n);
        // Goes from the centre against the inward normal by half the size, ending on the middle of
        // the chosen edge. The half turn then starts 90 degrees before the normal.
        pivot = {mid.x - d.x * (hi.x - lo.x) * 0.5f, mid.y - d.y * (hi.y - lo.y) * 0.5f};
        startAngle = n - 90.0f;
        sweep = 180.0f;
    } else {
        static const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        pivot = mid;
        startAngle = starts[origin & 3];
        sweep = 360.0f;
    }
    float total = sweep * Mathf::Clamp01(amount);
    float from = clockwise ? startAngle + sweep - total : startAngle;
    // A full turn runs clockwise back from its start: from the bottom (270) at a quarter, the
    // sector spans 180 to 270, towards the left. The partial turns run back from the far end of
    // their sweep instead.
    if (clockwise && method == 4) from = startAngle - total;
    if (clockwise && method != 4) from = startAngle + sweep - total;
    Poly rect = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    // Sectors wider than half a turn are cut in two convex pieces.
    int pieces = total > 180.0f ? 2 : 1;
    float step = total / static_cast<float>(pieces);
    for (int k = 0; k < pieces; ++k) {
        float a0 = from + step * static_cast<float>(k), a1 = a0 + step;
        // The sector is what lies left of the ray at a0 and right of the ray at a1; reversing the
        // second direction turns right into left. That intersection describes the sector only up
        // to 180 degrees, hence the pieces: a fill of 270 degrees is drawn as two of 135.
        Poly p = ClipLeft(rect, pivot, Dir(a0));
        p = ClipLeft(p, pivot, Dir(a1) * -1.0f);
        EmitFan(vh, p, quad, uv, color);
    }
}

}  // namespace Engine::ImageGeometry
