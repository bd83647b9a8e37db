#pragma once
// Reveals a rich text character by character and hides it again. The
// generator writes each glyph's character number into the x of the second
// texture channel; this effect turns it into the character's position in
// [0, 1) (for the glyphs and, through the sub-mesh hook, the inline
// images), swaps the text's material for one of a fade shader, and feeds
// the shader a fade range made from one progress value, the fade offset:
// 0 shows nothing, FullyVisibleOffset() everything, 1 has faded it all out
// again. A SmartTextFadeController animates the offset.
//
// The range (x, y, z, w) is read by the shader at position u as
//     shown = clamp((z - u) * w + 1) * clamp((u - x) * y)
// the first factor ramping in over m_fadeInLength characters behind the
// leading front, the second ramping out over m_fadeOutLength characters
// behind the trailing one.
#include <memory>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector4.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/MeshModifiers.h"
#include "ui/framework/text/ISubMeshModifier.h"

namespace Engine {
class Material;
class Shader;
}  // namespace Engine

namespace Corvane::UI {

class SmartText;

class SmartTextFadeFX : public Engine::Cloneable<SmartTextFadeFX, Engine::BaseMeshEffect>,
                        public ISubMeshModifier,
                        public Engine::IMaterialModifier {
public:
    SmartTextFadeFX() = default;
    SmartTextFadeFX(const SmartTextFadeFX& other);
    ~SmartTextFadeFX() override;

    // The characters of the text as last drawn.
    int CharacterCount() const;
    float FullyVisibleOffset() const;
    float FadeInLength() const { return m_fadeInLength; }
    void SetFadeInLength(float value);
    float FadeOutLength() const { return m_fadeOutLength; }
    void SetFadeOutLength(float value);
    float FadeOffset() const { return m_fadeOffset; }
    // Clamped to [0, 1]; the range follows at the next refresh or mesh build.
    void SetFadeOffset(float value);
    Engine::Vector4 FadeRange() const { return m_fadeRange; }
    SmartText* Text() const { return m_text.get(); }
    void SetText(SmartText* text);
    // The materials made for the text since its material was last rebuilt.
    const std::vector<std::shared_ptr<Engine::Material>>* Materials() const { return m_material.get(); }

    void Refresh();
    void RecalculateFadeRange();

    void ModifyMesh(Engine::VertexHelper& verts) override;
    void ModifySubMesh(SubmeshVertexHelper& helper) override;
    std::shared_ptr<Engine::Material> GetModifiedMaterial(std::shared_ptr<Engine::Material> baseMaterial) override;

    void OnEnable() override;
    void OnDisable() override;

    // Authored settings.
    std::shared_ptr<Engine::Shader> m_shaderFX;  // without it the material stays the text's
    float m_fadeInLength = 4.0f;
    float m_fadeOutLength = 4.0f;
    float m_fadeOffset = 0.0f;
    Engine::Ref<SmartText> m_text;

protected:
    // 1 / N, or 0 for a text without characters (positions then stay as written).
    float InverseCharacterCount() const;
    // Variants set their own shader values on each made material.
    virtual void SetVariantProperties(Engine::Material&) const {}
    // Sets a float on every material made so far.
    void SetOnMaterials(int propertyId, float value) const;

private:
    void OnMaterialDirty();
    void OnVertexDirty();
    SmartText* ResolveText();

    std::shared_ptr<std::vector<std::shared_ptr<Engine::Material>>> m_material;
    Engine::Vector4 m_fadeRange;
    bool m_fadeRangeDirty = true;
    Engine::Ref<SmartText> m_registeredWith;
};

}  // namespace Corvane::UI
