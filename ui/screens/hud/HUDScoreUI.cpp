/*
 * Shows the score and the running combo as counting numbers, fed by the score controller while the
 * element is active. Both go through Count, a tween that moves a stored value and redraws the text
 * as it changes. The combo also keeps its target, so that activation can restore the final number
 * rather than a half-counted one. Tween handles are kept so that an old tween can be stopped
 * before the next one drives the same value or scale. In a boss rush activation hides both texts
 * and subscribes to nothing.
 */
#include "ui/screens/hud/HUDScoreUI.h"

#include "engine/animation/Animation.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/MeshTextLabel.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/WorldController.h"
#include "ui/menus/widgets/VitrelFormatter.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDMainCanvas.h"

namespace Vitrel::UI {

namespace {

constexpr float kPunchSeconds = 0.25f;

// Accepts null, so a text that was not assigned can be passed straight in. It switches the whole
// object, not just the component.
void ShowObject(Engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

// A punch stopped midway leaves the scale off; going back to one first keeps the next punch from
// settling at a distorted size.
void ResetScale(Engine::Component* component) {
    if (component) component->transform()->SetLocalScale({1, 1, 1});
}

}  // namespace

void HUDScoreUI::OnInitialise(HUDMainCanvas* hudMain) {
    m_worldProgressController = hudMain->WorldProgressController();
    m_scoreController = hudMain->ScoreController();
    m_worldController = hudMain->WorldController();
}

bool HUDScoreUI::IsBossRush() const {
    return HUDSupport::LevelMode(m_worldProgressController, m_worldController) == Gameplay::GameMode::BossRush;
}

bool HUDScoreUI::IsClassic() const {
    return m_worldController && m_worldController->GameMode() == Gameplay::GameMode::Classic;
}

void HUDScoreUI::OnActivateElement() {
    if (IsBossRush()) {
        ShowObject(m_scoreText.get(), false);
        ShowObject(m_comboScoreText.get(), false);
        return;
    }
    if (!m_scoreController) return;
    m_scoreController->AddTotalScoreChanged({this, &HUDScoreUI::OnTotalScoreChanged});
    m_scoreController->AddScoreViewTypeChanged({this, &HUDScoreUI::OnScoreViewTypeChanged});
    m_scoreController->AddComboScoreAdded({this, &HUDScoreUI::OnComboScoreAdded});
    m_scoreController->AddComboEnded({this, &HUDScoreUI::OnComboEnded});
    if (m_worldProgressController) {
        m_worldProgressController->LevelEnded.Add(Base::Action(this, &HUDScoreUI::ResetComboScoreTarget));
        m_worldProgressController->LevelObjectivePreDestroy.Add(Base::Action(this, &HUDScoreUI::OnBossObjectiveDies));
    }
    // The score may have moved while the element was inactive and unsubscribed, so it is read
    // afresh and written without counting.
    OnScoreViewTypeChanged();
    // Restores the target, not the number last drawn: a combo deactivated at 300 on its way to 500
    // comes back as 500. A target of zero or less is written as 0 and stays hidden.
    SetComboValue(m_currentComboScoreTarget > 0 ? m_currentComboScoreTarget : 0);
    ShowObject(m_comboScoreText.get(), m_currentComboScoreTarget > 0);
    // Has to come after OnScoreViewTypeChanged, which in Classic starts this same clip; placed
    // earlier, the pose would be undone by that call's rewind and play.
    HUDSupport::RestAtEnd(m_scoreInAnimation.get());
}

void HUDScoreUI::OnDeactivateElement() {
    if (m_scoreController) {
        m_scoreController->RemoveTotalScoreChanged({this, &HUDScoreUI::OnTotalScoreChanged});
        m_scoreController->RemoveScoreViewTypeChanged({this, &HUDScoreUI::OnScoreViewTypeChanged});
        m_scoreController->RemoveComboScoreAdded({this, &HUDScoreUI::OnComboScoreAdded});
        m_scoreController->RemoveComboEnded({this, &HUDScoreUI::OnComboEnded});
    }
    if (m_worldProgressController) {
        m_worldProgressController->LevelEnded.Remove(Base::Action(this, &HUDScoreUI::ResetComboScoreTarget));
        m_worldProgressController->LevelObjectivePreDestroy.Remove(
            Base::Action(this, &HUDScoreUI::OnBossObjectiveDies));
    }
    // A killed count stops where it is and the stored numbers stay; the next activation overwrites
    // them with current values.
    HUDSupport::Kill(m_activeTotalScoreTween);
    HUDSupport::Kill(m_activeComboScoreTween);
    HUDSupport::Kill(m_activeComboShowTween);
}

void HUDScoreUI::OnBossObjectiveDies() {
    // Only a boss's death ends the combo target early; other objectives
    // finish their level through LevelEnded.
    if (const Gameplay::LevelController* level = HUDSupport::Level(m_worldProgressController);
        level && level->IsBossLevel())
        ResetComboScoreTarget();
}

void HUDScoreUI::OnToggleScoreClicked() {
    // Nothing is redrawn here: the text follows when the controller reports the changed view type.
    if (m_scoreController) m_scoreController->ScoreTypeToggle();
}

void HUDScoreUI::OnScoreViewTypeChanged() {
    if (!m_scoreController) return;
    const bool mode = m_scoreController->CurrentScoreViewType() == Gameplay::ScoreViewType::Mode;
    // Written at once, since the two scores are separate totals and counting from one to the other
    // would look like points won or lost.
    SetValue(mode ? m_scoreController->GetTotalScoreCount() : m_scoreController->GetWorldScoreCount(), false);
    // The caption and its animation belong to Classic alone; in other modes the view change ends
    // with the new number.
    if (!IsClassic()) return;
    HUDSupport::Kill(m_activeScoreSwapShowTween);
    if (VitrelLocaliseSmartText* caption = m_scoreName.get())
        caption->SetText(mode ? kModeTotalKey : kWorldTotalKey, VitrelLocaliseSmartText::Parameters{});
    CaptionAnimation();
}

void HUDScoreUI::CaptionAnimation() {
    if (Engine::MeshTextLabel* text = m_scoreText.get()) {
        ResetScale(text);
        // Narrows and heightens the text by about a twentieth, then springs back to the scale it
        // started from, hence the reset above.
        m_activeScoreSwapShowTween = Engine::Tweens::PunchScale(text->transform(), {-0.05f, 0.05f, 0}, kPunchSeconds, 10, 1);
        m_activeScoreSwapShowTween->SetEase(Engine::Ease::InBack);
    }
    if (Engine::Animation* animation = m_scoreInAnimation.get()) {
        // A second swap during the clip starts it over from the beginning.
        animation->Rewind();
        animation->Play();
    }
}

// Builds the tween that counts a stored number up or down to a new one. The value behind shown is
// both the starting point and the progress, so a count that replaces a killed one goes on from the
// number on screen: stopped at 150 on the way to 200, a new target of 260 runs from 150. The
// pointer must lead to a member of this element, because the handle check is what guards it; write
// draws each new value.
std::shared_ptr<Engine::Tween> HUDScoreUI::Count(int64_t* shown, int64_t to, void (HUDScoreUI::*write)(int64_t)) {
    // The tween is bound to the element: it dies with it, and the handle
    // checks before writing in case the element goes within the frame.
    Engine::Ref<HUDScoreUI> self(this);
    auto tween = Engine::Tweens::To<int64_t>(
        [self, shown] { return self ? *shown : int64_t{0}; },
        [self, shown, write](int64_t value) {
            HUDScoreUI* element = self.get();
            // Many frames of a slow count land on the same whole number; skipping those avoids
            // formatting and setting the text again.
            if (!element || value == *shown) return;
            *shown = value;
            (element->*write)(value);
        },
        to, m_tickAnimationDuration);
    tween->SetEase(m_animationEaseMode)->SetTarget(this);
    return tween;
}

void HUDScoreUI::WriteScore(int64_t value) {
    if (Engine::MeshTextLabel* text = m_scoreText.get()) text->SetText(VitrelFormatter::ToCommaSeparatedThousands(value));
}

void HUDScoreUI::WriteCombo(int64_t value) {
    if (Engine::MeshTextLabel* text = m_comboScoreText.get())
        text->SetText(VitrelFormatter::ToCommaSeparatedThousands(value));
}

void HUDScoreUI::SetValue(int64_t score, bool animated) {
    HUDSupport::Kill(m_activeTotalScoreTween);
    // The direct path stores the number as well, so a later count starts from what is shown.
    if (!animated) {
        m_currentTotalScore = score;
        WriteScore(score);
        return;
    }
    // The first count starts from nothing rather than from "not shown".
    if (m_currentTotalScore < 0) m_currentTotalScore = 0;
    m_activeTotalScoreTween = Count(&m_currentTotalScore, score, &HUDScoreUI::WriteScore);
}

// Sets the drawn number only; the target is left for the caller to manage.
void HUDScoreUI::SetComboValue(int64_t score) {
    m_currentComboScore = score;
    WriteCombo(score);
}

// The score is where the count ends, not an amount to add. With 50 reported and then 120 while the
// text reads 30, the first count is stopped and the second runs from 30 to 120. The player index
// is not used.
void HUDScoreUI::OnComboScoreAdded(int, int64_t score) {
    m_currentComboScoreTarget = score;
    // Also stops a hide still pending from OnComboEnded, whose completion would otherwise switch
    // the text off under the new combo.
    HUDSupport::Kill(m_activeComboShowTween);
    // Zero or less means no combo number is up yet, so the text may still be hidden.
    if (m_currentComboScore <= 0) ShowObject(m_comboScoreText.get(), true);
    if (Engine::MeshTextLabel* text = m_comboScoreText.get()) {
        ResetScale(text);
        m_activeComboShowTween = Engine::Tweens::PunchScale(text->transform(), {1.2f, 1.2f, 1.2f}, kPunchSeconds, 10, 1);
    }
    HUDSupport::Kill(m_activeComboScoreTween);
    if (m_currentComboScore < 0) m_currentComboScore = 0;
    m_activeComboScoreTween = Count(&m_currentComboScore, score, &HUDScoreUI::WriteCombo);
}

void HUDScoreUI::OnComboEnded(int) {
    // Both numbers drop to zero at once, so the next combo counts from nothing, while the text
    // keeps its last number until it is hidden.
    m_currentComboScore = 0;
    m_currentComboScoreTarget = 0;
    HUDSupport::Kill(m_activeComboShowTween);
    // Left running, the count would write its progress back over the zero just stored.
    HUDSupport::Kill(m_activeComboScoreTween);
    Engine::Ref<HUDScoreUI> self(this);
    m_activeComboShowTween = Engine::Tweens::Scale(transform(), {1, 1, 1}, kPunchSeconds);
    // The callback runs a quarter of a second later and holds a handle instead of this, as the
    // element may be gone by then.
    m_activeComboShowTween->SetEase(Engine::Ease::InBack)->OnComplete([self] {
        if (HUDScoreUI* element = self.get()) ShowObject(element->m_comboScoreText.get(), false);
    });
}

// Only authored settings are registered; the scores, targets and tween handles are run-time state
// and are left out.
void HUDScoreUI::RegisterContentType() {
    Engine::ContentType<HUDScoreUI>("Vitrel.UI.HUDScoreUI")
        .Field("m_scoreName", &HUDScoreUI::m_scoreName)
        .Field("m_scoreText", &HUDScoreUI::m_scoreText)
        .Field("m_comboScoreText", &HUDScoreUI::m_comboScoreText)
        .Field("m_tickAnimationDuration", &HUDScoreUI::m_tickAnimationDuration)
        .Field("m_animationEaseMode", &HUDScoreUI::m_animationEaseMode)
        .Field("m_scoreInAnimation", &HUDScoreUI::m_scoreInAnimation);
}

}  // namespace Vitrel::UI
