/*
 * Sweeps a slanted band over a graphic through its material and its mesh. GetModifiedMaterial
 * swaps the graphic's material for a pooled copy, ModifyMesh writes the coordinates, and both end
 * by measuring the rectangle and then pushing the values to the shader, in that order because the
 * band's position depends on the size. A dirty material sends the copy back to the pool, and the
 * next GetModifiedMaterial call fetches another. The automatic sweep is a tween that drives
 * SetSheenValue.
 */
#include "ui/menus/widgets/UISheen.h"

#include <algorithm>

#include "base/Delegate.h"
#include "core/MaterialPool.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "ui/menus/widgets/Matrix2x3.h"

namespace Vitrel::UI {

namespace {

// Looked up once for every sheen.
struct SheenIds {
    int texture = Engine::Shader::PropertyToID("_SheenTex");
    int colour = Engine::Shader::PropertyToID("_SheenColour");
    int rect = Engine::Shader::PropertyToID("_SheenRect");
    int value = Engine::Shader::PropertyToID("_SheenValue");
};

// The ids are looked up on the first call, not during static initialisation.
const SheenIds& Ids() {
    static const SheenIds s_ids;
    return s_ids;
}

// Writes "off" as well as "on", so a keyword left on a pooled material does not survive into its
// next use.
void SetKeyword(Engine::Material& material, const char* keyword, bool on) {
    if (on) material.EnableKeyword(keyword);
    else material.DisableKeyword(keyword);
}

}  // namespace

// The sweep value is copied too, but the listening flag starts false, so the copy registers its
// own callback when enabled. A new authored field must be added to this list by hand.
UISheen::UISheen(const UISheen& other)
    : Cloneable(other),
      m_shaderFX(other.m_shaderFX),
      m_sheenTexture(other.m_sheenTexture),
      m_sheenColour(other.m_sheenColour),
      m_sheenThickness(other.m_sheenThickness),
      m_shear(other.m_shear),
      m_sheenMasked(other.m_sheenMasked),
      m_blendMode(other.m_blendMode),
      m_autoAnimate(other.m_autoAnimate),
      m_delay(other.m_delay),
      m_duration(other.m_duration),
      m_ignoreTimeScale(other.m_ignoreTimeScale),
      m_sheenValue(other.m_sheenValue) {}

float UISheen::SweepPosition(float value, Engine::Vector2 rectSize, float shear) {
    // The band starts fully left of the rectangle and ends fully right of
    // it, its slant carrying it past the near corner first.
    const float a = shear * rectSize.y;
    // With shear -0.5 and a size of 4 x 2 thicknesses, a is -1 and b is -2, so the position runs
    // from -2 at value 0, through 1 at 0.5, to 4 at 1.
    const float b = std::min(a, 0.0f) - 1.0f;
    return b + value * (std::max(a, 0.0f) + rectSize.x - b);
}

void UISheen::SetSheenValue(float value) {
    m_sheenValue = std::clamp(value, 0.0f, 1.0f);
    UpdateSheenRect();
    UpdateSheenPropertyValue();
}

void UISheen::OnEnable() {
    BaseMeshEffect::OnEnable();
    Engine::Graphic* target = graphic();
    if (target) {
        target->SetMaterialDirty();
        // The flag keeps a repeated enable from registering the callback twice.
        if (!m_listening) target->RegisterDirtyMaterialCallback({this, &UISheen::OnMaterialDirty});
        m_listening = true;
    }
    // Outside play mode the band stays at its stored value.
    if (m_autoAnimate && Engine::Application::isPlaying()) StartAutoSweep();
}

void UISheen::OnDisable() {
    BaseMeshEffect::OnDisable();
    if (Engine::Graphic* target = graphic()) {
        // Marked dirty while the callback is still registered, so a notice raised here can still
        // return the pooled copy.
        target->SetMaterialDirty();
        if (m_listening) target->UnregisterDirtyMaterialCallback({this, &UISheen::OnMaterialDirty});
    }
    m_listening = false;
    StopAutoSweep();
}

void UISheen::OnDestroy() {
    // Neither step needs the graphic, so both work even when it is already gone.
    StopAutoSweep();
    ReleaseMaterial();
}

void UISheen::OnDidApplyAnimationProperties() {
    UpdateSheenRect();
    UpdateSheenPropertyValue();
}

void UISheen::OnMaterialDirty() { ReleaseMaterial(); }

void UISheen::ReleaseMaterial() {
    if (m_material) Corvane::Core::MaterialPool::Release(std::move(m_material));
    // Leaves the member null whatever Release did with the moved pointer, so a second call does
    // nothing.
    m_material = nullptr;
}

std::shared_ptr<Engine::Material> UISheen::GetModifiedMaterial(std::shared_ptr<Engine::Material> baseMaterial) {
    // The graphic keeps its own material while the sheen is inactive or has no shader.
    if (!isActiveAndEnabled() || !m_shaderFX || !baseMaterial) return baseMaterial;
    // A copy asked for again before the material went dirty replaces the
    // one in use, which goes back to the pool rather than being lost.
    ReleaseMaterial();
    m_material = Corvane::Core::MaterialPool::Get(m_shaderFX);
    if (!m_material) return baseMaterial;
    // Copied before the sheen's own values are set, so that the base's properties cannot overwrite
    // them.
    m_material->CopyPropertiesFromMaterial(*baseMaterial);
    m_material->SetTexture(Ids().texture, m_sheenTexture);
    // The copy draws with m_shaderFX, not with the base's shader, so a tint overlay base is
    // recognised by its shader name and carried over as a keyword.
    const bool tintOverlay = baseMaterial->shader() && baseMaterial->shader()->name() == kTintOverlayShader;
    SetKeyword(*m_material, kTintOverlayKeyword, tintOverlay);
    UpdateSheenBlendMode();
    UpdateSheenRect();
    UpdateSheenPropertyValue();
    return m_material;
}

// At most one of the three keywords ends up on. Masking wins over the blend mode: masked with
// SheenAdditive turns on just the masked keyword, and unmasked SheenAlphaBlend turns on none.
void UISheen::UpdateSheenBlendMode() {
    if (!m_material) return;
    Engine::Material& m = *m_material;
    SetKeyword(m, kMaskedKeyword, m_sheenMasked);
    SetKeyword(m, kAdditiveKeyword, !m_sheenMasked && m_blendMode == BlendMode::SheenAdditive);
    SetKeyword(m, kOverlayKeyword, !m_sheenMasked && m_blendMode == BlendMode::SheenOverlay);
}

void UISheen::UpdateSheenRect() {
    if (!m_material) return;
    Engine::Graphic* target = graphic();
    // A zero thickness would divide by zero, so the last measured size stays in use.
    if (!target || !target->rectTransform() || m_sheenThickness == 0.0f) return;
    const Engine::Rect r = target->rectTransform()->rect();
    // The size is held in multiples of the thickness: 200 x 100 at thickness 50 becomes 4 x 2.
    m_rectSize = {r.width / m_sheenThickness, r.height / m_sheenThickness};
}

void UISheen::UpdateSheenPropertyValue() {
    if (!m_material) return;
    m_material->SetColor(Ids().colour, m_sheenColour);
    m_material->SetVector(Ids().rect, {m_rectSize.x, m_rectSize.y, m_shear, 0.0f});
    m_material->SetFloat(Ids().value, SweepPosition(m_sheenValue, m_rectSize, m_shear));
}

void UISheen::ModifyMesh(Engine::VertexHelper& verts) {
    if (!isActiveAndEnabled()) return;
    Engine::Graphic* target = graphic();
    if (!target || !target->rectTransform()) return;
    const Engine::Rect r = target->rectTransform()->rect();
    // A rectangle with no width or height has no normalised coordinates to give.
    if (r.width == 0.0f || r.height == 0.0f) return;
    const Matrix2x3 toRect(r);
    Engine::UIVertex vertex;
    for (int i = 0; i < verts.currentVertCount(); ++i) {
        verts.PopulateUIVertex(vertex, i);
        const Engine::Vector2 p = toRect * Engine::Vector2{vertex.position.x, vertex.position.y};
        vertex.uv1 = {p.x, p.y, 0.0f, 0.0f};
        verts.SetUIVertex(vertex, i);
    }
    // A rebuilt mesh can mean a resized rectangle, so the size and the band's position are
    // refreshed on the material in use.
    UpdateSheenRect();
    UpdateSheenPropertyValue();
}

void UISheen::StartAutoSweep() {
    // Stopped before the value is reset, because completing the old tween can write its end value
    // into m_sheenValue.
    StopAutoSweep();
    m_sheenValue = 0.0f;
    // The tween's callbacks hold a Ref and test it, so a tween that outlives the sheen does not
    // touch a destroyed object.
    Engine::Ref<UISheen> self(this);
    m_autoTween = Engine::Tweens::To<float>([self] { return self ? self->m_sheenValue : 0.0f; },
                                            [self](float v) {
                                                // Going through SetSheenValue sends each step to the
                                                // shader as well as to the field.
                                                if (self) self->SetSheenValue(v);
                                            },
                                            1.0f, m_duration)
                      ->SetDelay(m_delay)
                      ->SetIgnoreTimeScale(m_ignoreTimeScale)
                      ->SetLoops(-1, Engine::LoopType::Restart);
}

void UISheen::StopAutoSweep() {
    if (!m_autoTween) return;
    // Ended with completion: the band comes to rest past the end.
    std::shared_ptr<Engine::Tween> tween = std::move(m_autoTween);
    // The member is empty before Kill runs, so a callback that comes back here finds nothing left
    // to stop.
    m_autoTween = nullptr;
    tween->Kill(true);
}

}  // namespace Vitrel::UI
