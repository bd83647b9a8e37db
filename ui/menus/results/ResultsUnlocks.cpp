// What the world unlocked, told once: the check runs as the screen
// initialises and marks each notice as shown at once, so a player who
// leaves before the notices is not told again; the cards come after the
// tally, when the right button is pressed. Also the bonus-information popup.
#include "engine/animation/Animator.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/levels/GameplayProgressionData.h"
#include "shell/audio/IAudioController.h"
#include "ui/menus/results/BonusInfoPopup.h"
#include "ui/menus/results/ResultsScreen.h"
#include "ui/menus/results/UnlockElement.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace Vitrel::UI {

// Decides which notices are due and keeps the answer in members, because the progression is marked
// as shown right here and could not be asked again by ShowUnlocks.
void ResultsScreen::CheckUnlocks() {
    Gameplay::GameplayProgressionData* progression = Progression();
    if (!progression) return;
    // Has to come before the EndlessModeComplete read below, so that finishing this mode gives the
    // time attack notice on the same visit.
    if (Gameplay::GameModeExtensions::IsEndlessOrTimeAttack(GameMode())) progression->SetEndlessModeComplete(true);

    m_openedWorldIndex = progression->WorldsOpened();
    m_openedWorldShownHintIndex = progression->WorldsOpenedHintShown();
    m_bonusModeShowHint = progression->BonusModeOpened() && !progression->BonusModeOpenedHintShown();
    m_bossRushShowHints = progression->BossRushOpened() && !progression->BossRushOpenedHintShown();
    m_endlessModeShowHint = progression->EndlessModeOpened() && !progression->EndlessModeOpenedHintShown();
    m_timeAttackShowHint = progression->EndlessModeComplete() && !progression->EndlessModeCompleteHintShown();

    // The first world alone gives no notice. With 3 worlds opened and 1 hint shown a notice is
    // pending; with 3 and 3 it is not.
    const bool worldPending = m_openedWorldIndex >= 2 && m_openedWorldIndex > m_openedWorldShownHintIndex;
    m_hasUnlocks = worldPending || m_bonusModeShowHint || m_bossRushShowHints || m_endlessModeShowHint ||
                   m_timeAttackShowHint;
    // Moves on by one rather than to the opened count, so several worlds opened together are told
    // one per visit: 3 opened and 1 shown stores 2, leaving the next for later.
    if (worldPending) progression->SetWorldsOpenedHintShown(m_openedWorldShownHintIndex + 1);
    if (m_bonusModeShowHint) progression->SetBonusModeOpenedHintShown(true);
    if (m_bossRushShowHints) progression->SetBossRushOpenedHintShown(true);
    if (m_endlessModeShowHint) progression->SetEndlessModeOpenedHintShown(true);
    if (m_timeAttackShowHint) progression->SetEndlessModeCompleteHintShown(true);
}

// Turns the flags kept by CheckUnlocks into cards. Input stays off until OnUnlockIdle, so nothing
// can be pressed while the cards animate in.
void ResultsScreen::ShowUnlocks() {
    // Cleared first, so another press of the right button cannot start the notices again.
    m_rightButtonAction = nullptr;
    SetMenuInput(InputMode::Disabled);
    // The carousel's "continue" label gives way to the content's own.
    PopulateButtonTexts();

    using Data::IconType;
    std::vector<IconType> notices;
    // The same test as in CheckUnlocks, made on the stored values from before the update. A shown
    // count of 1 picks the icon one after KineticHarvest, which is 61, the second world.
    if (m_openedWorldIndex > 1 && m_openedWorldShownHintIndex < m_openedWorldIndex)
        notices.push_back(static_cast<IconType>(static_cast<int>(IconType::KineticHarvest) + m_openedWorldShownHintIndex));
    if (m_bonusModeShowHint) notices.push_back(IconType::BonusMode);
    if (m_bossRushShowHints) notices.push_back(IconType::BossRush);
    if (m_endlessModeShowHint) notices.push_back(IconType::Endless);
    if (m_timeAttackShowHint) notices.push_back(IconType::TimeAttack);

    // Notices fill the cards from the front and the remaining slots are hidden: two notices with
    // four cards leave slots 2 and 3 off. Up to five notices can be due, so the layout needs that
    // many cards to show them all.
    for (size_t i = 0; i < m_unlockElements.size(); ++i) {
        const bool shown = i < notices.size();
        if (i < m_unlockElementContainers.size())
            if (Engine::GameObject* slot = m_unlockElementContainers[i].get()) slot->SetActive(shown);
        if (UnlockElement* card = m_unlockElements[i].get(); card && shown) card->Populate(notices[i]);
    }
    // Fired after the cards are filled, so the animation starts with the right texts and icons.
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("Unlock");
}

void ResultsScreen::OnUnlockIdle() { SetMenuInput(InputMode::UI); }

// Opens the popup for the current mode. Input is off until OnBonusInfoOpened turns it back on.
void ResultsScreen::ShowBonusInfoPopup() {
    BonusInfoPopup* popup = m_infoPopup.get();
    // Catches a popup that is already active; a repeated request before that point runs through
    // again, which is why the Cancel handler is removed before it is added.
    if (popup && popup->gameObject()->activeSelf()) return;
    SetMenuInput(InputMode::Disabled);
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("InfoOpen");
    if (popup) popup->Populate(GameMode());
    if (IUIInput* input = MenuInput()) {
        // Bound once, however often the popup was asked for before it opened.
        input->Cancel.Remove({this, &ResultsScreen::HideBonusInfoPopup});
        input->Cancel.Add({this, &ResultsScreen::HideBonusInfoPopup});
    }
}

// The handler comes off first, so a second Cancel during the closing animation does not replay the
// sound and trigger. OnBonusInfoHidden gives input back.
void ResultsScreen::HideBonusInfoPopup() {
    SetMenuInput(InputMode::Disabled);
    if (IUIInput* input = MenuInput()) input->Cancel.Remove({this, &ResultsScreen::HideBonusInfoPopup});
    if (m_context && m_context->AudioController()) m_context->AudioController()->PlayEvent(m_backAudio, false, 1.0f);
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("InfoClose");
}

void ResultsScreen::OnBonusInfoOpened() { SetMenuInput(InputMode::UI); }

void ResultsScreen::OnBonusInfoHidden() { SetMenuInput(InputMode::UI); }

// Recomputes the popup's layout at once instead of at the next layout pass; a popup whose
// transform is not a RectTransform is skipped.
void ResultsScreen::RebuildBonusInfoLayout() {
    if (BonusInfoPopup* popup = m_infoPopup.get())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(popup->transform()))
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace Vitrel::UI
