#pragma once
// The input modules' default input: at the start of every event-system
// update it copies the running input system's mouse (position, buttons,
// scroll), the touch screen's primary touch and the input method's
// composition into the state the modules read. Without an input system it
// copies nothing, so whatever its setters wrote stays.
//
// Keyboard and gamepad navigation come from an input-action asset's map
// (the game's "UI" map): its "Move" action feeds the "Horizontal" and
// "Vertical" axes, "Submit" and "Cancel" the buttons of those names, which
// are the input module's defaults. The input reads its own copy of the
// asset, with the map enabled while the component is.
#include <memory>
#include <string>

#include "engine/ui/BaseInput.h"

namespace Engine {

class InputActionAsset;
class InputActionMap;
class InputSystem;

class InputSystemInput : public BaseInput {
public:
    InputSystemInput() = default;
    ~InputSystemInput() override;
    std::unique_ptr<Component> CloneComponent() const override {
        return std::unique_ptr<Component>(new InputSystemInput(*this));
    }

    const std::shared_ptr<InputActionAsset>& actions() const { return m_Actions; }
    void SetActions(std::shared_ptr<InputActionAsset> actions);
    const std::string& actionMap() const { return m_ActionMap; }
    void SetActionMap(std::string name);

    void BeginUpdate() override;
    void OnEnable() override { EnableNavigation(); }
    void OnDisable() override { DisableNavigation(); }

protected:
    // The authored settings only; the copy makes its own action copy.
    InputSystemInput(const InputSystemInput& other)
        : BaseInput(other), m_Actions(other.m_Actions), m_ActionMap(other.m_ActionMap) {}

private:
    void ReadMouse(const InputSystem& system);
    void ReadTouch(const InputSystem& system);
    void ReadNavigation();
    void EnableNavigation();
    void DisableNavigation();

    std::shared_ptr<InputActionAsset> m_Actions;
    std::string m_ActionMap = "UI";
    std::shared_ptr<InputActionAsset> m_Copy;
    InputActionMap* m_Map = nullptr;
};

}  // namespace Engine
