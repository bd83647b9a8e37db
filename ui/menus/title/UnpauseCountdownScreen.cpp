/*
 * Holds an input lock from Show until the countdown animation reports its end or the screen is
 * disposed, whichever comes first. IsUnPausing lasts longer than the lock: OnAnimationDone leaves
 * it set and OnDisposing clears it. Both ends go through LockInput, which records in m_inputLocked
 * whether this screen holds the lock.
 */
#include "ui/menus/title/UnpauseCountdownScreen.h"

#include "engine/runtime/Debug.h"
#include "input/UIContentDataHolder.h"
#include "shell/startup/IInputManager.h"
#include "ui/screens/framework/GlobalDarkenator.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace Vitrel::UI {

void UnpauseCountdownScreen::Awake() {
    // The string is the event name the authored animation has to raise.
    RegisterAnimationEvent("OnAnimationDone", [this] { OnAnimationDone(); });
}

void UnpauseCountdownScreen::Show() {
    AGenericScreen::Show();
    Input::UIContentDataHolder::GetInstance().IsUnPausing = true;
    if (GlobalDarkenator::Exists()) GlobalDarkenator::Instance()->Show(false);
    LockInput(true);
}

void UnpauseCountdownScreen::OnAnimationDone() {
    // Unlocked first: the set's actions may hand input back to the players.
    LockInput(false);
    if (!m_contentData) return;
    const Data::Content::GenericContentData::ActionSet* set = m_contentData->GetActionSet(AnimEndSet);
    if (!set) {
        Engine::Debug::LogWarning("UnpauseCountdownScreen " + gameObject()->name() + ": the content has no \"" +
                                  AnimEndSet + "\" action set");
        return;
    }
    set->Do();
}

void UnpauseCountdownScreen::OnDisposing() {
    AGenericScreen::OnDisposing();
    // Closed before its animation ended: the players would otherwise stay
    // locked out for the rest of the run.
    LockInput(false);
    Input::UIContentDataHolder::GetInstance().IsUnPausing = false;
}

// An unlock after OnAnimationDone has already unlocked stops at the first test. m_inputLocked
// changes only once a manager was found, so a lock that was never taken is not released either.
void UnpauseCountdownScreen::LockInput(bool locked) {
    if (m_inputLocked == locked) return;
    const auto& context = m_contentData ? m_contentData->UIContext() : nullptr;
    ::Vitrel::IInputManager* input = context ? context->InputManager() : nullptr;
    if (!input) {
        if (locked) Engine::Debug::LogWarning("UnpauseCountdownScreen: no input manager to lock");
        return;
    }
    m_inputLocked = locked;
    input->SetSystemInputLock(locked);
}

}  // namespace Vitrel::UI
