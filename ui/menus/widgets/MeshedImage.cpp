/*
 * Builds an image's mesh with its quads cut into vertical strips. OnPopulateMesh picks the path:
 * tiled images are laid out here piece by piece, simple and sliced ones are generated by the
 * standard image and then recut, and the rest go to the standard image unchanged. Both stripping
 * paths clear the helper and then append through AddStrips, with _wSlices as the strip count.
 */
#include "ui/menus/widgets/MeshedImage.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace Vitrel::UI {

using namespace Engine::ImageGeometry;
using Engine::Vector2;
using Engine::Vector4;

// Change the count through here: assigning the field alone does not mark the vertices dirty, so
// the drawn mesh could keep its old strips.
void MeshedImage::SetWSlices(int value) {
    if (_wSlices == value) return;
    _wSlices = value;
    SetVerticesDirty();
}

void MeshedImage::AddStrips(Engine::VertexHelper& vh, Vector2 posMin, Vector2 posMax, Engine::Color32 color,
                            Vector2 uvMin, Vector2 uvMax, int strips) {
    if (strips < 1) return;
    // Indices start at the helper's present vertex count because callers append many quads to one
    // mesh. With 2 strips from x 0 to 10 the columns stand at 0, 5 and 10, and an empty helper
    // gets the triangles (0,1,2), (3,2,1), (2,3,4) and (5,4,3).
    const int first = vh.currentVertCount();
    for (int i = 0; i <= strips; ++i) {
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(strips), 0.0f, 1.0f);
        const float x = posMin.x + (posMax.x - posMin.x) * t;
        const float u = uvMin.x + (uvMax.x - uvMin.x) * t;
        vh.AddVert({x, posMin.y}, color, {u, uvMin.y});
        vh.AddVert({x, posMax.y}, color, {u, uvMax.y});
    }
    for (int i = 0; i < strips; ++i) {
        const int s = first + 2 * i;
        vh.AddTriangle(s, s + 1, s + 2);
        // Starting at the strip's top right corner gives this triangle the same winding as the
        // first.
        vh.AddTriangle(s + 3, s + 2, s + 1);
    }
}

void MeshedImage::OnPopulateMesh(Engine::VertexHelper& vh) {
    const bool simpleQuad = type() == Type::Simple && !useSpriteMesh();
    if (!activeSprite() || !(simpleQuad || type() == Type::Sliced || type() == Type::Tiled)) {
        Image::OnPopulateMesh(vh);
        return;
    }
    if (type() == Type::Tiled) GenerateTiledStrips(vh);
    else StripQuadsOf(vh);
}

void MeshedImage::StripQuadsOf(Engine::VertexHelper& vh) {
    // The standard simple and sliced meshes are quads of four vertices,
    // lower-left first and upper-right third.
    Engine::VertexHelper quads;
    Image::OnPopulateMesh(quads);
    vh.Clear();
    Engine::UIVertex low, high;
    for (int q = 0; q + 3 < quads.currentVertCount(); q += 4) {
        // Two opposite corners describe the whole quad; the lower-left colour is used for all its
        // strips.
        quads.PopulateUIVertex(low, q);
        quads.PopulateUIVertex(high, q + 2);
        AddStrips(vh, {low.position.x, low.position.y}, {high.position.x, high.position.y}, low.color,
                  {low.uv0.x, low.uv0.y}, {high.uv0.x, high.uv0.y}, _wSlices);
    }
}

void MeshedImage::GenerateTiledStrips(Engine::VertexHelper& vh) {
    const Engine::Sprite& s = *activeSprite();
    const Engine::Rect r = GetPixelAdjustedRect();
    const float ppu = multipliedPixelsPerUnit();
    Vector4 border = s.border() / ppu;
    const Vector4 outer = OuterUV(s);
    const Vector4 inner = hasBorder() ? InnerUV(s) : outer;
    // Computed before AdjustedBorders replaces the borders, so the tile keeps the sprite's own
    // proportions. A side of 100 pixels with 10-pixel borders at 2 pixels per unit gives 50 - (5 +
    // 5) = 40.
    const Vector2 tileSize = (s.rect().size() / ppu) - Vector2(border.x + border.z, border.y + border.w);
    border = AdjustedBorders(border, rectTransform()->rect(), r);
    const Engine::Color32 c = color();
    vh.Clear();
    const int strips = _wSlices;
    // A stripped tile has 2 × (N + 1) vertices, not four: counting four
    // would let many small tiles pass the mesh's limit and the image vanish.
    const long long perTile = 2LL * (std::max(strips, 1) + 1);
    const QuadSink strip = [&vh, c, strips](Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1) {
        AddStrips(vh, p0, p1, c, uv0, uv1, strips);
    };
    const float x0 = r.x + border.x, x1 = r.xMax() - border.z;
    const float y0 = r.y + border.y, y1 = r.yMax() - border.w;
    if (fillCenter()) ForEachTile({x0, y0}, {x1, y1}, tileSize, {inner.x, inner.y}, {inner.z, inner.w}, perTile, strip);
    if (!hasBorder()) return;
    // An edge repeats along its length only: its tile is as wide as the border it fills, so one
    // fits across.
    ForEachTile({r.x, y0}, {x0, y1}, {border.x, tileSize.y}, {outer.x, inner.y}, {inner.x, inner.w}, perTile, strip);
    ForEachTile({x1, y0}, {r.xMax(), y1}, {border.z, tileSize.y}, {inner.z, inner.y}, {outer.z, inner.w}, perTile,
                strip);
    ForEachTile({x0, r.y}, {x1, y0}, {tileSize.x, border.y}, {inner.x, outer.y}, {inner.z, inner.y}, perTile, strip);
    ForEachTile({x0, y1}, {x1, r.yMax()}, {tileSize.x, border.w}, {inner.x, inner.w}, {inner.z, outer.w}, perTile,
                strip);
    // Corners do not repeat, so each is a single direct call.
    strip({r.x, r.y}, {x0, y0}, {outer.x, outer.y}, {inner.x, inner.y});
    strip({x1, r.y}, {r.xMax(), y0}, {inner.z, outer.y}, {outer.z, inner.y});
    strip({r.x, y1}, {x0, r.yMax()}, {outer.x, inner.w}, {inner.x, outer.w});
    strip({x1, y1}, {r.xMax(), r.yMax()}, {inner.z, inner.w}, {outer.z, outer.w});
}

}  // namespace Vitrel::UI
