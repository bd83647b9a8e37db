/*
 * Holds one meter per player and reports changes through events. Gains and drains both pass
 * through AddPower, where the tutorial switches and the limits apply, while SetPower writes a
 * meter directly.
 */
#include "gameplay/entities/PowerController.h"

#include <algorithm>

#include "base/Assert.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay {
namespace {

using Tutorial::VitrelTutorialSwitches;
using Flags = VitrelTutorialSwitches::GamePlayInterventionFlags;

}  // namespace

// Carried-over meters also decide the number of players; numPlayers counts only when there are
// none. A negative number is raised to 0 before the cast to an unsigned size.
PowerController::PowerController(int numPlayers, Audio::IAudioController* audioController,
                                 std::vector<float> prevPowers)
    : _powers(prevPowers.empty() ? std::vector<float>(static_cast<size_t>(std::max(numPlayers, 0)), 0.0f)
                                 : std::move(prevPowers)),
      _audioController(audioController) {}

bool PowerController::IsPlayer(int playerIndex) const {
    return VITREL_CHECK(playerIndex >= 0 && playerIndex < static_cast<int>(_powers.size()));
}

void PowerController::AddPower(int playerIndx, float power) {
    if (VitrelTutorialSwitches::HasGamePlayIntervention(Flags::DisableAddingPower)) return;
    if (!IsPlayer(playerIndx)) return;
    float cap = MaxPower;
    // A ratio of 0.5 caps the meter at 500, and a meter already at 800 drops to 500 on the next
    // call.
    if (VitrelTutorialSwitches::HasGamePlayIntervention(Flags::ClampPowerBar))
        cap = MaxPower * std::min(VitrelTutorialSwitches::ClampPowerValueRatio, 1.0f);
    if (VitrelTutorialSwitches::HasGamePlayIntervention(Flags::FastPowerCharge)) power *= 10.0f;

    float& meter = _powers[static_cast<size_t>(playerIndx)];
    const float old = meter;
    meter = std::clamp(old + power, 0.0f, cap);
    PowerChanged.Invoke(playerIndx, meter);
    // Fires on the crossing only: 995 plus 10 stops at 1000 and charges, and a further gain at
    // 1000 stays silent.
    if (old < MaxPower && meter >= MaxPower) {
        if (_audioController) _audioController->Play(Audio::AudioId::IngameShardStormReady, false, 1.0f);
        PowerCharged.Invoke();
    }
}

void PowerController::AddPowerToAll(int power, bool distribute) {
    const int players = static_cast<int>(_powers.size());
    // 100 shared by 3 players gives 33 each and the remainder is dropped. The players test also
    // prevents a division by zero.
    if (distribute && players > 0) power /= players;
    for (int i = 0; i < players; ++i) AddPower(i, static_cast<float>(power));
}

void PowerController::DecreasePower(int playerIndex, float power) {
    // Draining 50 from a meter of 30 passes -30. Being an AddPower call, it is also subject to the
    // tutorial switches.
    AddPower(playerIndex, -std::min(power, GetPower(playerIndex)));
}

// Raises PowerChanged but not PowerCharged, even when the amount reaches MaxPower.
void PowerController::SetPower(int playerIndex, float amount) {
    if (!IsPlayer(playerIndex)) return;
    _powers[static_cast<size_t>(playerIndex)] = amount;
    PowerChanged.Invoke(playerIndex, amount);
}

void PowerController::ResetPowerToAll() {
    for (int i = 0; i < static_cast<int>(_powers.size()); ++i) SetPower(i, 0.0f);
}

float PowerController::GetPower(int playerIndex) const {
    return IsPlayer(playerIndex) ? _powers[static_cast<size_t>(playerIndex)] : 0.0f;
}

bool PowerController::AreAllCharged() const {
    // With no meters at all this is true.
    return std::all_of(_powers.begin(), _powers.end(), [](float p) { return p >= MaxPower; });
}

}  // namespace Vitrel::Gameplay
