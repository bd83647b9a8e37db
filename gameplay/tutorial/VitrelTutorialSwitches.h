#pragma once
// The game tutorial's program-wide switches over play. The tutorial runner
// (the game's tutorial manager) derives from this class, so its steps,
// gameplay and input read and write the same statics. They start as "no
// tutorial": every input unlocked, no interventions and a cap ratio of
// 0.999, and are never saved.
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

    // A set bit unlocks that gameplay input; -1 unlocks everything.
    enum class InputLockFlags : int32_t {
        Gust = 1,
        Vortex = 2,
        Shield = 4,
        ShardStorm = 8,
        LaunchBall = 16,
    };
    static inline InputLockFlags UnlockedInputs = static_cast<InputLockFlags>(-1);
    static bool IsInputUnlocked(InputLockFlags input) {
        return (static_cast<int32_t>(UnlockedInputs) & static_cast<int32_t>(input)) != 0;
    }

    // The power bar's ceiling under ClampPowerBar, as a share of the maximum.
    static inline float ClampPowerValueRatio = 0.999f;

    static GamePlayInterventionFlags GamePlayInterventions();
    // Stores the flags and raises OnGamePlayInterventionsChanged.
    static void SetGamePlayInterventions(GamePlayInterventionFlags value);
    // True when any of the given bits is set.
    static bool HasGamePlayIntervention(GamePlayInterventionFlags intervention);

    static inline Base::Event<> OnGamePlayInterventionsChanged;

    // True while the tutorial runner is active and a tutorial runs; the
    // runner keeps it.
    static bool IsInTutorial() { return s_isInTutorial; }
    static void SetIsInTutorial(bool value) { s_isInTutorial = value; }

protected:
    // Kept masked in memory.
    static inline Corvane::Core::ObfuscatedInt s_gamePlayInterventions;
    static inline bool s_isInTutorial = false;
};

VITREL_FLAGS(VitrelTutorialSwitches::GamePlayInterventionFlags)
VITREL_FLAGS(VitrelTutorialSwitches::InputLockFlags)

}  // namespace Vitrel::Tutorial
