#pragma once
// The player-joining manager: makes players from a player template, either
// when asked (JoinPlayer) or when a button is pressed on a device that no
// player holds yet.
#include <memory>
#include <string>

#include "base/Disposable.h"
#include "engine/runtime/Component.h"

namespace Engine {

class GameObject;
class InputDevice;
class PlayerInput;
class Template;

enum class PlayerJoinBehavior { JoinPlayersWhenButtonIsPressed = 0, JoinPlayersManually = 2 };

class PlayerInputManager : public Cloneable<PlayerInputManager> {
public:
    PlayerInputManager() = default;
    PlayerInputManager(const PlayerInputManager& other);

    static PlayerInputManager* instance() { return s_instance; }

    // The player template: not owned, it must outlive the manager.
    const GameObject* playerPrefab() const { return m_playerPrefab; }
    void SetPlayerPrefab(const GameObject* prefab);
    // A player template from content, held by the manager; it replaces the
    // prefab above (whose root it then is).
    const std::shared_ptr<Template>& playerTemplate() const { return m_playerTemplate; }
    void SetPlayerTemplate(std::shared_ptr<Template> playerTemplate);
    PlayerJoinBehavior joinBehavior() const { return m_joinBehavior; }
    void SetJoinBehavior(PlayerJoinBehavior behavior);
    int maxPlayerCount() const { return m_maxPlayerCount; }  // negative: no limit
    void SetMaxPlayerCount(int count) { m_maxPlayerCount = count; }
    bool joiningEnabled() const { return m_joiningEnabled; }
    void SetJoiningEnabled(bool enabled) { m_joiningEnabled = enabled; }
    void EnableJoining() { m_joiningEnabled = true; }
    void DisableJoining() { m_joiningEnabled = false; }
    int playerCount() const;

    // Makes a player from the template; null (with an error) without a
    // template, or when joining is off or the player limit is reached.
    PlayerInput* JoinPlayer(int playerIndex = -1, int splitScreenIndex = -1, std::string controlScheme = {},
                            std::shared_ptr<InputDevice> pairWithDevice = nullptr);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();

    const GameObject* m_playerPrefab = nullptr;
    std::shared_ptr<Template> m_playerTemplate;
    PlayerJoinBehavior m_joinBehavior = PlayerJoinBehavior::JoinPlayersWhenButtonIsPressed;
    int m_maxPlayerCount = -1;
    bool m_joiningEnabled = true;
    Base::Disposable m_buttonWatch;
    static PlayerInputManager* s_instance;
};

}  // namespace Engine
