/*
 * Turns a sprite and its draw settings into positions, texture coordinates and triangles. The
 * bordered modes are worked out one axis at a time: MakeAxis finds four cuts, Pieces makes the
 * spans between them, and BuildNine crosses columns with rows to get quads. Build mirrors last, on
 * the finished vertices, so the steps before it can ignore the flips.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Sprite.h"

namespace Engine {
namespace {

// One axis of a sliced or tiled sprite: where its four cuts lie in world
// units and in texture coordinates.
struct Axis {
    std::array<float, 4> pos;  // start, after the first border, before the last, end
    std::array<float, 4> uv;
    float tile = 0;  // the middle's own length in world units
};

Axis MakeAxis(float length, float pivot, float borderLo, float borderHi, float rectPixels, float ppu, float uvStart,
              float uvLength) {
    Axis a;
    float lo = borderLo / ppu, hi = borderHi / ppu;
    // Borders longer than the drawn length together shrink in proportion.
    if (lo + hi > length && lo + hi > 0) {
        // Borders of 0.3 and 0.1 on a length of 0.2 give k = 0.5, so they become 0.15 and 0.05 and
        // the middle has no length left.
        const float k = length / (lo + hi);
        lo *= k;
        hi *= k;
    }
    const float start = -pivot * length;
    a.pos = {start, start + lo, start + length - hi, start + length};
    // Texture cuts use the unshrunk pixel borders, so a shrunk corner still shows its whole
    // border.
    const auto u = [&](float px) { return uvStart + px / rectPixels * uvLength; };
    a.uv = {u(0), u(borderLo), u(rectPixels - borderHi), u(rectPixels)};
    a.tile = (rectPixels - borderLo - borderHi) / ppu;
    return a;
}

// The pieces of one axis: for each, its world span and texture span.
struct Piece {
    float p0, p1, u0, u1;
};

std::vector<Piece> Pieces(const Axis& a, bool tiled) {
    std::vector<Piece> out;
    auto add = [&](float p0, float p1, float u0, float u1) {
        // Empty spans are dropped, so a zero border adds no quads.
        if (p1 - p0 > 1e-6f) out.push_back({p0, p1, u0, u1});
    };
    add(a.pos[0], a.pos[1], a.uv[0], a.uv[1]);
    if (!tiled || a.tile <= 1e-6f) {
        add(a.pos[1], a.pos[2], a.uv[1], a.uv[2]);
    } else {
        // Over a middle of 0.8, tiles of 0.32 start at 0, 0.32 and 0.64; the last has 0.16 left,
        // so it takes half the texture span. The margin stops rounding from adding a sliver at the
        // end.
        for (float p = a.pos[1]; p < a.pos[2] - 1e-6f; p += a.tile) {
            const float end = std::min(p + a.tile, a.pos[2]);
            const float used = (end - p) / a.tile;  // the last tile is cut, not squeezed
            add(p, end, a.uv[1], a.uv[1] + (a.uv[2] - a.uv[1]) * used);
        }
    }
    add(a.pos[2], a.pos[3], a.uv[2], a.uv[3]);
    return out;
}

size_t TileCount(const Axis& a) {
    const float middle = a.pos[2] - a.pos[1];
    if (a.tile <= 1e-6f || middle <= 0) return 1;
    return static_cast<size_t>(std::ceil(middle / a.tile)) + 2;
}

void AddQuad(SpriteMeshData& out, const Piece& x, const Piece& y) {
    // Taken before the vertices are added. With kMaxQuads quads the last base is 65528 and the
    // highest index 65531, which 16 bits still hold.
    const auto base = static_cast<uint16_t>(out.positions.size());
    out.positions.insert(out.positions.end(), {{x.p0, y.p0, 0}, {x.p1, y.p0, 0}, {x.p1, y.p1, 0}, {x.p0, y.p1, 0}});
    out.uvs.insert(out.uvs.end(), {{x.u0, y.u0}, {x.u1, y.u0}, {x.u1, y.u1}, {x.u0, y.u1}});
    out.indices.insert(out.indices.end(), {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                           static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3), base});
}

void BuildSimple(const Sprite& sprite, SpriteMeshData& out) {
    for (Vector2 v : sprite.vertices()) out.positions.push_back({v.x, v.y, 0});
    out.uvs = sprite.uv();
    out.indices = sprite.triangles();
}

void BuildNine(const Sprite& sprite, Vector2 size, bool tiled, SpriteMeshData& out) {
    const Rect rect = sprite.rect();
    const Rect uv = sprite.uvRect();
    const Vector4 border = sprite.border();  // left, bottom, right, top
    const float ppu = sprite.pixelsPerUnit() > 0 ? sprite.pixelsPerUnit() : 100.0f;
    const Vector2 pivot = sprite.normalizedPivot();
    const Axis x = MakeAxis(std::fabs(size.x), pivot.x, border.x, border.z, rect.width, ppu, uv.x, uv.width);
    const Axis y = MakeAxis(std::fabs(size.y), pivot.y, border.y, border.w, rect.height, ppu, uv.y, uv.height);
    // Decided before Pieces runs, so the long list is not built: counts of 200 and 100 make 20000,
    // above 16383, and the sprite is sliced.
    if (tiled && TileCount(x) * TileCount(y) > SpriteGeometry::kMaxQuads) tiled = false;
    const std::vector<Piece> xs = Pieces(x, tiled), ys = Pieces(y, tiled);
    for (const Piece& py : ys)
        for (const Piece& px : xs) AddQuad(out, px, py);
}

}  // namespace

void SpriteGeometry::Build(const Sprite& sprite, SpriteDrawMode mode, Vector2 size, bool flipX, bool flipY,
                           SpriteMeshData& out) {
    out.Clear();
    if (mode == SpriteDrawMode::Simple) BuildSimple(sprite, out);
    else BuildNine(sprite, size, mode == SpriteDrawMode::Tiled, out);
    for (Vector3& p : out.positions) {
        if (flipX) p.x = -p.x;
        if (flipY) p.y = -p.y;
    }
    // One flip reverses the winding, while two make a half turn that keeps it.
    if (flipX != flipY)  // mirrored once: keep the winding front-facing
        for (size_t i = 0; i + 2 < out.indices.size(); i += 3) std::swap(out.indices[i + 1], out.indices[i + 2]);
}

}  // namespace Engine
