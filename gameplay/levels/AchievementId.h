#pragma once
// The game's achievements and the platforms an achievement belongs to; only
// those with the Android bit exist in this build.
#include <cstdint>

#include "base/Flags.h"

namespace Vitrel::Gameplay {

// The ids in value order.
#define VITREL_ACHIEVEMENT_IDS(X) \
    X(AbsolutelyEndless, 0) X(AmethystCaverns, 1) X(ArgonRefinery, 2) X(Aurora, 3) X(BallsGalore, 4) \
    X(BatsInArms, 5) X(BetterTogether, 6) X(BFF, 7) X(BuddiesForever, 8) X(TimeLord, 9) X(Freon, 10) \
    X(FriendlyFire, 11) X(FringeBenefit, 12) X(GoingFurther, 13) X(GranuleExtractor, 14) \
    X(HighSpeedBreaker, 15) X(KineticHarvest, 16) X(KryptonGarden, 17) X(MarchingOn, 18) \
    X(Untouchaball, 19) X(NeonMines, 20) X(OldSchool, 21) X(Overkill, 22) X(Shardenfreude, 23) \
    X(StormWarning, 24) X(TheBoss, 25) X(TheEndOfTheWorld, 26) X(TimeAttacked, 27) X(TwiceAsNice, 28) \
    X(XenonHomeWorld, 29)

enum class AchievementId : uint8_t {
#define VITREL_ENUM_VALUE(name, value) name = value,
    VITREL_ACHIEVEMENT_IDS(VITREL_ENUM_VALUE)
#undef VITREL_ENUM_VALUE
};

// The id's name; empty text for a value outside the enumeration.
constexpr const char* ToString(AchievementId id) {
    switch (id) {
#define VITREL_ENUM_CASE(name, value) \
    case AchievementId::name: return #name;
        VITREL_ACHIEVEMENT_IDS(VITREL_ENUM_CASE)
#undef VITREL_ENUM_CASE
    }
    return "";
}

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
