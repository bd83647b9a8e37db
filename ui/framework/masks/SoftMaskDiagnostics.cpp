// Checks for authoring tools: masks nested too deep, graphics below a mask
// that cannot be masked. The running game never calls them.
#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/masks/SoftMask.h"
#include "ui/framework/masks/SoftMaskable.h"

namespace Corvane::UI {

// A child with a mask hands depth + 1 to its own subtree; a child without one passes depth on
// unchanged, so plain objects in between add no level. Entered with depth 1, three masks down one
// branch are met at depths 1, 2 and 3, and a fourth, met at depth 4, raises count.
void SoftMask::FindNestedMasksTooDeep(Engine::Transform* transform, int depth, int& count) {
    if (!transform) return;
    for (int i = 0; i < transform->childCount(); ++i) {
        Engine::Transform* child = transform->GetChild(i);
        if (child->gameObject()->GetComponent<SoftMask>()) {
            if (depth > 3) ++count;
            FindNestedMasksTooDeep(child, depth + 1, count);
        } else {
            FindNestedMasksTooDeep(child, depth, count);
        }
    }
}

// Counts this mask as 1, then adds each active ancestor that carries a SoftMask, without asking
// whether masking is enabled there.
int SoftMask::GetMaskDepth() const {
    int depth = 1;
    Engine::Transform* t = transform() ? transform()->parent() : nullptr;
    for (; t; t = t->parent())
        if (t->gameObject()->activeInHierarchy() && t->gameObject()->GetComponent<SoftMask>()) ++depth;
    return depth;
}

void SoftMask::FindChildrenWithoutMaskables(Engine::Transform* transform, std::vector<Engine::Transform*>& list) {
    if (!transform) return;
    for (int i = 0; i < transform->childCount(); ++i) {
        Engine::Transform* child = transform->GetChild(i);
        Engine::GameObject* go = child->gameObject();
        // A nested mask's own graphic is exempt, but the walk still goes on below it.
        if (go->GetComponent<Engine::Graphic>() && !go->GetComponent<SoftMaskable>() && !go->GetComponent<SoftMask>())
            list.push_back(child);
        FindChildrenWithoutMaskables(child, list);
    }
}

void SoftMask::FindUnsupportedSoftmaskables(std::vector<SoftMaskable*>& list) {
    if (!gameObject()) return;
    gameObject()->VisitTree([&](Engine::GameObject* go) {
        for (SoftMaskable* m : go->GetComponents<SoftMaskable>()) {
            Engine::Graphic* g = m->Graphic();
            auto material = g ? g->material() : nullptr;
            // A maskable without a graphic or material is listed too. An unknown SoftMaskMaterial
            // tag makes IsValidShader throw, which ends the walk.
            if (!material || !IsValidShader(*material)) list.push_back(m);
        }
    });
}

SoftMask::ImageErrors ImageDiagnostics::GetErrors(SoftMask& mask) {
    // A mask with a texture source yields null here, so a sprite left over in m_sprite reports
    // nothing.
    const auto& sprite = mask.m_source == SoftMask::MaskSource::Sprite ? mask.m_sprite : nullptr;
    if (!sprite) return SoftMask::ImageErrors::NoError;
    SoftMask::ImageErrors errors = SoftMask::ImageErrors::NoError;
    if (sprite->packed() && sprite->packingMode() == Engine::SpritePackingMode::Tight)
        errors |= SoftMask::ImageErrors::TightPackedSprite;
    return errors;
}

}  // namespace Corvane::UI
