/*
 * Turns one time stamp per device kind into the player's current kind and writes the results to
 * the input manager's static maps under the player index.
 */
#include "input/ActiveInputTracker.h"

#include "engine/runtime/Time.h"
#include "input/InputManager.h"

namespace Vitrel::Input {

bool ActiveInputTracker::IsStale() const { return m_checkedFrame != Engine::Time::frameCount(); }

void ActiveInputTracker::Note(IInputVariant& latest, double time) {
    (latest.IsPhysicalController() ? m_controllerTimeStamp : m_pointerTimeStamp) = time;
    InputManager::ActiveInputVariants[m_playerIndex] = &latest;
    InputManager::LastActiveDeviceLayout[m_playerIndex] = latest.PhysicalDeviceLayoutName();
}

void ActiveInputTracker::Forget() {
    InputManager::ActiveInputVariants.erase(m_playerIndex);
    InputManager::LastActiveDeviceLayout.erase(m_playerIndex);
}

bool ActiveInputTracker::Refresh() {
    // Set before the early return, so an unchanged kind also counts as decided for this frame.
    m_checkedFrame = Engine::Time::frameCount();
    // A tie goes to Pointer, and so does the start, where the stamps are -2 and -1.
    const ActiveInputType type =
        m_controllerTimeStamp > m_pointerTimeStamp ? ActiveInputType::Controller : ActiveInputType::Pointer;
    if (type == m_type) return false;
    m_type = type;
    InputManager::LastActiveInputType[m_playerIndex] = type;
    return true;
}

}  // namespace Vitrel::Input
