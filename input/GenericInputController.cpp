/*
 * Keeps one shared controller and passes calls on to its per-player variants. Initialize must run
 * first, since GetInstance and SharedInstance give null until then. Mode and pause calls go to
 * every variant, rumble calls to one or to all, and each variant's own vibration switch decides
 * whether a rumble counts. The provider's tick reaches Update, which has the variants send their
 * current rumble to the devices.
 */
#include "input/GenericInputController.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/runtime/Debug.h"

namespace Vitrel::Input {
namespace {

// The static is built on first use and is empty again after DestroyInstance, so a later Initialize
// builds a new controller.
std::shared_ptr<GenericInputController>& Instance() {
    static std::shared_ptr<GenericInputController> s_instance;
    return s_instance;
}

}  // namespace

GenericInputController& GenericInputController::Initialize(Mirel::Common::IUpdateProvider& updateProvider,
                                                           ITimeController&,
                                                           std::shared_ptr<RumbleResources> rumbleResources) {
    if (!Instance()) {
        // The constructor is private, so std::make_shared cannot be used here.
        Instance().reset(new GenericInputController(updateProvider, std::move(rumbleResources)));
    } else if (Instance()->m_update.Provider() != &updateProvider) {
        // Only the subscription changes: both variants and the first call's rumble resources stay,
        // and so do pointers to the variants held elsewhere.
        Instance()->m_update.Subscribe(updateProvider, Base::Action(Instance().get(), &GenericInputController::Update));
    }
    return *Instance();
}

GenericInputController* GenericInputController::GetInstance() { return Instance().get(); }

std::shared_ptr<GenericInputController> GenericInputController::SharedInstance() { return Instance(); }

void GenericInputController::DestroyInstance() { Instance().reset(); }

GenericInputController::GenericInputController(Mirel::Common::IUpdateProvider& updateProvider,
                                               std::shared_ptr<RumbleResources> rumbleResources)
    : m_rumbleResources(std::move(rumbleResources)) {
    // Each variant has its own allocation, so the pointers GetInputVariant hands out stay good for
    // the controller's life.
    for (int i = 0; i < PLAYERS_NUMBER; ++i) m_inputs.push_back(std::make_unique<GenericPlayerInput>());
    m_update.Subscribe(updateProvider, Base::Action(this, &GenericInputController::Update));
    // Comes after the variants exist, because it sets vibration on each: on for index 0, off for
    // index 1.
    SwitchToSingle(false);
}

GenericInputController::~GenericInputController() = default;

void GenericInputController::CheckPlayer(int playerIndex) const {
    // With two variants, 0 and 1 pass. -1 throws here, so the rumble calls handle it before asking
    // for a variant.
    if (playerIndex < 0 || playerIndex >= static_cast<int>(m_inputs.size()))
        throw Base::ArgumentOutOfRangeException(
            Base::Format("playerIndex mast be >= 0 and < {0}", static_cast<int>(m_inputs.size())));
}

GenericPlayerInput& GenericInputController::Variant(int playerIndex) {
    CheckPlayer(playerIndex);
    return *m_inputs[static_cast<size_t>(playerIndex)];
}

bool GenericInputController::SwitchToCoop() {
    for (auto& input : m_inputs) input->SetEnableVibration(true);
    return true;
}

bool GenericInputController::SwitchToSingle(bool) {
    for (size_t i = 0; i < m_inputs.size(); ++i) m_inputs[i]->SetEnableVibration(i == 0);
    return true;
}

void GenericInputController::SetInputMode(InputMode mode) {
    for (auto& input : m_inputs) input->SetInputMode(mode);
}

void GenericInputController::SetPlayerInput(int playerIndex, Engine::PlayerInput* playerInput) {
    Variant(playerIndex).SetPlayerInput(playerInput);
}

void GenericInputController::RefreshPlayerInputs() {
    for (auto& input : m_inputs) input->RefreshInput();
}

void GenericInputController::StartRumble(int playerIndex, RumblePattern pattern) {
    // Without resources, a default set of values is still passed to the variant.
    const RumblePatternValues values = m_rumbleResources ? m_rumbleResources->GetValues(pattern) : RumblePatternValues();
    if (playerIndex == -1) {
        // In single play, player 1's variant ignores this because its vibration is off.
        for (auto& input : m_inputs) input->AddRumble(pattern, values);
        return;
    }
    Variant(playerIndex).AddRumble(pattern, values);
}

void GenericInputController::StopRumble(int playerIndex, RumblePattern pattern) {
    if (playerIndex == -1) {
        for (auto& input : m_inputs) input->StopRumble(pattern);
        return;
    }
    Variant(playerIndex).StopRumble(pattern);
}

void GenericInputController::SetRumbleStrength(int straight) {
    if (straight < static_cast<int>(RumbleResources::RumbleStrength::Off) ||
        straight > static_cast<int>(RumbleResources::RumbleStrength::High)) {
        Engine::Debug::LogError(Base::Format("Rumble strength {0} is not between 0 and 3; the strength stays", straight));
        return;
    }
    if (m_rumbleResources) m_rumbleResources->SetVibrationStrength(straight);
}

void GenericInputController::Pause() {
    for (auto& input : m_inputs) input->PauseVibration();
}

void GenericInputController::Unpause() {
    for (auto& input : m_inputs) input->UnPauseVibration();
}

void GenericInputController::Update() {
    for (auto& input : m_inputs) input->UpdateRumble();
}

}  // namespace Vitrel::Input
