#pragma once
// A named group of actions that is enabled and disabled as one ("Gameplay",
// "UI"). Enabled maps are updated by the input system at the start of every
// frame against the devices their asset allows.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace Engine {

class InputActionAsset;

class InputActionMap : public std::enable_shared_from_this<InputActionMap> {
public:
    InputActionMap(InputActionAsset* asset, std::string name);
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return m_name; }
    InputActionAsset* asset() const { return m_asset; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return m_actions; }

    InputAction& AddAction(std::string name, InputActionType type = InputActionType::Button);
    // The action of that name, or null.
    InputAction* FindAction(std::string_view name) const;

    bool enabled() const { return m_enabled; }
    void Enable();
    void Disable();

    // Every enabled map of every asset, for the input system.
    static std::vector<std::shared_ptr<InputActionMap>> EnabledMaps();
    // Evaluates every action; actions that performed are appended.
    void Update(const std::vector<std::shared_ptr<InputDevice>>& allDevices, int frame,
                std::vector<InputAction*>& performedOut);
    std::shared_ptr<InputActionMap> CloneInto(InputActionAsset* asset) const;

private:
    InputActionAsset* m_asset;
    std::string m_name;
    std::vector<std::unique_ptr<InputAction>> m_actions;
    bool m_enabled = false;
    bool m_needsBaseline = false;
};

}  // namespace Engine
