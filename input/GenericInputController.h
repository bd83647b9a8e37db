#pragma once
// The single native input controller: owns both players' input variants,
// switches their action maps with the input mode, turns vibration on for
// player 0 alone (single) or both (co-op), and is the game's rumble service.
#include <memory>
#include <vector>

#include "input/GenericPlayerInput.h"
#include "input/RumbleResources.h"
#include "input/UpdateSubscription.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/startup/INativeInputController.h"
#include "shell/startup/ITimeController.h"

namespace Vitrel::Input {

class GenericInputController final : public INativeInputController {
public:
    static constexpr int PLAYERS_NUMBER = 2;

    // Builds the instance once: two variants, the per-frame rumble update,
    // single play. A later call keeps the instance but moves its update to
    // the given provider (a reloaded first scene brings a new one).
    static GenericInputController& Initialize(Mirel::Common::IUpdateProvider& updateProvider,
                                              ITimeController& timeController,
                                              std::shared_ptr<RumbleResources> rumbleResources);
    // The instance, or null before Initialize.
    static GenericInputController* GetInstance();
    // The instance as the services hold it (it lives for the run).
    static std::shared_ptr<GenericInputController> SharedInstance();
    // Ends the instance (program end and tests): unsubscribes and drops it.
    static void DestroyInstance();

    ~GenericInputController() override;

    IInputVariant* GetInputVariant(int playerIndex) override { return &Variant(playerIndex); }
    GenericPlayerInput& Variant(int playerIndex);
    bool SwitchToCoop() override;
    bool SwitchToSingle(bool forceRebind) override;
    void SetInputMode(InputMode mode) override;
    void SetPlayerInput(int playerIndex, Engine::PlayerInput* playerInput);
    void RefreshPlayerInputs();

    // Rumble: player -1 is every player. Throws
    // Base::ArgumentOutOfRangeException for another index outside the players.
    void StartRumble(int playerIndex, RumblePattern pattern) override;
    void StopRumble(int playerIndex, RumblePattern pattern) override;
    // 0 (off) to 3; other values come from a damaged settings document and
    // are refused with a logged error.
    void SetRumbleStrength(int straight) override;
    void Pause() override;
    void Unpause() override;

    void Update();

private:
    GenericInputController(Mirel::Common::IUpdateProvider& updateProvider,
                           std::shared_ptr<RumbleResources> rumbleResources);
    void CheckPlayer(int playerIndex) const;

    std::vector<std::unique_ptr<GenericPlayerInput>> m_inputs;
    UpdateSubscription m_update;
    std::shared_ptr<RumbleResources> m_rumbleResources;
};

}  // namespace Vitrel::Input
