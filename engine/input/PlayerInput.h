#pragma once
// A player: a component holding the player's own copy of an input-action
// asset, the player's index, control scheme and input user (the devices
// paired to the player). Enabling it pairs its devices and enables its
// actions; disabling it unpairs them and removes the user.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputUser.h"
#include "engine/runtime/Component.h"

namespace Engine {

class GameObject;
class InputDevice;
class Template;

class PlayerInput : public Cloneable<PlayerInput> {
public:
    PlayerInput() = default;
    PlayerInput(const PlayerInput& other);  // authored fields only
    ~PlayerInput() override;

    // The asset this player reads; the player takes its own copy when it wakes.
    const std::shared_ptr<InputActionAsset>& actions() const { return m_actions; }
    void SetActions(std::shared_ptr<InputActionAsset> asset);
    const std::string& defaultControlScheme() const { return m_defaultControlScheme; }
    void SetDefaultControlScheme(std::string scheme) { m_defaultControlScheme = std::move(scheme); }
    // The map enabled with the player; empty enables every map.
    const std::string& defaultActionMap() const { return m_defaultActionMap; }
    void SetDefaultActionMap(std::string map) { m_defaultActionMap = std::move(map); }

    int playerIndex() const { return m_playerIndex; }
    int splitScreenIndex() const { return m_splitScreenIndex; }
    const std::string& currentControlScheme() const { return m_currentControlScheme; }
    const std::shared_ptr<InputUser>& user() const { return m_user; }
    // Devices paired to the player, in pairing order.
    const std::vector<std::shared_ptr<InputDevice>>& devices() const;

    // Re-pairs the player with exactly these devices and picks the first
    // control scheme that uses all of them (none when no scheme does, so
    // every binding of those devices works).
    void SwitchCurrentControlScheme(const std::vector<std::shared_ptr<InputDevice>>& devices);
    // Re-pairs with these devices under a named scheme (empty for none).
    // An unknown scheme is refused with an error and changes nothing.
    bool SwitchCurrentControlScheme(const std::string& scheme,
                                    const std::vector<std::shared_ptr<InputDevice>>& devices);

    // Instantiates a template holding a PlayerInput and sets the player up
    // before its enable hook runs. A negative index takes the lowest free
    // one; with no devices given the player takes every unpaired device.
    static PlayerInput* Instantiate(const GameObject& original, int playerIndex = -1,
                                    std::string controlScheme = {}, int splitScreenIndex = -1,
                                    std::vector<std::shared_ptr<InputDevice>> pairWithDevices = {});
    // The same from a content template, whose copy has its local references
    // re-pointed into it before the player wakes.
    static PlayerInput* Instantiate(const Template& playerTemplate, int playerIndex = -1,
                                    std::string controlScheme = {}, int splitScreenIndex = -1,
                                    std::vector<std::shared_ptr<InputDevice>> pairWithDevices = {});
    static const std::vector<PlayerInput*>& all();
    static PlayerInput* GetPlayerByIndex(int playerIndex);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Init {
        int playerIndex = -1;
        std::string controlScheme;
        int splitScreenIndex = -1;
        std::vector<std::shared_ptr<InputDevice>> devices;
    };
    void ApplyScheme(const std::string& scheme);
    void Pair(const std::vector<std::shared_ptr<InputDevice>>& devices);
    static int FreeIndex();
    static PlayerInput* Spawn(const GameObject& original, const std::function<GameObject*()>& clone,
                              int playerIndex, std::string controlScheme, int splitScreenIndex,
                              std::vector<std::shared_ptr<InputDevice>> pairWithDevices);

    std::shared_ptr<InputActionAsset> m_actions;
    std::string m_defaultControlScheme;
    std::string m_defaultActionMap;

    int m_playerIndex = -1;
    int m_splitScreenIndex = -1;
    std::string m_currentControlScheme;
    std::shared_ptr<InputUser> m_user;
    std::optional<Init> m_init;
    bool m_ownCopy = false;
};

}  // namespace Engine
