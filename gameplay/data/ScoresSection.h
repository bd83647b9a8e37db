#pragma once
// The leaderboard boards: one per story world (0 to 9) and one per game mode.
#include <cstdint>

namespace Vitrel::Gameplay {

#define VITREL_SCORES_SECTIONS(X)                                                                             \
    X(KineticHarvest, 0) X(Aurora, 1) X(GranuleExtractor, 2) X(KryptonGarden, 3) X(Freon, 4)                  \
    X(AmethystCaverns, 5) X(NeonMines, 6) X(ArgonRefinery, 7) X(XenonHomeWorld, 8) X(TheEndOfTheWorld, 9)     \
    X(StoryMode, 10) X(Endless, 11) X(EndlessCoop, 12) X(TimeAttack, 13) X(TimeAttackCoop, 14)                \
    X(BonusMode, 15) X(BossRush, 16) X(Count, 17) X(Invalid, 18)

enum class ScoresSection : int32_t {
#define VITREL_ENUM_VALUE(name, value) name = value,
    VITREL_SCORES_SECTIONS(VITREL_ENUM_VALUE)
#undef VITREL_ENUM_VALUE
};

}  // namespace Vitrel::Gameplay
