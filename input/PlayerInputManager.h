#pragma once
// Which physical devices belong to which of the two players. Each player
// slot holds one engine player made from the per-player template (its
// helper hands it to the player's variant). The title screen binds the
// first device that presses "Submit" to player 0; while the co-op pairing
// screen listens, a second device joins as player 1 with "Submit" and
// leaves with "Cancel" of the same control scheme it joined through.
//
// This is the game's pairing manager (Vitrel::Input), not the engine's
// joining manager (Engine::PlayerInputManager).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Disposable.h"
#include "core/BaseSingleton.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputBinding.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/Ref.h"

namespace Engine {
struct AnyButtonPress;
class InputControl;
class InputDevice;
class Template;
}  // namespace Engine

namespace Vitrel::Input {

class PlayerInputManager : public Corvane::Core::SceneSingleton<PlayerInputManager> {
public:
    using PairedCallback = std::function<void(int, std::shared_ptr<Engine::InputDevice>)>;
    using UnpairedCallback = std::function<void(int)>;

    static constexpr int MAX_PLAYER_COUNT = 2;

    // Leaves "Touchscreen" out of the supported devices and makes player 0
    // from every device no player holds yet.
    void Initialise();
    void BindPrimaryDevice(const std::shared_ptr<Engine::InputDevice>& device) { BindDevice(device, 0); }
    // A slot that already holds a player is emptied first, as UnpairPlayer
    // does, so the old player never keeps reading its devices.
    void BindDevice(const std::shared_ptr<Engine::InputDevice>& device, int playerIndex);

    // While listening, player 0 keeps only `primaryDevice` (and its mouse
    // when that is a keyboard), so the other devices are free to join as
    // player 1. Without a primary device player 0 keeps what it has.
    void ListenForPairing(PairedCallback paired, UnpairedCallback unpaired,
                          const std::shared_ptr<Engine::InputDevice>& primaryDevice = nullptr);
    void FinishListeningForPairing();
    bool IsListening() const { return m_buttonPressListener.has_value(); }

    // Unpairs the player's devices, removes its input user and destroys its
    // object. An index above the last slot or an empty slot does nothing; a
    // negative index throws Base::ArgumentOutOfRangeException.
    void UnpairPlayer(int playerIndex);
    // Back to one player: player 1 leaves and player 0 gets back the
    // devices it held before pairing (those still connected).
    void SingleplayerBindState();

    // Whether `control` triggers a binding of the named action (any map)
    // that `mask` selects. The first form also replaces `mask` by the
    // groups of that binding. An unknown action throws
    // Base::InvalidOperationException.
    bool ControlMatchesAction(const Engine::InputControl& control, std::string_view actionName,
                              Engine::InputBindingMask& mask) const;
    bool ControlMatchesAction(const Engine::InputControl& control, std::string_view actionName,
                              const Engine::InputBindingMask& mask) const;

    // Binding overrides are neither loaded nor saved: every binding's
    // effective path is its authored one.
    void LoadBindingOverrides() {}
    void SaveBindings() {}
    void ClearBindingOverrides() {}

    Engine::PlayerInput* PlayerInputs(int slot) const;
    const Engine::InputBindingMask& BindingMask(int slot) const { return m_bindingMasks.at(slot); }

    // A second copy from a reloaded scene leaves quietly: the first is kept
    // across loads.
    void Awake() override;
    void OnDestroy() override;

    // Authored.
    std::shared_ptr<Engine::Template> m_playerInputTemplate;
    std::shared_ptr<Engine::InputActionAsset> InputActions;

private:
    void OnButtonPressed(const Engine::AnyButtonPress& report);
    Engine::PlayerInput* CreatePlayer(int playerIndex, std::string controlScheme,
                                      std::vector<std::shared_ptr<Engine::InputDevice>> devices);
    void KeepOnlyPrimaryDevice(const std::shared_ptr<Engine::InputDevice>& primaryDevice);
    bool Matches(const Engine::InputControl& control, std::string_view actionName,
                 const Engine::InputBindingMask& mask, Engine::InputBindingMask* groupsOut) const;

    std::array<Engine::InputBindingMask, MAX_PLAYER_COUNT> m_bindingMasks{};
    // Players live on objects of their own, kept across loads with the
    // manager; a player destroyed by anyone else reads as an empty slot.
    std::array<Engine::Ref<Engine::PlayerInput>, MAX_PLAYER_COUNT> m_playerInputs{};
    std::optional<Base::Disposable> m_buttonPressListener;
    // Player 0's devices when pairing began; restored on return to one player.
    std::optional<std::vector<std::shared_ptr<Engine::InputDevice>>> m_devicesBeforePairing;
    PairedCallback m_onPaired;
    UnpairedCallback m_onUnpaired;
};

}  // namespace Vitrel::Input
