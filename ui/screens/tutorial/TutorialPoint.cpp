/*
 * Shows a tip at the centre of its target and fades it by the alpha of its canvas group. Show sets
 * the target, activates the object and fades in; HideFade fades out and hides at the end, while
 * Hide does it at once. OnTargetChanged stores the root canvas that Position later measures
 * against.
 */
#include "ui/screens/tutorial/TutorialPoint.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/screens/tutorial/TutorialFade.h"
#include "engine/ui/RectTransform.h"

namespace Vitrel::Tutorial {

float TutorialPoint::Alpha() const { return m_canvasGroup ? m_canvasGroup->alpha() : 0.0f; }

void TutorialPoint::FadeTo(float alpha, bool hideAtEnd) {
    FadeOnRealTime(m_fadeTween, m_canvasGroup, alpha, FadeDuration, this, hideAtEnd);
}

void TutorialPoint::Show(const std::string& targetTag, int targetIndex) {
    if (!m_rect) m_rect = dynamic_cast<Engine::RectTransform*>(transform());
    SetTarget(targetTag, targetIndex);
    gameObject()->SetActive(true);
    FadeTo(1.0f, false);
}

void TutorialPoint::HideFade() { FadeTo(0.0f, true); }

void TutorialPoint::Hide() {
    ATutorialView::Hide();
    // Killed before the alpha is set, so a fade still running cannot overwrite the 0.
    if (m_fadeTween) m_fadeTween->Kill();
    m_fadeTween = nullptr;
    if (m_canvasGroup) m_canvasGroup->SetAlpha(0.0f);
    gameObject()->SetActive(false);
}

void TutorialPoint::OnTargetChanged() { m_targetRootCanvas = FindTargetRootCanvas(); }

void TutorialPoint::Position() {
    // Looked up here as well, since Position may run before Show has done it.
    if (!m_rect) m_rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!m_rect) return;
    if (!HasActiveTarget()) {
        m_rect->SetAnchoredPosition({-1000, -1000});
        return;
    }
    const Engine::Rect r = TargetCanvasSpaceRect(m_targetRootCanvas);
    // A rect at x 100, y 200, 40 wide and 60 high puts the tip at (120, 230).
    m_rect->SetAnchoredPosition({r.x + r.width / 2, r.y + r.height / 2});
}

void TutorialPoint::RegisterContentType() {
    Engine::ContentType<TutorialPoint>("Vitrel.Tutorial.TutorialPoint")
        .Field("m_bounds", &TutorialPoint::m_bounds)
        .Field("m_canvasGroup", &TutorialPoint::m_canvasGroup)
        .Field("m_rect", &TutorialPoint::m_rect);
}

}  // namespace Vitrel::Tutorial
