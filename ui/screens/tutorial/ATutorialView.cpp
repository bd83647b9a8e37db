/*
 * Treats the tag and index as the standing request and the Ref as the result of the last lookup.
 * SetTarget stores, looks up and places in that order; Update then only places again, until Hide
 * clears the tag.
 */
#include "ui/screens/tutorial/ATutorialView.h"

#include "engine/runtime/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/grids/RectTransformUtils.h"

namespace Corvane::Tutorial {

// Clears the fields directly, so OnTargetChanged is not called; a view that must react to hiding
// overrides this.
void ATutorialView::Hide() {
    m_currentTarget = nullptr;
    m_currentTargetTag.clear();
    m_currentTargetIndex = -1;
}

void ATutorialView::SetTarget(const std::string& targetTag, int targetIndex) {
    m_currentTargetTag = targetTag;
    m_currentTargetIndex = targetIndex;
    GetTarget();
    Position();
}

void ATutorialView::GetTarget() {
    m_currentTarget =
        m_currentTargetTag.empty() ? nullptr : TutorialTarget::GetTarget(m_currentTargetTag, m_currentTargetIndex, true);
    // Called after each lookup, even one that finds nothing or the same target.
    OnTargetChanged();
}

void ATutorialView::Update() {
    // Tests the tag, not the target, so Position also runs while the target is missing and must
    // cope with null.
    if (!m_currentTargetTag.empty()) Position();
}

bool ATutorialView::HasActiveTarget() const {
    TutorialTarget* target = m_currentTarget.get();
    return target && target->isActiveAndEnabled();
}

Engine::Canvas* ATutorialView::FindTargetRootCanvas() const {
    TutorialTarget* target = m_currentTarget.get();
    if (!target) return nullptr;
    auto* canvas = target->GetComponentInParent<Engine::Canvas>(true);
    return canvas ? canvas->rootCanvas() : nullptr;
}

Engine::Rect ATutorialView::TargetCanvasSpaceRect(Engine::Canvas* targetRootCanvas) const {
    TutorialTarget* target = m_currentTarget.get();
    if (!target) return {};
    auto* rect = dynamic_cast<Engine::RectTransform*>(target->transform());
    return UI::RectTransformUtils::GetCanvasSpaceRect(rect, targetRootCanvas, m_bounds);
}

}  // namespace Corvane::Tutorial
