#pragma once
// The on-screen controls' helpers. DummyOnScreenControl joins player one on
// the virtual pad the touch controls write to, then lets player one take
// over any device the moment it is used. OnScreenControlResetter lets go of
// every held on-screen stick or button of its object when the object is
// switched off.
#include <string>

#include "base/Delegate.h"
#include "engine/input/OnScreenControl.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Engine {
class InputControl;
}

namespace Vitrel::UI {

class DummyOnScreenControl : public Engine::Cloneable<DummyOnScreenControl, Engine::OnScreenControl> {
public:
    static constexpr const char* CONTROL_PATH = "<Gamepad>/start";

    const std::string& controlPath() const override { return m_path; }
    // The path is fixed.
    void SetControlPath(std::string) override {}

    void Start() override;
    void OnDestroy() override;

    Engine::PlayerInput* Player() const { return m_player.get(); }

private:
    void OnUnpairedDeviceUsed(Engine::InputControl* control);
    Base::Delegate<void(Engine::InputControl*)> Handler() { return {this, &DummyOnScreenControl::OnUnpairedDeviceUsed}; }

    std::string m_path = CONTROL_PATH;
    Engine::Ref<Engine::PlayerInput> m_player;
    bool m_listening = false;
};

class OnScreenControlResetter : public Engine::Cloneable<OnScreenControlResetter> {
public:
    void OnDisable() override;
};

}  // namespace Vitrel::UI
