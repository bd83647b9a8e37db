#pragma once
// One player's input variant: wraps the engine player (the devices paired
// to the player and the player's copy of the action asset) and turns it
// into plain values, tells which device the player used last, and drives
// that player's rumble.
#include <memory>
#include <string>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDevice.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/Ref.h"
#include "input/GenericRumblerHelper.h"
#include "shell/startup/INativeInputController.h"

namespace Vitrel::Input {

class GenericPlayerInput final : public IInputVariant {
public:
    Vitrel::InputType InputType() const override { return Vitrel::InputType::InputGeneric; }
    bool IsKeyboard() const override;
    bool IsPhysicalController() const override;
    // Button events are held back until a refresh finds the last device
    // unchanged; from then on they pass.
    bool AllowInputEvents() const override { return m_allowInputEvents; }
    std::string PhysicalDeviceLayoutName() const override;
    double LastActiveTime() const override;
    bool IsValid() const override { return true; }
    Engine::Vector2 InputMouseDeltaValue() const override { return Vector(m_mouseMove); }
    Engine::Vector2 InputAxisValue() const override { return Vector(m_move); }
    Engine::Vector2 InputUIAxisValue() const override { return Vector(m_uiMove); }
    float Gust() const override { return Float(m_gust); }
    float Vortex() const override { return Float(m_vortex); }
    bool Score() const override { return Triggered(m_score); }
    // On past half-way, so a half-pulled trigger does not raise the shield.
    bool Shield() const override { return Float(m_shield) > 0.5f; }
    bool Pause() const override { return Triggered(m_pause); }
    bool LaunchBall() const override { return Triggered(m_launchBall); }
    bool ShardStorm() const override { return Triggered(m_shardStorm); }
    bool Restart() const override { return Triggered(m_restart); }
    bool Submit() const override { return Triggered(m_submit); }
    bool Cancel() const override { return Triggered(m_cancel); }
    bool PageDown() const override { return Triggered(m_pageDown); }
    bool PageUp() const override { return Triggered(m_pageUp); }
    bool TabLeft() const override { return Triggered(m_tabLeft); }
    bool TabRight() const override { return Triggered(m_tabRight); }
    bool Detail() const override { return Triggered(m_detail); }
    bool UIPause() const override { return Triggered(m_uiPause); }
    bool Debug() const { return Triggered(m_debug); }
    bool UIDebug() const { return Triggered(m_uiDebug); }

    const std::shared_ptr<Engine::InputDevice>& ActiveDevice() const { return m_lastActiveDevice; }
    bool VibrationEnabled() const { return m_vibrationEnable; }

    // Attaches the player (null detaches). Throws Base::InvalidOperationException
    // when the player's asset lacks a map or action the game reads.
    void SetPlayerInput(Engine::PlayerInput* playerInput);
    void RefreshActionMap();
    // Game enables "Gameplay", UI enables "UI", Disabled neither.
    void SetInputMode(InputMode mode);
    void RefreshInput() {}

    // Rumble; each does nothing while this player's vibration is off.
    void SetEnableVibration(bool enable);
    // Writes the mix to the last device when it is a gamepad.
    void UpdateRumble();
    void PauseVibration();
    void UnPauseVibration();
    void AddRumble(RumblePattern pattern, const RumblePatternValues& values);
    void StopRumble(RumblePattern pattern);
    const GenericRumblerHelper& RumblerHelper() const { return m_rumblerHelper; }

private:
    // Once per frame: the paired device with the newest input becomes the
    // last device; leaving a gamepad stops its motors.
    void RefreshLastActiveDevice() const;
    bool HasPlayer() const { return static_cast<bool>(m_playerInput); }
    Engine::Vector2 Vector(Engine::InputAction* action) const;
    float Float(Engine::InputAction* action) const;
    bool Triggered(Engine::InputAction* action) const;
    void ClearActions();

    mutable bool m_allowInputEvents = false;
    InputMode m_mode = InputMode::Disabled;
    Engine::Ref<Engine::PlayerInput> m_playerInput;
    Engine::InputActionMap* m_gameplayMap = nullptr;
    Engine::InputAction* m_score = nullptr;
    Engine::InputAction* m_pause = nullptr;
    Engine::InputAction* m_mouseMove = nullptr;
    Engine::InputAction* m_move = nullptr;
    Engine::InputAction* m_gust = nullptr;
    Engine::InputAction* m_vortex = nullptr;
    Engine::InputAction* m_shield = nullptr;
    Engine::InputAction* m_launchBall = nullptr;
    Engine::InputAction* m_shardStorm = nullptr;
    Engine::InputAction* m_restart = nullptr;
    Engine::InputAction* m_debug = nullptr;
    Engine::InputActionMap* m_uiMap = nullptr;
    Engine::InputAction* m_uiMove = nullptr;
    Engine::InputAction* m_submit = nullptr;
    Engine::InputAction* m_cancel = nullptr;
    Engine::InputAction* m_pageDown = nullptr;
    Engine::InputAction* m_pageUp = nullptr;
    Engine::InputAction* m_tabLeft = nullptr;
    Engine::InputAction* m_tabRight = nullptr;
    Engine::InputAction* m_detail = nullptr;
    Engine::InputAction* m_uiPause = nullptr;
    Engine::InputAction* m_uiDebug = nullptr;
    bool m_vibrationEnable = false;
    GenericRumblerHelper m_rumblerHelper;
    mutable int m_lastActiveDeviceUpdateFrame = -1;
    mutable double m_lastActiveDeviceUpdateTime = -1.0;
    mutable std::shared_ptr<Engine::InputDevice> m_lastActiveDevice;
    std::string m_defaultScheme;
};

}  // namespace Vitrel::Input
