/*
 * Announces newly unlocked content as a chain of popups, one at a time. Do takes the progression
 * from the session and starts the chain if something is pending; ShowNext then marks one hint as
 * shown, opens its popup and registers itself for the answer. Input stays in UI mode from the
 * first popup until no hint is left.
 */
#include "ui/screens/actions/ShowProgressionHints.h"

#include "base/Format.h"
#include "engine/content/ContentType.h"
#include "gameplay/levels/GameplayProgression.h"
#include "gameplay/session/GameplaySessionController.h"
#include "shell/startup/IInputManager.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/GameFlowServices.h"
#include "ui/screens/actions/PopupTexts.h"

namespace Vitrel::UI::Actions {

using Gameplay::GameplayProgressionData;

// Needs the same flag pairs as the branches of ShowNext: a new kind of hint has to be added to
// both, or it may never start a chain.
bool ShowProgressionHints::AnyPending(const GameplayProgressionData& p) {
    return p.WorldsOpenedHintShown() < p.WorldsOpened() || (p.BonusModeOpened() && !p.BonusModeOpenedHintShown()) ||
           (p.BossRushOpened() && !p.BossRushOpenedHintShown()) ||
           (p.EndlessModeOpened() && !p.EndlessModeOpenedHintShown()) ||
           (p.EndlessModeComplete() && !p.EndlessModeCompleteHintShown());
}

bool ShowProgressionHints::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "ShowProgressionHints";
    IInputManager& input = RequireMember(RequireContext(*this, kName).InputManager(), kName, "input manager");
    // Called only for its check, before the input mode changes; ShowNext fetches the manager
    // again.
    RequireManager(*this, kName);
    Gameplay::GameplayProgression* progression = RequireSession(*this, kName).GameplayProgression();
    _progressionData = progression ? progression->ProgressionData : nullptr;
    if (!_progressionData) return true;
    // Fixed for the whole chain, so a world opened while popups are up waits for the next Do. The
    // other unlock flags are read afresh at each step.
    _opendWorldIndex = _progressionData->WorldsOpened();
    if (AnyPending(*_progressionData)) {
        input.SetMode(InputMode::UI);
        ShowNext();
    }
    return true;
}

// Each call opens at most one popup, in the order of the branches. Marking the hint before waiting
// is what moves the chain on: the next call finds it shown and falls through to a later one.
void ShowProgressionHints::ShowNext() {
    m_listener.Stop();
    IInputManager* input = _context ? _context->InputManager() : nullptr;
    Mirel::UI::IUIManager* manager = _context ? _context->Manager() : nullptr;
    if (!input || !manager || !_progressionData) return;
    GameplayProgressionData& p = *_progressionData;

    // With 3 worlds opened and 1 announced, the calls announce world 2, then world 3, and the next
    // call goes on to the bonus mode. A count of 1 opens no world popup.
    if (_opendWorldIndex > 1 && p.WorldsOpenedHintShown() < _opendWorldIndex) {
        const int n = p.WorldsOpenedHintShown() + 1;
        p.SetWorldsOpenedHintShown(n);
        SetPopupTexts(_data, Base::Format("POPUP_UNLOCKED_WORLD_{0:D3}_TITLE", n),
                      Base::Format("POPUP_UNLOCKED_WORLD_{0:D3}_TEXT", n));
    } else if (p.BonusModeOpened() && !p.BonusModeOpenedHintShown()) {
        SetPopupTexts(_data, "POPUP_UNLOCKED_BONUS_TITLE", "POPUP_UNLOCKED_BONUS_TEXT");
        p.SetBonusModeOpenedHintShown(true);
    } else if (p.BossRushOpened() && !p.BossRushOpenedHintShown()) {
        SetPopupTexts(_data, "POPUP_UNLOCKED_BOSS_TITLE", "POPUP_UNLOCKED_BOSS_TEXT");
        p.SetBossRushOpenedHintShown(true);
    } else if (p.EndlessModeOpened() && !p.EndlessModeOpenedHintShown()) {
        SetPopupTexts(_data, "POPUP_UNLOCKED_ENDLESS_TITLE", "POPUP_UNLOCKED_ENDLESS_TEXT");
        p.SetEndlessModeOpenedHintShown(true);
    } else if (p.EndlessModeComplete() && !p.EndlessModeCompleteHintShown()) {
        // Completing endless mode is announced with the time-attack texts.
        SetPopupTexts(_data, "POPUP_UNLOCKED_TIME_ATTACK_TITLE", "POPUP_UNLOCKED_TIME_ATTACK_TEXT");
        p.SetEndlessModeCompleteHintShown(true);
    } else {
        // The chain ends here: the listener is already stopped, and this undoes the UI mode set in
        // Do.
        input->SetPreviousMode();
        return;
    }
    manager->Push(Data::UIIdConverter::ToId(_uiId), _data);
    m_listener.Listen(input, {this, &ShowProgressionHints::ShowNext});
}

void ShowProgressionHints::RegisterContentType() {
    Engine::ContentType<ShowProgressionHints>("Vitrel.UI.Actions.ShowProgressionHints")
        .Base<AbstractUIAction>()
        .Field("_uiId", &ShowProgressionHints::_uiId)
        .Field("_data", &ShowProgressionHints::_data);
}

}  // namespace Vitrel::UI::Actions
