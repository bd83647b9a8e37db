#pragma once
// The game's achievements and the platforms an achievement belongs to; only
// those with the Android bit exist in this build.
#include <cstdint>

#include "base/Flags.h"

namespace Vitrel::Gameplay {

enum class AchievementId : uint8_t {
    AbsolutelyEndless = 0,
    AmethystCaverns = 1,
    ArgonRefinery = 2,
    Aurora = 3,
    BallsGalore = 4,
    BatsInArms = 5,
    BetterTogether = 6,
    BFF = 7,
    BuddiesForever = 8,
    TimeLord = 9,
    Freon = 10,
    FriendlyFire = 11,
    FringeBenefit = 12,
    GoingFurther = 13,
    GranuleExtractor = 14,
    HighSpeedBreaker = 15,
    KineticHarvest = 16,
    KryptonGarden = 17,
    MarchingOn = 18,
    Untouchaball = 19,
    NeonMines = 20,
    OldSchool = 21,
    Overkill = 22,
    Shardenfreude = 23,
    StormWarning = 24,
    TheBoss = 25,
    TheEndOfTheWorld = 26,
    TimeAttacked = 27,
    TwiceAsNice = 28,
    XenonHomeWorld = 29,
};

enum class AchievementPlatform : int32_t {
    PC = 2,
    XBOX_ONE = 4,
    PS4 = 8,
    ANDROID = 16,
    IOS = 32,
};
VITREL_FLAGS(AchievementPlatform)

class AchievementPlatformExtensions {
public:
    static constexpr bool IsAvailable(AchievementPlatform platforms) {
        return (static_cast<int32_t>(platforms) & static_cast<int32_t>(AchievementPlatform::ANDROID)) != 0;
    }
};

}  // namespace Vitrel::Gameplay
