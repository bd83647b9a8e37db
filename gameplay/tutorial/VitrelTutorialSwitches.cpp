/*
 * Reads and writes the tutorial's intervention bits through the masked static, casting between the
 * flag type and int32_t at each access.
 */
#include "gameplay/tutorial/VitrelTutorialSwitches.h"

namespace Vitrel::Tutorial {

VitrelTutorialSwitches::GamePlayInterventionFlags VitrelTutorialSwitches::GamePlayInterventions() {
    return static_cast<GamePlayInterventionFlags>(static_cast<int32_t>(s_gamePlayInterventions));
}

void VitrelTutorialSwitches::SetGamePlayInterventions(GamePlayInterventionFlags value) {
    s_gamePlayInterventions = static_cast<int32_t>(value);
    // Raised after the store, so a handler reads the new flags, and raised even when the value is
    // unchanged.
    if (OnGamePlayInterventionsChanged.HasHandlers()) OnGamePlayInterventionsChanged.Invoke();
}

bool VitrelTutorialSwitches::HasGamePlayIntervention(GamePlayInterventionFlags intervention) {
    return (static_cast<int32_t>(s_gamePlayInterventions) & static_cast<int32_t>(intervention)) != 0;
}

}  // namespace Vitrel::Tutorial
