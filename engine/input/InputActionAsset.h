#pragma once
// The input-action asset: action maps, control schemes, and for a player's
// copy the devices and binding mask that copy listens to. Each player gets
// a copy (Clone) so enabling a map for one player leaves the others alone.
// The authored asset is a data asset loaded by path (InputContentTypes.h).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"
#include "engine/input/InputUser.h"

namespace Engine {

class InputDevice;

class InputActionAsset : public DataAsset {
public:
    InputActionAsset() = default;
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::vector<std::shared_ptr<InputActionMap>>& actionMaps() const { return m_maps; }
    InputActionMap& AddActionMap(std::string name);
    // Disables and drops every map (content reading replaces them whole).
    void RemoveAllActionMaps();
    // The map of that name, or null.
    InputActionMap* FindActionMap(std::string_view name) const;
    // An action by its name in any map (the first in map order), or by
    // "Map/Action"; null when there is none.
    InputAction* FindAction(std::string_view nameOrMapAndName) const;

    const std::vector<InputControlScheme>& controlSchemes() const { return m_schemes; }
    void AddControlScheme(InputControlScheme scheme) { m_schemes.push_back(std::move(scheme)); }
    void SetControlSchemes(std::vector<InputControlScheme> schemes) { m_schemes = std::move(schemes); }
    const InputControlScheme* FindControlScheme(std::string_view name) const;

    void Enable();
    void Disable();

    // Devices this asset's actions read; unset means every device.
    const std::optional<std::vector<std::shared_ptr<InputDevice>>>& devices() const { return m_devices; }
    void SetDevices(std::optional<std::vector<std::shared_ptr<InputDevice>>> devices) {
        m_devices = std::move(devices);
    }
    // Reads the devices paired to this user instead (a player's copy); the
    // list follows the user's pairing as it changes.
    void SetUser(std::weak_ptr<InputUser> user) {
        m_hasUser = !user.expired();
        m_user = std::move(user);
    }
    bool hasUser() const { return m_hasUser; }
    const std::weak_ptr<InputUser>& user() const { return m_user; }
    // Bindings outside the mask are ignored (the player's control scheme).
    const InputBindingMask& bindingMask() const { return m_bindingMask; }
    void SetBindingMask(InputBindingMask mask) { m_bindingMask = std::move(mask); }

    // A copy with the same maps, actions, bindings and schemes, all
    // disabled, listening to every device.
    std::shared_ptr<InputActionAsset> Clone() const;

private:
    std::vector<std::shared_ptr<InputActionMap>> m_maps;
    std::vector<InputControlScheme> m_schemes;
    std::optional<std::vector<std::shared_ptr<InputDevice>>> m_devices;
    std::weak_ptr<InputUser> m_user;
    bool m_hasUser = false;
    InputBindingMask m_bindingMask;
};

}  // namespace Engine
