#pragma once
// Objects shown only for some kinds of input (player one's last used kind):
// pad prompts for pads, pointer buttons for mouse and touch, keyboard hints
// at a computer. Each component follows the input manager's kind-change
// event from creation and applies the current kind at once.
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "shell/startup/INativeInputController.h"

namespace Engine {
class GameObject;
}

namespace Vitrel::UI {

// Follows player one's input kind; derived classes show and hide.
class AInputKindFollower : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnActiveInputTypeChanged(ActiveInputType inputType) = 0;

    // Player one's last used kind; None before any input.
    static ActiveInputType PlayerOneInputType();

protected:
    AInputKindFollower() = default;
    AInputKindFollower(const AInputKindFollower& other) : Engine::Behaviour(other) {}
};

class ControllerSpecificGameObject : public Engine::Cloneable<ControllerSpecificGameObject, AInputKindFollower> {
public:
    // Keyboard use never shows controller objects, but does show pointer
    // objects; otherwise every bit of the target must be in use.
    static bool IsShown(ActiveInputType target, ActiveInputType kind);
    void OnActiveInputTypeChanged(ActiveInputType inputType) override;

    ActiveInputType m_targetInputType = ActiveInputType::Pointer;
};

class ControllerToggledGameObjects : public Engine::Cloneable<ControllerToggledGameObjects, AInputKindFollower> {
public:
    enum class Shown { Pointer, Controller, Computer };
    static Shown Choose(ActiveInputType kind, bool hasComputerObjects, bool pcPrefersPointer);
    void OnActiveInputTypeChanged(ActiveInputType inputType) override;

    std::vector<Engine::Ref<Engine::GameObject>> m_controllerObjects;
    std::vector<Engine::Ref<Engine::GameObject>> m_pointerObjects;
    std::vector<Engine::Ref<Engine::GameObject>> m_computerObjects;
    bool m_pcPrefersPointer = true;
};

class ControlScreenToggledGameObjects : public Engine::Cloneable<ControlScreenToggledGameObjects, AInputKindFollower> {
public:
    void OnActiveInputTypeChanged(ActiveInputType inputType) override;

    std::vector<Engine::Ref<Engine::GameObject>> m_touchControllerObjects;
    std::vector<Engine::Ref<Engine::GameObject>> m_touchPointerObjects;
    std::vector<Engine::Ref<Engine::GameObject>> m_controlGridObjects;
};

}  // namespace Vitrel::UI
