#pragma once
// The game tutorial's program-wide switches over play. The tutorial runner
// (the game's tutorial manager) derives from this class, so its steps and
// gameplay read and write the same statics. They start as "no tutorial":
// no interventions and a cap ratio of 0.999, and are never saved.
#include <cstdint>

#include "base/Event.h"
#include "base/Flags.h"
#include "core/Obfuscated.h"

namespace Vitrel::Tutorial {

class VitrelTutorialSwitches {
public:
    enum class GamePlayInterventionFlags : int32_t {
        InfiniteBalls = 1,
        DisablePowerUps = 2,
        DisableAddingPower = 4,
        DisableAutoLaunchBall = 8,
        ClampPowerBar = 16,
        FastPowerCharge = 32,
    };

    // The power bar's ceiling under ClampPowerBar, as a share of the maximum.
    static inline float ClampPowerValueRatio = 0.999f;

    static GamePlayInterventionFlags GamePlayInterventions();
    // Stores the flags and raises OnGamePlayInterventionsChanged.
    static void SetGamePlayInterventions(GamePlayInterventionFlags value);
    // True when any of the given bits is set.
    static bool HasGamePlayIntervention(GamePlayInterventionFlags intervention);

    static inline Base::Event<> OnGamePlayInterventionsChanged;

protected:
    // Kept masked in memory.
    static inline Corvane::Core::ObfuscatedInt s_gamePlayInterventions;
};

VITREL_FLAGS(VitrelTutorialSwitches::GamePlayInterventionFlags)

}  // namespace Vitrel::Tutorial
