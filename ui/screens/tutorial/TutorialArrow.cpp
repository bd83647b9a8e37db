/*
 * Fits an arrow to the rectangle of a tutorial target. Show picks the child arrow and sets the
 * target; OnTargetChanged looks up the target's root canvas, and Position uses that canvas to
 * convert the target's rectangle.
 */
#include "ui/screens/tutorial/TutorialArrow.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::Tutorial {

namespace {
void Show(Engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}
}  // namespace

void TutorialArrow::Show(HighlightOrientation direction, const std::string& targetTag, int targetIndex) {
    // The orientation says where the arrow sits, so Below shows the up arrow and Above the down
    // arrow. The Tutorial:: prefix is needed because the member Show hides the free function here.
    Tutorial::Show(m_upArrow, direction == HighlightOrientation::Below);
    Tutorial::Show(m_downArrow, direction == HighlightOrientation::Above);
    Tutorial::Show(m_leftArrow, direction == HighlightOrientation::Left);
    Tutorial::Show(m_rightArrow, direction == HighlightOrientation::Right);
    SetTarget(targetTag, targetIndex);
}

void TutorialArrow::OnTargetChanged() { m_targetRootCanvas = FindTargetRootCanvas(); }

void TutorialArrow::Position() {
    if (!m_rect) m_rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!m_rect) return;
    if (HasActiveTarget()) {
        const Engine::Rect r = TargetCanvasSpaceRect(m_targetRootCanvas);
        m_rect->SetAnchoredPosition({r.x, r.y});
        m_rect->SetSizeDelta({r.width, r.height});
    } else {
        // Without an active target the arrow is parked at -1000 with no size, but its object stays
        // active, so TutorialArrowController still counts it as in use.
        m_rect->SetAnchoredPosition({-1000, -1000});
        m_rect->SetSizeDelta({0, 0});
    }
}

void TutorialArrow::RegisterContentType() {
    Engine::ContentType<TutorialArrow>("Corvane.Tutorial.TutorialArrow")
        .Field("m_bounds", &TutorialArrow::m_bounds)
        .Field("m_rect", &TutorialArrow::m_rect)
        .Field("m_upArrow", &TutorialArrow::m_upArrow)
        .Field("m_downArrow", &TutorialArrow::m_downArrow)
        .Field("m_leftArrow", &TutorialArrow::m_leftArrow)
        .Field("m_rightArrow", &TutorialArrow::m_rightArrow);
}

}  // namespace Corvane::Tutorial
