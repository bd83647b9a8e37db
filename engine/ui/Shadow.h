#pragma once
// Mesh effects that draw copies of a graphic's triangles behind it in one
// colour: Shadow one copy moved by `effectDistance`, Outline four, one
// towards each corner. With `useGraphicAlpha` the copies' alpha is the
// effect colour's times each vertex's own.
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector2.h"
#include <vector>

#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

namespace Engine {

class Shadow : public BaseMeshEffect {
public:
    Color effectColor() const { return m_EffectColor; }
    void SetEffectColor(Color value);
    Vector2 effectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(Vector2 value);
    bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& verts) override;
    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<Shadow>(*this); }

protected:
    // Appends one shadow copy of `stream[0, count)` moved by (x, y).
    void AppendShadow(std::vector<UIVertex>& stream, size_t count, float x, float y) const;

private:
    Color m_EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 m_EffectDistance{1.0f, -1.0f};
    bool m_UseGraphicAlpha = true;
};

class Outline final : public Shadow {
public:
    void ModifyMesh(VertexHelper& verts) override;
    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<Outline>(*this); }
};

}  // namespace Engine
