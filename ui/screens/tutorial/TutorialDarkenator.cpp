/*
 * Controls a dim and the hole cut in it. Opacity goes through the canvas group: ShowSolid and Hide
 * set it directly, and Pulse runs a tween sequence over it. Position places one hole from the
 * current target, using the root canvas that OnTargetChanged looked up. Pulse and HideTweens share
 * the running sequence and the time of the last pulse.
 */
#include "ui/screens/tutorial/TutorialDarkenator.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::Tutorial {

namespace {
constexpr float kPulseFloor = 0.003f;
}

float TutorialDarkenator::Alpha() const { return m_colourGroup ? m_colourGroup->alpha() : 0.0f; }

void TutorialDarkenator::SetAlpha(float alpha) {
    if (m_colourGroup) m_colourGroup->SetAlpha(alpha);
}

void TutorialDarkenator::ShowSolid() { SetAlpha(1.0f); }

void TutorialDarkenator::Hide() {
    ATutorialView::Hide();
    // The pulse is killed before the opacity is set, since a live sequence would write its own
    // value over the 0.
    HideTweens();
    SetAlpha(0.0f);
    for (Engine::GameObject* hole : {m_darkenatorBoxHole, m_darkenatorCircleHole, m_darkenatorBoxHole2})
        if (hole) hole->SetActive(false);
}

void TutorialDarkenator::HideTweens() {
    if (m_currentSequence) m_currentSequence->Kill();
    m_currentSequence = nullptr;
    // Forgets the last pulse, so the wait in Pulse is counted from 0 instead of from that pulse.
    m_lastPulse = 0.0f;
}

bool TutorialDarkenator::Pulse() {
    const float now = Engine::Time::time();
    // With the default durations the wait is 2 * 0.5 + 0.5 + 2 = 3.5 seconds: after a pulse at 10
    // the next is accepted only past 13.5. It is counted from the pulse's start, so it covers both
    // fades and the hold.
    if (now <= m_lastPulse + 2.0f * m_pulseFadeDuration + m_pulseHoldDuration + m_pulseCooldown) return false;
    if (m_currentSequence) m_currentSequence->Kill();
    SetAlpha(kPulseFloor);
    m_lastPulse = now;
    auto get = [this] { return Alpha(); };
    auto set = [this](float a) { SetAlpha(a); };
    m_currentSequence = Engine::Tweens::NewSequence();
    m_currentSequence->Append(Engine::Tweens::To<float>(get, set, 1.0f, m_pulseFadeDuration))
        ->AppendInterval(m_pulseHoldDuration)
        ->Append(Engine::Tweens::To<float>(get, set, kPulseFloor, m_pulseFadeDuration))
        ->AppendCallback([this] { SetAlpha(0.0f); });
    m_currentSequence->SetTarget(this);
    return true;
}

void TutorialDarkenator::OnTargetChanged() { m_targetRootCanvas = FindTargetRootCanvas(); }

void TutorialDarkenator::Position() {
    const bool present = HasActiveTarget();
    const Engine::Rect target = present ? TargetCanvasSpaceRect(m_targetRootCanvas) : Engine::Rect{-1000, -1000, 0, 0};
    const TargetShape shape = present ? CurrentTarget()->Shape() : TargetShape::Box;
    Engine::GameObject* chosen = shape == TargetShape::Box2     ? m_darkenatorBoxHole2
                                 : shape == TargetShape::Circle ? m_darkenatorCircleHole
                                                                : m_darkenatorBoxHole;
    // Done before the null check, so a shape whose hole is not authored leaves no other hole
    // showing.
    for (Engine::GameObject* hole : {m_darkenatorBoxHole, m_darkenatorCircleHole, m_darkenatorBoxHole2})
        if (hole && hole != chosen) hole->SetActive(false);
    if (!chosen) return;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(chosen->transform())) {
        // The padding is taken off the position once and added to the size twice, once per side: x
        // 200 and width 300 with padding 50 give x 150 and width 400.
        rect->SetAnchoredPosition({target.x - m_borderPadding, target.y - m_borderPadding});
        rect->SetSizeDelta({target.width + 2 * m_borderPadding, target.height + 2 * m_borderPadding});
    }
    chosen->SetActive(true);
}

void TutorialDarkenator::RegisterContentType() {
    Engine::ContentType<TutorialDarkenator>("Corvane.Tutorial.TutorialDarkenator")
        .Field("m_bounds", &TutorialDarkenator::m_bounds)
        .Field("m_borderPadding", &TutorialDarkenator::m_borderPadding)
        .Field("m_darkenatorBoxHole", &TutorialDarkenator::m_darkenatorBoxHole)
        .Field("m_darkenatorCircleHole", &TutorialDarkenator::m_darkenatorCircleHole)
        .Field("m_darkenatorBoxHole2", &TutorialDarkenator::m_darkenatorBoxHole2)
        .Field("m_colourGroup", &TutorialDarkenator::m_colourGroup)
        .Field("m_pulseFadeDuration", &TutorialDarkenator::m_pulseFadeDuration)
        .Field("m_pulseHoldDuration", &TutorialDarkenator::m_pulseHoldDuration)
        .Field("m_pulseCooldown", &TutorialDarkenator::m_pulseCooldown);
}

}  // namespace Corvane::Tutorial
