/*
 * Stores a group's settings and tells the live UI components on its object and below when one
 * changes, while two static walks climb from a transform to combine the enabled groups. Nothing
 * combined is cached, so each walk reads current values. Changes that affect drawing also advance
 * the scene revision, without which CanvasBatcher could replay a frame with the old alpha.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneRevision.h"
#include "engine/runtime/Mathf.h"

namespace Engine {

void CanvasGroup::SetAlpha(float value) {
    // Clamped before the comparison, so setting 1.5 on a group already at 1 notifies nobody.
    value = Mathf::Clamp01(value);
    if (m_Alpha == value) return;
    m_Alpha = value;
    SceneRevision::Changed();
    Changed();
}

void CanvasGroup::SetInteractable(bool value) {
    if (m_Interactable == value) return;
    m_Interactable = value;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (m_BlocksRaycasts == value) return;
    m_BlocksRaycasts = value;
    Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (m_IgnoreParentGroups == value) return;
    m_IgnoreParentGroups = value;
    SceneRevision::Changed();
    Changed();
}

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) { return m_BlocksRaycasts; }

void CanvasGroup::Changed() {
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy()) return;
    go->VisitTree([](GameObject* o) {
        for (size_t i = 0; i < o->componentCount(); ++i)
            if (auto* ui = dynamic_cast<UIBehaviour*>(o->GetComponentAt(i)); ui && ui->isLive())
                ui->OnCanvasGroupChanged();
    });
}

float CanvasGroup::InheritedAlpha(const Transform* t) {
    float a = 1.0f;
    for (; t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            a *= g->m_Alpha;
            // This group's own alpha is already multiplied in: 0.5 here under a parent at 0.2
            // gives 0.5, not 0.1.
            if (g->m_IgnoreParentGroups) return a;
        }
    return a;
}

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    for (; t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            // Tested before the ignore flag, so a non-interactable group blocks even when it
            // ignores its parents.
            if (!g->m_Interactable) return false;
            if (g->m_IgnoreParentGroups) return true;
        }
    return true;
}

}  // namespace Engine
