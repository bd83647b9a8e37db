/*
 * Handles a focus report in a fixed order: it stores the state, tells subscribers, then decides
 * whether to pause.
 */
#include "input/AppFocusListener.h"

#include "input/UIContentDataHolder.h"

namespace Vitrel::Input {

void AppFocusListener::OnApplicationFocus(bool hasFocus) {
    m_hasFocus = hasFocus;
    OnFocusEvent.Invoke(hasFocus);

    const std::shared_ptr<Services> services = m_services.lock();
    if (!services) return;
    UIContentDataHolder& holder = UIContentDataHolder::GetInstance();
    IInputManager* input = services->InputManager.get();
    // Needs game mode and no pause yet, so losing focus in a menu or while already paused does not
    // count.
    const bool lostDuringPlay = input && input->GetMode() == InputMode::Game && !hasFocus && !holder.IsPaused;
    // The countdown pauses again whichever way focus changed.
    if (!holder.IsUnPausing && !lostDuringPlay) return;
    if (const std::shared_ptr<IUIContentData> content = holder.UiContentData()) content->Pause();
}

}  // namespace Vitrel::Input
