/*
 * Swaps a graphic's material for a soft-masked one and keeps the links between the component and
 * its masks two-sided. FindMasksAndInvalidate fills m_masks from the object and its parents and
 * registers this component with each mask; GetModifiedMaterial later picks from that list, and
 * DetachFromMasks undoes both sides. Enabling, disabling and reparenting while active end by
 * dirtying the material, so the choice is made again.
 */
#include "ui/framework/masks/SoftMaskable.h"

#include "core/Log.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/LogID.h"
#include "ui/framework/masks/SoftMask.h"

namespace Corvane::UI {

SoftMaskable::~SoftMaskable() { DetachFromMasks(); }

std::unique_ptr<Engine::Component> SoftMaskable::CloneComponent() const {
    auto copy = std::make_unique<SoftMaskable>();
    copy->SetEnabled(enabled());
    return copy;
}

Engine::Graphic* SoftMaskable::Graphic() {
    if (Engine::Graphic* g = m_graphic.get()) return g;
    m_graphic = GetComponent<Engine::Graphic>();
    return m_graphic.get();
}

std::shared_ptr<Engine::Material> SoftMaskable::GetModifiedMaterial(std::shared_ptr<Engine::Material> baseMaterial) {
    SoftMask* mask = nullptr;
    // The list runs nearest first, so a disabled inner mask is passed over and an enabled outer
    // one is used.
    for (SoftMask* m : m_masks)
        if (m->IsMaskingEnabled()) {
            mask = m;
            break;
        }
    if (!mask || !baseMaterial) return baseMaterial;
    std::shared_ptr<Engine::Material> replacement;
    try {
        replacement = mask->GetMaterialReplacement(baseMaterial);
    } catch (const std::exception& e) {
        // A shader with a broken tag: say so and keep drawing, unmasked.
        Engine::Debug::LogException(e, this);
        return baseMaterial;
    }
    if (replacement) return replacement;
    if (!m_shaderNotSupported) {
        m_shaderNotSupported = true;
        Core::Log::Warning(LogID::UI(), "{0} does not support Soft Masking", gameObject()->name());
    }
    return baseMaterial;
}

void SoftMaskable::Invalidate() {
    if (Engine::Graphic* g = Graphic()) g->SetMaterialDirty();
}

void SoftMaskable::DetachFromMasks() {
    // Each mask was handed this pointer on attach, so it has to be told before the list is dropped
    // or this object dies.
    for (SoftMask* m : m_masks) m->DetachSoftMaskable(this);
    m_masks.clear();
}

void SoftMaskable::FindMasksAndInvalidate() {
    // Detaching first keeps a repeated call from attaching to the same mask twice.
    DetachFromMasks();
    if (Engine::GameObject* go = gameObject()) {
        for (SoftMask* m : go->GetComponentsInParent<SoftMask>(true)) {
            if (m->WillBeDestroyed()) continue;
            m_masks.push_back(m);
            m->AttachSoftMaskable(this);
        }
    }
    Invalidate();
}

void SoftMaskable::OnEnable() { FindMasksAndInvalidate(); }

void SoftMaskable::OnDisable() {
    // The list must be empty before the material is rebuilt, so that GetModifiedMaterial finds no
    // mask and returns the base material.
    DetachFromMasks();
    Invalidate();
}

void SoftMaskable::OnDestroy() {
    Engine::UIBehaviour::OnDestroy();
    DetachFromMasks();
}

void SoftMaskable::OnTransformParentChanged() {
    if (isActiveAndEnabled()) FindMasksAndInvalidate();
}

}  // namespace Corvane::UI
