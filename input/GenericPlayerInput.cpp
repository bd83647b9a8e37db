/*
 * Wraps one player's PlayerInput as a device variant: it looks up the actions, switches the action
 * maps and drives the rumble. SetPlayerInput must supply a player first; until then action reads
 * give zero or false. The last active device is found lazily by const getters, at most once a
 * frame, and that device decides what kind of input is in use and receives the rumble.
 * SetInputMode can come before or after the player, as the mode is kept and applied again whenever
 * the maps are looked up.
 */
#include "input/GenericPlayerInput.h"

#include "base/Exceptions.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionAsset.h"
#include "engine/runtime/Time.h"

namespace Vitrel::Input {
namespace {

Engine::InputActionMap* RequireMap(const Engine::InputActionAsset& asset, const char* name) {
    Engine::InputActionMap* map = asset.FindActionMap(name);
    if (!map) throw Base::InvalidOperationException(std::string("Cannot find action map '") + name + "'");
    return map;
}

// The message names the map too, because Move, Pause and Debug are looked up in both maps.
Engine::InputAction* RequireAction(const Engine::InputActionMap& map, const char* name) {
    Engine::InputAction* action = map.FindAction(name);
    if (!action)
        throw Base::InvalidOperationException(std::string("Cannot find action '") + name + "' in map '" + map.name() +
                                              "'");
    return action;
}

}  // namespace

void GenericPlayerInput::SetPlayerInput(Engine::PlayerInput* playerInput) {
    m_playerInput = playerInput;
    // A device of the previous player must not answer for the new one.
    m_lastActiveDevice = nullptr;
    m_defaultScheme = playerInput ? playerInput->currentControlScheme() : std::string();
    RefreshActionMap();
}

void GenericPlayerInput::ClearActions() {
    m_gameplayMap = m_uiMap = nullptr;
    m_score = m_pause = m_mouseMove = m_move = m_gust = m_vortex = m_shield = m_launchBall = m_shardStorm = m_restart =
        m_debug = nullptr;
    m_uiMove = m_submit = m_cancel = m_pageDown = m_pageUp = m_tabLeft = m_tabRight = m_detail = m_uiPause =
        m_uiDebug = nullptr;
}

void GenericPlayerInput::RefreshActionMap() {
    // Clearing comes before the guard and the lookups: with no player or a failed lookup every
    // reference is null, and Vector, Float and Triggered then read as untouched.
    ClearActions();
    if (!HasPlayer() || !m_playerInput->actions()) return;
    const Engine::InputActionAsset& asset = *m_playerInput->actions();
    // Looked up into locals first, so a failed lookup leaves no half-set refs.
    Engine::InputActionMap* game = RequireMap(asset, "Gameplay");
    Engine::InputAction* score = RequireAction(*game, "Score");
    Engine::InputAction* pause = RequireAction(*game, "Pause");
    Engine::InputAction* mouseMove = RequireAction(*game, "MouseMove");
    Engine::InputAction* move = RequireAction(*game, "Move");
    Engine::InputAction* gust = RequireAction(*game, "Gust");
    Engine::InputAction* vortex = RequireAction(*game, "Vortex");
    Engine::InputAction* shield = RequireAction(*game, "Shield");
    Engine::InputAction* launchBall = RequireAction(*game, "LaunchBall");
    Engine::InputAction* shardStorm = RequireAction(*game, "ShardStorm");
    Engine::InputAction* restart = RequireAction(*game, "Restart");
    Engine::InputAction* debug = RequireAction(*game, "Debug");
    Engine::InputActionMap* ui = RequireMap(asset, "UI");
    Engine::InputAction* uiMove = RequireAction(*ui, "Move");
    Engine::InputAction* submit = RequireAction(*ui, "Submit");
    Engine::InputAction* cancel = RequireAction(*ui, "Cancel");
    Engine::InputAction* pageDown = RequireAction(*ui, "PageDown");
    Engine::InputAction* pageUp = RequireAction(*ui, "PageUp");
    Engine::InputAction* tabLeft = RequireAction(*ui, "TabLeft");
    Engine::InputAction* tabRight = RequireAction(*ui, "TabRight");
    Engine::InputAction* detail = RequireAction(*ui, "Detail");
    Engine::InputAction* uiPause = RequireAction(*ui, "Pause");
    Engine::InputAction* uiDebug = RequireAction(*ui, "Debug");

    m_gameplayMap = game;
    m_score = score;
    m_pause = pause;
    m_mouseMove = mouseMove;
    m_move = move;
    m_gust = gust;
    m_vortex = vortex;
    m_shield = shield;
    m_launchBall = launchBall;
    m_shardStorm = shardStorm;
    m_restart = restart;
    m_debug = debug;
    m_uiMap = ui;
    m_uiMove = uiMove;
    m_submit = submit;
    m_cancel = cancel;
    m_pageDown = pageDown;
    m_pageUp = pageUp;
    m_tabLeft = tabLeft;
    m_tabRight = tabRight;
    m_detail = detail;
    m_uiPause = uiPause;
    m_uiDebug = uiDebug;
    SetInputMode(m_mode);
}

void GenericPlayerInput::SetInputMode(InputMode mode) {
    m_mode = mode;
    if (!HasPlayer()) return;
    // Each map is on only in its own mode, so a mode that is neither Game nor UI turns both off.
    if (m_gameplayMap) mode == InputMode::Game ? m_gameplayMap->Enable() : m_gameplayMap->Disable();
    if (m_uiMap) mode == InputMode::UI ? m_uiMap->Enable() : m_uiMap->Disable();
}

void GenericPlayerInput::RefreshLastActiveDevice() const {
    if (!HasPlayer()) return;
    const int frame = Engine::Time::frameCount();
    // Several getters call this in one frame. A second scan would find the device unchanged and
    // set m_allowInputEvents in the very frame of a switch.
    if (frame == m_lastActiveDeviceUpdateFrame) return;
    m_lastActiveDeviceUpdateFrame = frame;
    // Holds the old device alive until its motors are stopped below.
    const std::shared_ptr<Engine::InputDevice> oldDevice = m_lastActiveDevice;
    for (const auto& device : m_playerInput->devices()) {
        // Must be strictly newer than the time already recorded: with 10.0 recorded, a device at
        // 10.0 does not take over and one at 10.5 does.
        if (device && device->lastUpdateTime() > m_lastActiveDeviceUpdateTime) {
            m_lastActiveDevice = device;
            m_lastActiveDeviceUpdateTime = device->lastUpdateTime();
        }
    }
    // A scan that finds the same device turns events on; a switch leaves the flag as it was.
    if (m_lastActiveDevice == oldDevice) {
        m_allowInputEvents = true;
    } else if (auto* pad = dynamic_cast<Engine::Gamepad*>(oldDevice.get())) {
        // Rumble never stays on a device the player has left.
        pad->SetMotorSpeeds(0.0f, 0.0f);
    }
}

bool GenericPlayerInput::IsKeyboard() const { return m_lastActiveDevice && m_lastActiveDevice->IsKeyboard(); }

bool GenericPlayerInput::IsPhysicalController() const {
    RefreshLastActiveDevice();
    if (!m_lastActiveDevice) return false;
    // The on-screen controls' virtual pad has no description: it is touch.
    if (m_lastActiveDevice->IsGamepad()) return !m_lastActiveDevice->description().empty();
    // A keyboard counts as a physical controller; another device, such as a mouse, gives false and
    // so falls to the pointer side.
    return m_lastActiveDevice->IsKeyboard();
}

std::string GenericPlayerInput::PhysicalDeviceLayoutName() const {
    RefreshLastActiveDevice();
    return m_lastActiveDevice ? m_lastActiveDevice->layout() : std::string();
}

double GenericPlayerInput::LastActiveTime() const {
    RefreshLastActiveDevice();
    return m_lastActiveDevice ? m_lastActiveDevice->lastUpdateTime() : -1.0;
}

Engine::Vector2 GenericPlayerInput::Vector(Engine::InputAction* action) const {
    return action && HasPlayer() ? action->ReadValue<Engine::Vector2>() : Engine::Vector2();
}

float GenericPlayerInput::Float(Engine::InputAction* action) const {
    return action && HasPlayer() ? action->ReadValue<float>() : 0.0f;
}

bool GenericPlayerInput::Triggered(Engine::InputAction* action) const {
    return action && HasPlayer() && action->triggered();
}

void GenericPlayerInput::SetEnableVibration(bool enable) {
    m_vibrationEnable = enable;
    if (!enable) m_rumblerHelper.Clear();
}

void GenericPlayerInput::UpdateRumble() {
    if (!m_vibrationEnable || !HasPlayer()) return;
    // Uses the device found by the last refresh without scanning again. The cast gives null for no
    // device or for one that is not a gamepad, and then no motor is touched.
    auto* pad = dynamic_cast<Engine::Gamepad*>(m_lastActiveDevice.get());
    if (!pad) return;
    const auto [low, high] = m_rumblerHelper.CurrentVibration();
    pad->SetMotorSpeeds(low, high);
}

void GenericPlayerInput::PauseVibration() {
    if (m_vibrationEnable) m_rumblerHelper.PauseVibration();
}

void GenericPlayerInput::UnPauseVibration() {
    if (m_vibrationEnable) m_rumblerHelper.UnPauseVibration();
}

void GenericPlayerInput::AddRumble(RumblePattern pattern, const RumblePatternValues& values) {
    // With vibration off the pattern is dropped, not saved: switching it on later does not start
    // it.
    if (m_vibrationEnable) m_rumblerHelper.AddRumble(pattern, values);
}

void GenericPlayerInput::StopRumble(RumblePattern pattern) {
    if (m_vibrationEnable) m_rumblerHelper.StopRumble(pattern);
}

}  // namespace Vitrel::Input
