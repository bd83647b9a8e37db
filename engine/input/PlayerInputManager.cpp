/*
 * Turns button presses on unpaired devices, or direct calls, into new players made from a
 * template. Enabling the manager makes it the shared instance and starts a button watch if the
 * join behaviour asks for one. A press that passes the pairing check ends in JoinPlayer, so both
 * paths meet the same tests for template, player limit and joining switch. Disabling ends the
 * watch, whose callback points back at this manager.
 */
#include "engine/input/PlayerInputManager.h"

#include "engine/content/Template.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Engine {

PlayerInputManager* PlayerInputManager::s_instance = nullptr;

// Copies the settings only. The button watch stays behind because its callback captures the source
// manager; the copy gets its own in OnEnable.
PlayerInputManager::PlayerInputManager(const PlayerInputManager& other)
    : Cloneable<PlayerInputManager>(other),
      m_playerPrefab(other.m_playerPrefab),
      m_playerTemplate(other.m_playerTemplate),
      m_joinBehavior(other.m_joinBehavior),
      m_maxPlayerCount(other.m_maxPlayerCount),
      m_joiningEnabled(other.m_joiningEnabled) {}

void PlayerInputManager::SetPlayerPrefab(const GameObject* prefab) {
    m_playerTemplate.reset();
    m_playerPrefab = prefab;
}

void PlayerInputManager::SetPlayerTemplate(std::shared_ptr<Template> playerTemplate) {
    m_playerTemplate = std::move(playerTemplate);
    m_playerPrefab = m_playerTemplate ? m_playerTemplate->root() : nullptr;
}

int PlayerInputManager::playerCount() const { return static_cast<int>(PlayerInput::all().size()); }

void PlayerInputManager::SetJoinBehavior(PlayerJoinBehavior behavior) {
    m_joinBehavior = behavior;
    if (isLive()) Listen();
}

PlayerInput* PlayerInputManager::JoinPlayer(int playerIndex, int splitScreenIndex, std::string controlScheme,
                                            std::shared_ptr<InputDevice> pairWithDevice) {
    if (!m_playerPrefab) {
        Debug::LogError("PlayerInputManager: no player template to join a player with");
        return nullptr;
    }
    // The count covers everything in PlayerInput::all(), however it was made. With a limit of 4
    // and 4 players, 4 >= 4 refuses the fifth; a limit of 0 refuses everyone.
    if (!m_joiningEnabled || (m_maxPlayerCount >= 0 && playerCount() >= m_maxPlayerCount)) return nullptr;
    std::vector<std::shared_ptr<InputDevice>> devices;
    if (pairWithDevice) devices.push_back(std::move(pairWithDevice));
    if (m_playerTemplate)
        return PlayerInput::Instantiate(*m_playerTemplate, playerIndex, std::move(controlScheme), splitScreenIndex,
                                        std::move(devices));
    return PlayerInput::Instantiate(*m_playerPrefab, playerIndex, std::move(controlScheme), splitScreenIndex,
                                    std::move(devices));
}

void PlayerInputManager::Listen() {
    // Dropping the old watch first keeps repeated calls at one watch, and ends it when the
    // behaviour has changed to manual.
    m_buttonWatch.Dispose();
    InputSystem* system = InputSystem::current();
    if (!system || m_joinBehavior != PlayerJoinBehavior::JoinPlayersWhenButtonIsPressed) return;
    m_buttonWatch = system->OnAnyButtonPress([this](const AnyButtonPress& press) {
        InputSystem* s = InputSystem::current();
        if (!press.control || !s || s->IsPairedToAnyUser(press.control->device())) return;
        JoinPlayer(-1, -1, {}, press.control->device().shared_from_this());
    });
}

void PlayerInputManager::OnEnable() {
    if (s_instance && s_instance != this)
        Debug::LogWarning("PlayerInputManager: a second manager replaces the first");
    s_instance = this;
    Listen();
}

void PlayerInputManager::OnDisable() {
    m_buttonWatch.Dispose();
    // A manager that has already been replaced must not clear its successor's entry.
    if (s_instance == this) s_instance = nullptr;
}

}  // namespace Engine
