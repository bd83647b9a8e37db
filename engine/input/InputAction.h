#pragma once
// A named action of a map: its bindings and the state the input system
// computed for it at the start of the frame. A button action is triggered
// in the frame its interaction fires (press, release or both); a value
// action in every frame its value changes to a non-zero value. While its
// map is disabled an action reads zero and never triggers.
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/input/InputBinding.h"
#include "engine/runtime/Vector2.h"

namespace Engine {

class InputActionMap;
class InputControl;
class InputDevice;

enum class InputActionType { Value = 0, Button = 1, PassThrough = 2 };

class InputAction {
public:
    struct CallbackContext {
        InputAction* action = nullptr;
        InputControl* control = nullptr;  // the control that caused it
        template <typename T>
        T ReadValue() const { return action->ReadValue<T>(); }
    };

    InputAction(InputActionMap& map, std::string name, InputActionType type);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return m_name; }
    InputActionType type() const { return m_type; }
    InputActionMap& actionMap() const { return *m_map; }
    bool enabled() const;

    const std::vector<InputBinding>& bindings() const { return m_bindings; }
    // Adds a binding to a control path; returns its index.
    int AddBinding(std::string path, std::string groups = {},
                   InputInteraction interaction = InputInteraction::Default);
    // Adds a composite ("2DVector") followed by its parts {name, path}.
    int AddCompositeBinding(std::string composite,
                            const std::vector<std::pair<std::string, std::string>>& parts,
                            std::string groups = {},
                            InputInteraction interaction = InputInteraction::Default);
    void AddBinding(InputBinding binding);
    // A readable name for a binding; composites list their parts ("W/S/A/D").
    std::string GetBindingDisplayString(int bindingIndex) const;

    template <typename T>
    T ReadValue() const;
    bool IsPressed() const { return enabled() && m_pressed; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    bool triggered() const { return WasPerformedThisFrame(); }
    InputControl* activeControl() const;

    Base::Event<CallbackContext> performed;

    // Used by the map and the input system.
    struct Evaluation {
        Vector2 value;
        float magnitude = 0.0f;       // includes taps that ended in the frame
        InputControl* control = nullptr;
        int binding = -1;
    };
    Evaluation Evaluate(const std::vector<std::shared_ptr<InputDevice>>& devices) const;
    // Applies this frame's evaluation; returns true when the action performed.
    bool Apply(const Evaluation& e, int frame, bool baseline);
    void ResetState();
    void WarnUnknownPaths();
    std::unique_ptr<InputAction> CloneInto(InputActionMap& map) const;

private:
    InputActionMap* m_map;
    std::string m_name;
    InputActionType m_type;
    std::vector<InputBinding> m_bindings;
    std::vector<bool> m_warned;

    Vector2 m_value;
    bool m_pressed = false;
    int m_pressBinding = -1;
    std::weak_ptr<InputDevice> m_controlDevice;
    InputControl* m_control = nullptr;  // valid while m_controlDevice lives
    bool m_vectorControl = false;
    int m_pressedFrame = -1;
    int m_releasedFrame = -1;
    int m_performedFrame = -1;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
Vector2 InputAction::ReadValue<Vector2>() const;
template <>
bool InputAction::ReadValue<bool>() const;

}  // namespace Engine
