/*
 * Draws shadows and outlines by unrolling a mesh into a flat triangle stream, appending moved and
 * recoloured copies of it, and rebuilding the mesh with the copies in front of the original in the
 * stream. Both effects share AppendShadow and Rebuild, which rely on the original's vertex count
 * taken before the first copy. The setters mark the graphic dirty so that the mesh is made again.
 */
#include "engine/ui/Shadow.h"

#include <vector>

#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

void Shadow::SetEffectColor(Color value) {
    m_EffectColor = value;
    SetGraphicDirty();
}

void Shadow::SetEffectDistance(Vector2 value) {
    m_EffectDistance = value;
    SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    m_UseGraphicAlpha = value;
    SetGraphicDirty();
}

void Shadow::AppendShadow(std::vector<UIVertex>& stream, size_t count, float x, float y) const {
    const Color32 colour(m_EffectColor);
    for (size_t i = 0; i < count; ++i) {
        // Copied by value, because push_back may reallocate the stream and would leave a reference
        // dangling.
        UIVertex v = stream[i];
        v.position.x += x;
        v.position.y += y;
        Color32 c = colour;
        // The product is computed as int, so it cannot overflow a byte: 128 * 128 / 255 gives 64.
        if (m_UseGraphicAlpha) c.a = static_cast<uint8_t>(c.a * v.color.a / 255);
        v.color = c;
        stream.push_back(v);
    }
}

namespace {

// Draws the copies first (behind) and the original over them.
void Rebuild(VertexHelper& verts, std::vector<UIVertex>& stream, size_t count) {
    // Everything from count onwards is a copy, and the first count vertices are the original.
    std::vector<UIVertex> ordered(stream.begin() + static_cast<std::ptrdiff_t>(count), stream.end());
    ordered.insert(ordered.end(), stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(count));
    verts.Clear();
    verts.AddUIVertexTriangleStream(ordered);
}

}  // namespace

void Shadow::ModifyMesh(VertexHelper& verts) {
    if (!IsActive()) return;
    std::vector<UIVertex> stream;
    verts.GetUIVertexStream(stream);
    const size_t count = stream.size();
    AppendShadow(stream, count, effectDistance().x, effectDistance().y);
    Rebuild(verts, stream, count);
}

void Outline::ModifyMesh(VertexHelper& verts) {
    if (!IsActive()) return;
    std::vector<UIVertex> stream;
    verts.GetUIVertexStream(stream);
    const size_t count = stream.size();
    const Vector2 d = effectDistance();
    // The same count goes to all four calls, so the later ones copy the original and not the
    // earlier copies. The mesh ends up with five times its vertices.
    AppendShadow(stream, count, d.x, d.y);
    AppendShadow(stream, count, d.x, -d.y);
    AppendShadow(stream, count, -d.x, d.y);
    AppendShadow(stream, count, -d.x, -d.y);
    Rebuild(verts, stream, count);
}

}  // namespace Engine
