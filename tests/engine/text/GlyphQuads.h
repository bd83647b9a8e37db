#pragma once
// Builds the mesh text is drawn with: one quad per glyph, placed from the
// glyph box at the pen position and textured from the font's UVs, as a
// text generator lays a line out.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/text/Font.h"

namespace TextTests {

class GlyphQuads {
public:
    // Adds the glyphs of `text` (requested beforehand at `size`) from pen
    // position (penX, baseline); returns the pen position after them.
    float Add(const Engine::Font& font, std::u16string_view text, int size, float penX, float baseline,
              Engine::Color color) {
        for (char16_t c : text) {
            Engine::CharacterInfo info;
            if (!font.GetCharacterInfo(c, info, size)) continue;
            if (info.maxX > info.minX && info.maxY > info.minY) {
                const int first = static_cast<int>(m_positions.size());
                const float x0 = penX + info.minX, x1 = penX + info.maxX;
                const float y0 = baseline + info.minY, y1 = baseline + info.maxY;
                m_positions.insert(m_positions.end(), {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
                m_uvs.insert(m_uvs.end(), {info.uvBottomLeft(), info.uvTopLeft(), info.uvTopRight(), info.uvBottomRight()});
                m_colors.insert(m_colors.end(), 4, color);
                m_triangles.insert(m_triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
            }
            penX += info.advance;
        }
        return penX;
    }

    // A quad from (x0, y0) to (x1, y1) showing the texture rectangle uv0..uv1.
    void AddQuad(float x0, float y0, float x1, float y1, Engine::Vector2 uv0, Engine::Vector2 uv1, Engine::Color color) {
        const int first = static_cast<int>(m_positions.size());
        m_positions.insert(m_positions.end(), {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
        m_uvs.insert(m_uvs.end(), {uv0, {uv0.x, uv1.y}, uv1, {uv1.x, uv0.y}});
        m_colors.insert(m_colors.end(), 4, color);
        m_triangles.insert(m_triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }

    int quadCount() const { return static_cast<int>(m_positions.size() / 4); }

    std::shared_ptr<Engine::Mesh> ToMesh() const {
        auto mesh = Engine::Mesh::Create();
        mesh->SetVertices(m_positions);
        mesh->SetUVs(0, m_uvs);
        mesh->SetColors(m_colors);
        mesh->SetTriangles(m_triangles, 0);
        return mesh;
    }

private:
    std::vector<Engine::Vector3> m_positions;
    std::vector<Engine::Vector2> m_uvs;
    std::vector<Engine::Color> m_colors;
    std::vector<int> m_triangles;
};

}  // namespace TextTests
