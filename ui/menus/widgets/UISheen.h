#pragma once
// A slanted band of light swept across a UI graphic (a highlighted button,
// a logo). The graphic draws with a pooled copy of the sheen shader's
// material that carries the graphic's own material's properties, and every
// vertex gets its normalised place in the graphic's rectangle as its second
// texture coordinates, which the shader places the band by. It can sweep
// on its own for ever.
#include <memory>

#include "engine/runtime/Color.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/MeshModifiers.h"

namespace Engine {
class Material;
class Shader;
class Texture2D;
class Tween;
}  // namespace Engine

namespace Vitrel::UI {

class UISheen final : public Engine::Cloneable<UISheen, Engine::BaseMeshEffect>, public Engine::IMaterialModifier {
public:
    enum class BlendMode : int { SheenAlphaBlend = 0, SheenAdditive = 1, SheenOverlay = 2 };

    static constexpr const char* kTintOverlayShader = "Corvane/UI/TintOverlay";
    static constexpr const char* kTintOverlayKeyword = "TINT_OVERLAY";
    static constexpr const char* kMaskedKeyword = "SHEEN_MASKED";
    static constexpr const char* kAdditiveKeyword = "SHEEN_ADDITIVE";
    static constexpr const char* kOverlayKeyword = "SHEEN_OVERLAY";

    // Authored.
    std::shared_ptr<Engine::Shader> m_shaderFX;
    std::shared_ptr<Engine::Texture2D> m_sheenTexture;
    Engine::Color m_sheenColour = Engine::Color::white();
    // The band's thickness in rectangle units.
    float m_sheenThickness = 50.0f;
    float m_shear = -0.5f;
    bool m_sheenMasked = false;
    BlendMode m_blendMode = BlendMode::SheenAlphaBlend;
    bool m_autoAnimate = false;
    float m_delay = 0.5f;
    float m_duration = 0.5f;
    bool m_ignoreTimeScale = false;

    UISheen() = default;
    // Copies the authored fields; the copy holds no material or sweep.
    UISheen(const UISheen& other);

    float SheenValue() const { return m_sheenValue; }
    // Clamped to [0, 1]; the shader's values follow.
    void SetSheenValue(float value);
    Engine::Vector2 RectSize() const { return m_rectSize; }
    const std::shared_ptr<Engine::Material>& MaterialInUse() const { return m_material; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDidApplyAnimationProperties() override;
    void ModifyMesh(Engine::VertexHelper& verts) override;
    std::shared_ptr<Engine::Material> GetModifiedMaterial(std::shared_ptr<Engine::Material> baseMaterial) override;

    void UpdateSheenRect();
    void UpdateSheenPropertyValue();
    void UpdateSheenBlendMode();
    void OnMaterialDirty();

    // Where the band's centre is along its sweep for `value`, in multiples
    // of the thickness: from left of the rectangle, past its slant, to right of it.
    static float SweepPosition(float value, Engine::Vector2 rectSize, float shear);

private:
    void ReleaseMaterial();
    void StartAutoSweep();
    void StopAutoSweep();

    float m_sheenValue = 0.0f;
    std::shared_ptr<Engine::Material> m_material;
    Engine::Vector2 m_rectSize;
    std::shared_ptr<Engine::Tween> m_autoTween;
    bool m_listening = false;
};

}  // namespace Vitrel::UI
