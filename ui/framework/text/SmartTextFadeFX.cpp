/*
 * Turns one progress value, the fade offset, into a shader range that reveals a text's characters
 * and fades them out again. While enabled, the effect borrows a pooled material list and listens
 * to the text: a material request adds a fade material to the list, and a mesh build rescales the
 * character numbers and brings the range up to date. Setters just mark the range dirty; Refresh or
 * the next mesh build sends it to the listed materials. The range depends on the character count
 * of the text's generator, so a new layout makes it stale.
 */
#include "ui/framework/text/SmartTextFadeFX.h"

#include <algorithm>

#include "core/MaterialPool.h"
#include "core/collections/ListPool.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/VertexHelper.h"
#include "ui/framework/text/SmartText.h"
#include "ui/framework/text/SubmeshVertexHelper.h"

namespace Corvane::UI {

namespace {

using MaterialList = std::vector<std::shared_ptr<Engine::Material>>;

int FadeRangeProp() {
    static const int s_id = Engine::Shader::PropertyToID("_fadeRange");
    return s_id;
}

// Character numbers become positions in [0, 1).
template <typename Helper>
void NormaliseCharacterPositions(Helper& helper, float inverseCount) {
    if (inverseCount == 0.0f) return;
    Engine::UIVertex v;
    for (int i = 0; i < helper.currentVertCount(); ++i) {
        helper.PopulateUIVertex(v, i);
        // With 10 characters, number 3 becomes 0.3. The value is scaled in place, so a built mesh
        // must pass through here once; a second pass would give 0.03.
        v.uv1.x *= inverseCount;
        helper.SetUIVertex(v, i);
    }
}

}  // namespace

// The borrowed material list, the computed range and the callback registration are not copied: a
// clone starts dirty and gets its own list and registration in OnEnable.
SmartTextFadeFX::SmartTextFadeFX(const SmartTextFadeFX& other)
    : Cloneable(other),
      ISubMeshModifier(other),
      IMaterialModifier(other),
      m_shaderFX(other.m_shaderFX),
      m_fadeInLength(other.m_fadeInLength),
      m_fadeOutLength(other.m_fadeOutLength),
      m_fadeOffset(other.m_fadeOffset),
      m_text(other.m_text) {}

SmartTextFadeFX::~SmartTextFadeFX() {
    // Destroyed while enabled (the engine disables first, but a list
    // borrowed and never given back would leak its materials).
    if (m_material) {
        for (auto& material : *m_material) Core::MaterialPool::Release(std::move(material));
        Core::ListPool<std::shared_ptr<Engine::Material>>::Release(std::move(m_material));
    }
}

void SmartTextFadeFX::SetText(SmartText* text) { m_text = text; }

SmartText* SmartTextFadeFX::ResolveText() {
    if (!m_text.get()) m_text = dynamic_cast<SmartText*>(graphic());
    return m_text.get();
}

int SmartTextFadeFX::CharacterCount() const {
    SmartText* text = m_text.get();
    return text ? text->cachedSmartTextGenerator().CharacterCount() : 0;
}

float SmartTextFadeFX::InverseCharacterCount() const {
    const int n = CharacterCount();
    return n > 0 ? 1.0f / static_cast<float>(n) : 0.0f;
}

float SmartTextFadeFX::FullyVisibleOffset() const {
    const float n = static_cast<float>(CharacterCount());
    // Solves RecalculateFadeRange for the offset that puts z at 1, where the last character has
    // finished ramping in and the first has not begun to ramp out. Ten characters with ramps of 4
    // and 4 give 14 / 28 = 0.5.
    const float total = m_fadeInLength + m_fadeOutLength + 2.0f * n;
    // No characters and no ramps: nothing to reveal, the middle stands for "all shown".
    return total > 0.0f ? (m_fadeInLength + n) / total : 0.5f;
}

void SmartTextFadeFX::SetFadeInLength(float value) {
    m_fadeInLength = value;
    m_fadeRangeDirty = true;
}

void SmartTextFadeFX::SetFadeOutLength(float value) {
    m_fadeOutLength = value;
    m_fadeRangeDirty = true;
}

void SmartTextFadeFX::SetFadeOffset(float value) {
    m_fadeOffset = std::clamp(value, 0.0f, 1.0f);
    m_fadeRangeDirty = true;
}

void SmartTextFadeFX::Refresh() {
    if (!IsActive()) return;
    // Marked here too, so values written straight to the public fields are picked up without a
    // setter.
    m_fadeRangeDirty = true;
    RecalculateFadeRange();
}

void SmartTextFadeFX::RecalculateFadeRange() {
    if (!m_fadeRangeDirty) return;
    const float a = m_fadeInLength, b = m_fadeOutLength, t = m_fadeOffset;
    const int count = CharacterCount();
    if (count > 0) {
        const float n = static_cast<float>(count);
        // Distances are in units of the whole text. For n = 10 and a = b = 4, d is 1.8 and e runs
        // from 0 to 2.8. At t = 0.5, e is 1.4, so x = -0.4 and z = 1 and all positions are fully
        // shown; at t = 1, x reaches 1 and all have faded out.
        const float d = (a + b) / n + 1.0f;
        const float e = t * (d + 1.0f);  // the leading front; e - d is the trailing one
        m_fadeRange = {e - d, n / b, e - a / n, n / a};
    } else {
        // Nothing to draw: a range that shows nothing, and no division by zero.
        m_fadeRange = {0.0f, 0.0f, 0.0f, 0.0f};
    }
    if (m_material)
        for (const auto& material : *m_material) material->SetVector(FadeRangeProp(), m_fadeRange);
    m_fadeRangeDirty = false;
}

// Reaches just the materials already in the list; later ones get their values from
// SetVariantProperties.
void SmartTextFadeFX::SetOnMaterials(int propertyId, float value) const {
    if (!m_material) return;
    for (const auto& material : *m_material) material->SetFloat(propertyId, value);
}

void SmartTextFadeFX::ModifyMesh(Engine::VertexHelper& verts) {
    if (!IsActive()) return;
    NormaliseCharacterPositions(verts, InverseCharacterCount());
    RecalculateFadeRange();
}

void SmartTextFadeFX::ModifySubMesh(SubmeshVertexHelper& helper) {
    if (!IsActive()) return;
    NormaliseCharacterPositions(helper, InverseCharacterCount());
    RecalculateFadeRange();
}

std::shared_ptr<Engine::Material> SmartTextFadeFX::GetModifiedMaterial(std::shared_ptr<Engine::Material> baseMaterial) {
    if (!IsActive() || !m_shaderFX || !m_material) return baseMaterial;
    std::shared_ptr<Engine::Material> material = Core::MaterialPool::Get(m_shaderFX);
    if (baseMaterial) material->CopyPropertiesFromMaterial(*baseMaterial);
    // Set after the copy so that copied properties cannot replace it. The range may still be stale
    // here; being in the list, the material receives the new one at the next recalculation.
    material->SetVector(FadeRangeProp(), m_fadeRange);
    SetVariantProperties(*material);
    m_material->push_back(material);
    return material;
}

void SmartTextFadeFX::OnEnable() {
    SmartText* text = ResolveText();
    if (text) text->SetMaterialDirty();
    // GetModifiedMaterial hands back the base material while there is no list, so the list has to
    // exist before the text rebuilds its material.
    m_material = Core::ListPool<std::shared_ptr<Engine::Material>>::Get();
    if (text) {
        text->RegisterDirtyMaterialCallback(Base::Delegate<void()>(this, &SmartTextFadeFX::OnMaterialDirty));
        text->RegisterDirtyVerticesCallback(Base::Delegate<void()>(this, &SmartTextFadeFX::OnVertexDirty));
        m_registeredWith = text;
    }
    m_fadeRangeDirty = true;
    BaseMeshEffect::OnEnable();
}

void SmartTextFadeFX::OnDisable() {
    if (SmartText* text = m_text.get()) text->SetMaterialDirty();
    // The text's own material may not be rebuilt while it is inactive: the
    // made materials go back now either way.
    OnMaterialDirty();
    Core::ListPool<std::shared_ptr<Engine::Material>>::Release(std::move(m_material));
    // m_text may have been changed by SetText since OnEnable, so the callbacks are removed from
    // the text they were registered with.
    if (SmartText* text = m_registeredWith.get()) {
        text->UnregisterDirtyMaterialCallback(Base::Delegate<void()>(this, &SmartTextFadeFX::OnMaterialDirty));
        text->UnregisterDirtyVerticesCallback(Base::Delegate<void()>(this, &SmartTextFadeFX::OnVertexDirty));
    }
    m_registeredWith.reset();
    BaseMeshEffect::OnDisable();
}

void SmartTextFadeFX::OnMaterialDirty() {
    if (!m_material) return;
    // Release moves the pointers out, so the list is cleared afterwards; the list itself stays
    // borrowed for the next materials.
    for (auto& material : *m_material) Core::MaterialPool::Release(std::move(material));
    m_material->clear();
}

// New vertices can mean a new character count, on which the range depends.
void SmartTextFadeFX::OnVertexDirty() { m_fadeRangeDirty = true; }

}  // namespace Corvane::UI
