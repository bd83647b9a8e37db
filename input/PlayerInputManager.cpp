/*
 * Creates and removes the engine players in a fixed number of slots and decides which devices each
 * one holds. Initialise starts player 0 with the unpaired devices. ListenForPairing narrows player
 * 0 to its primary device and watches button presses: Submit on a device no earlier slot holds
 * fills an empty slot, and Cancel from the owner of a later slot empties it. Ending the listening
 * keeps the players; SingleplayerBindState is what removes player 1 and gives player 0 its earlier
 * devices back.
 */
#include "input/PlayerInputManager.h"

#include <algorithm>
#include <utility>

#include "base/Assert.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/content/Template.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Vitrel::Input {

void PlayerInputManager::Awake() {
    if (Exists() && Instance() != this) {
        // The scene holding it was loaded again (a profile switch reloads
        // "Entry"); the kept copy carries the players.
        Engine::Object::Destroy(gameObject());
        return;
    }
    SceneSingleton::Awake();
    // Detached from its parent first, so the kept object does not hang below one that goes with
    // its scene.
    transform()->SetParent(nullptr, true);
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void PlayerInputManager::OnDestroy() {
    if (Exists() && Instance() != this) return;  // a duplicate leaving
    SceneSingleton::OnDestroy();
    // The button listener captures this object, so it has to be disposed before the object goes.
    FinishListeningForPairing();
}

void PlayerInputManager::Initialise() {
    Engine::InputSystem* system = Engine::InputSystem::current();
    if (!VITREL_CHECK(system)) return;
    std::vector<std::string> layouts = Engine::InputSystem::ListLayouts();
    std::erase(layouts, std::string("Touchscreen"));
    // Set before the unpaired devices are gathered, so player 0 is created with the touchscreen
    // layout already left out.
    system->SetSupportedDevices(std::move(layouts));
    m_playerInputs[0] = CreatePlayer(0, {}, system->GetUnpairedInputDevices());
}

void PlayerInputManager::BindDevice(const std::shared_ptr<Engine::InputDevice>& device, int playerIndex) {
    // Checked before anything changes, so a bad index leaves the existing players as they were.
    if (playerIndex < 0 || playerIndex >= MAX_PLAYER_COUNT)
        throw Base::ArgumentOutOfRangeException(Base::Format("No player slot {0}", playerIndex));
    // The old player has to leave first: the slot holds one player, and the new one takes over the
    // same index.
    UnpairPlayer(playerIndex);
    m_playerInputs[playerIndex] = CreatePlayer(playerIndex, {}, {device});
}

void PlayerInputManager::ListenForPairing(PairedCallback paired, UnpairedCallback unpaired,
                                          const std::shared_ptr<Engine::InputDevice>& primaryDevice) {
    Engine::InputSystem* system = Engine::InputSystem::current();
    if (!VITREL_CHECK(system)) return;
    // Ends an earlier listen so that two listeners never run together. It also clears the
    // callbacks, so it must come before they are stored.
    FinishListeningForPairing();
    // Player 0 gives up its other devices here, which lets a press on one of them join as another
    // player.
    KeepOnlyPrimaryDevice(primaryDevice);
    m_onPaired = std::move(paired);
    m_onUnpaired = std::move(unpaired);
    m_buttonPressListener =
        system->OnAnyButtonPress([this](const Engine::AnyButtonPress& report) { OnButtonPressed(report); });
}

void PlayerInputManager::FinishListeningForPairing() {
    // Only the listening ends; players paired so far keep their slots and devices.
    if (m_buttonPressListener) m_buttonPressListener->Dispose();
    m_buttonPressListener.reset();
    m_onPaired = nullptr;
    m_onUnpaired = nullptr;
}

void PlayerInputManager::UnpairPlayer(int playerIndex) {
    if (playerIndex < 0)
        throw Base::ArgumentOutOfRangeException(Base::Format("No player slot {0}", playerIndex));
    // An index past the last slot or an empty slot is simply ignored, which lets callers unpair
    // without asking first; only a negative index throws.
    if (playerIndex >= MAX_PLAYER_COUNT || !m_playerInputs[playerIndex]) return;
    // The slot is emptied before the teardown, so PlayerInputs already answers null while the
    // player is being switched off.
    Engine::PlayerInput* player = std::exchange(m_playerInputs[playerIndex], nullptr).get();
    if (player->user()) player->user()->UnpairDevicesAndRemoveUser();
    // Switched off now rather than at the frame's end, so its helper lets go
    // of the player's variant before another player of this index takes it.
    Engine::GameObject* object = player->gameObject();
    object->SetActive(false);
    Engine::Object::Destroy(object);
}

void PlayerInputManager::KeepOnlyPrimaryDevice(const std::shared_ptr<Engine::InputDevice>& primaryDevice) {
    Engine::PlayerInput* player = m_playerInputs[0].get();
    if (!player || !primaryDevice) return;
    const std::vector<std::shared_ptr<Engine::InputDevice>> held = player->devices();
    // A device player 0 does not hold changes nothing, and no list is saved for later.
    if (std::find(held.begin(), held.end(), primaryDevice) == held.end()) return;
    // A second listen before the return to one player keeps the first list.
    if (!m_devicesBeforePairing) m_devicesBeforePairing = held;
    // A keyboard keeps its mouse. From keyboard, mouse and gamepad, a keyboard primary leaves
    // keyboard and mouse, while a gamepad primary leaves the gamepad alone.
    std::vector<std::shared_ptr<Engine::InputDevice>> keep{primaryDevice};
    if (primaryDevice->IsKeyboard())
        for (const auto& device : held)
            if (device->IsMouse()) keep.push_back(device);
    player->SwitchCurrentControlScheme(player->currentControlScheme(), keep);
}

void PlayerInputManager::SingleplayerBindState() {
    // Player 1 goes first, so its devices are released before player 0 takes them back.
    UnpairPlayer(1);
    // Taking the list also clears it, so the next listen saves a fresh one.
    std::optional<std::vector<std::shared_ptr<Engine::InputDevice>>> before = std::exchange(m_devicesBeforePairing, {});
    Engine::PlayerInput* player = m_playerInputs[0].get();
    // With no saved list player 0 was never narrowed and keeps its devices.
    if (!before || !player) return;
    // Devices unplugged since the list was saved are left out: of keyboard, mouse and a removed
    // gamepad, the first two return.
    std::vector<std::shared_ptr<Engine::InputDevice>> restored;
    for (const auto& device : *before)
        if (device->added()) restored.push_back(device);
    player->SwitchCurrentControlScheme(player->currentControlScheme(), restored);
}

Engine::PlayerInput* PlayerInputManager::PlayerInputs(int slot) const {
    return slot >= 0 && slot < MAX_PLAYER_COUNT ? m_playerInputs[slot].get() : nullptr;
}

Engine::PlayerInput* PlayerInputManager::CreatePlayer(int playerIndex, std::string controlScheme,
                                                      std::vector<std::shared_ptr<Engine::InputDevice>> devices) {
    if (!m_playerInputTemplate) {
        Engine::Debug::LogError("PlayerInputManager: no per-player template");
        return nullptr;
    }
    Engine::PlayerInput* player = Engine::PlayerInput::Instantiate(*m_playerInputTemplate, playerIndex,
                                                                   std::move(controlScheme), -1, std::move(devices));
    // Players outlive scene loads just as this manager does, so the slots stay filled across a
    // load.
    if (player) Engine::Object::DontDestroyOnLoad(player->gameObject());
    return player;
}

void PlayerInputManager::OnButtonPressed(const Engine::AnyButtonPress& report) {
    // Only the first press of a button in a frame counts; other controls and repeats are dropped.
    if (!report.control || !report.isButton || report.alreadyPressedThisFrame) return;
    const Engine::InputControl& control = *report.control;
    std::shared_ptr<Engine::InputDevice> device = control.device().shared_from_this();

    int owner = -1;
    // Slots are tried from the lowest. With a keyboard in slot 0 and slot 1 empty, a gamepad's
    // Submit reaches slot 1 and joins, while the keyboard's own press stops at slot 0 as its
    // owner.
    for (int slot = 0; slot < MAX_PLAYER_COUNT; ++slot) {
        Engine::PlayerInput* player = m_playerInputs[slot].get();
        if (!player) {
            Engine::InputBindingMask mask;
            // A press other than Submit moves on instead of returning, because a later slot may
            // own the device and be cancelling.
            if (!ControlMatchesAction(control, "Submit", mask)) continue;
            // Remembered so that a later Cancel is tested only against bindings that fit the
            // groups this player joined with.
            m_bindingMasks[slot] = mask;
            // A binding of exactly one scheme fixes it; one shared by several
            // schemes leaves the player free to use any of them.
            std::string scheme = mask.groups.find(';') == std::string::npos ? mask.groups : std::string();
            m_playerInputs[slot] = CreatePlayer(slot, std::move(scheme), {device});
            if (m_onPaired) m_onPaired(slot, device);
            // The device belongs to this slot now: going on would bind it to
            // the next empty slot as well.
            return;
        }
        const auto& devices = player->devices();
        if (std::find(devices.begin(), devices.end(), device) != devices.end()) {
            owner = slot;
            break;
        }
    }

    // Player 0 never leaves this way.
    if (owner >= 1 && ControlMatchesAction(control, "Cancel", std::as_const(m_bindingMasks[owner]))) {
        // The slot is already empty when the callback runs, so the callback sees the state after
        // the player has left.
        UnpairPlayer(owner);
        if (m_onUnpaired) m_onUnpaired(owner);
    }
}

// The mask is both filter and result: on a match it is replaced by the groups of the matching
// binding, otherwise it is unchanged.
bool PlayerInputManager::ControlMatchesAction(const Engine::InputControl& control, std::string_view actionName,
                                              Engine::InputBindingMask& mask) const {
    return Matches(control, actionName, mask, &mask);
}

// Leaves the mask untouched. The Cancel test picks this overload through std::as_const, so the
// slot's stored groups survive the check.
bool PlayerInputManager::ControlMatchesAction(const Engine::InputControl& control, std::string_view actionName,
                                              const Engine::InputBindingMask& mask) const {
    return Matches(control, actionName, mask, nullptr);
}

bool PlayerInputManager::Matches(const Engine::InputControl& control, std::string_view actionName,
                                 const Engine::InputBindingMask& mask, Engine::InputBindingMask* groupsOut) const {
    Engine::InputAction* action = InputActions ? InputActions->FindAction(actionName) : nullptr;
    // A missing asset and a missing action end the same way, with an exception rather than a
    // silent mismatch.
    if (!action)
        throw Base::InvalidOperationException(
            Base::Format("The input actions hold no action '{0}'", std::string(actionName)));
    for (const Engine::InputBinding& binding : action->bindings()) {
        // A binding has to pass the mask and also point at this control; the first that does both
        // decides the groups.
        if (!mask.Matches(binding) || !Engine::InputControlPath::Matches(binding.effectivePath(), control)) continue;
        // groupsOut may be the same object as mask, so it is written only after the last test
        // against the mask, just before returning.
        if (groupsOut) *groupsOut = Engine::InputBindingMask::MaskByGroups(binding.GroupList());
        return true;
    }
    return false;
}

}  // namespace Vitrel::Input
