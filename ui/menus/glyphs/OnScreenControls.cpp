/*
 * Joins player 0 with the on-screen device at start and adds further devices to that player as
 * they are used; a second component releases controls when its object is disabled. Start, the
 * unpaired-device callback and OnDestroy share m_player and m_listening. Without a player the
 * callback does nothing.
 */
#include "ui/menus/glyphs/OnScreenControls.h"

#include <algorithm>

#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInputManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"

namespace Vitrel::UI {

void DummyOnScreenControl::Start() {
    Engine::InputSystem* system = Engine::InputSystem::current();
    if (system) {
        system->onUnpairedDeviceUsed.Add(Handler());
        // This is a count, so Start adds one and OnDestroy takes one away, which leaves the
        // requests of other listeners in place.
        system->SetListenForUnpairedDeviceActivity(system->listenForUnpairedDeviceActivity() + 1);
        m_listening = true;
    }
    Engine::PlayerInputManager* joining = Engine::PlayerInputManager::instance();
    if (!joining) return;
    joining->SetJoinBehavior(Engine::PlayerJoinBehavior::JoinPlayersManually);
    m_player = Engine::Ref<Engine::PlayerInput>(joining->JoinPlayer(0, -1, {}, device()));
    Engine::Object::DontDestroyOnLoad(gameObject());
    if (Engine::PlayerInput* player = m_player.get()) Engine::Object::DontDestroyOnLoad(player->gameObject());
}

void DummyOnScreenControl::OnDestroy() {
    // If Start found no input system, there is nothing to undo and the count must not drop.
    if (!m_listening) return;
    m_listening = false;
    if (Engine::InputSystem* system = Engine::InputSystem::current()) {
        system->onUnpairedDeviceUsed.Remove(Handler());
        system->SetListenForUnpairedDeviceActivity(system->listenForUnpairedDeviceActivity() - 1);
    }
}

void DummyOnScreenControl::OnUnpairedDeviceUsed(Engine::InputControl* control) {
    Engine::PlayerInput* player = m_player.get();
    if (!player || !control) return;
    std::vector<std::shared_ptr<Engine::InputDevice>> devices = player->devices();
    std::shared_ptr<Engine::InputDevice> used = control->device().shared_from_this();
    // The player's present devices stay in the list, and one that is already there is not added
    // twice.
    if (std::find(devices.begin(), devices.end(), used) == devices.end()) devices.push_back(std::move(used));
    player->SwitchCurrentControlScheme(devices);
}

void OnScreenControlResetter::OnDisable() {
    // No pointer event: the release comes from the object going away.
    Engine::PointerEventData release(nullptr);
    // Nothing here checks what is held, so each pointer-up handler found gets the release.
    for (Engine::IPointerUpHandler* handler : GetComponents<Engine::IPointerUpHandler>()) handler->OnPointerUp(release);
}

}  // namespace Vitrel::UI
