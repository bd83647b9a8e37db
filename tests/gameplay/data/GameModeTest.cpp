// The seven mode predicates over all eight modes, and modes outside the
// enumeration.
#include <gtest/gtest.h>

#include <array>

#include "gameplay/data/GameMode.h"

namespace Vitrel::Gameplay {
namespace {

using G = GameModeExtensions;

// Checks each mode predicate against a bit mask in which bit n stands for the mode with value n.
// The loop builds the mask that a predicate really has and compares it whole, so a mode wrongly
// added and one wrongly left out both show.
struct PredicateRow {
    const char* name;
    bool (*predicate)(GameMode);
    uint32_t mask;
};

// Worked example: 0x28 has bits 3 and 5 and 0x44 has bits 2 and 6; together they give 0x6C.
// IsSingle, 0x9F, holds the modes that IsCoop, 0x60, leaves out.
const std::array<PredicateRow, 7> kPredicates{{
    {"IsEndlessOrTimeAttack", &G::IsEndlessOrTimeAttack, 0x6C},
    {"IsEndless", &G::IsEndless, 0x28},
    {"IsTimeAttack", &G::IsTimeAttack, 0x44},
    {"IsCoop", &G::IsCoop, 0x60},
    {"IsSingle", &G::IsSingle, 0x9F},
    {"IsBonusMode", &G::IsBonusMode, 0x10},
    {"IsBossRush", &G::IsBossRush, 0x80},
}};

TEST(GameModeMasks, EachPredicateIsTrueExactlyForTheModesOfItsMask) {
    for (const auto& row : kPredicates) {
        uint32_t seen = 0;
        for (int32_t mode = 0; mode < 8; ++mode)
            if (row.predicate(static_cast<GameMode>(mode))) seen |= 1u << mode;
        EXPECT_EQ(seen, row.mask) << row.name;
    }
}

TEST(GameModeMasks, TheModesAreNamedByTheirValues) {
    EXPECT_TRUE(G::IsEndless(GameMode::Endless));
    EXPECT_TRUE(G::IsCoop(GameMode::TimeAttackCoop));
    EXPECT_TRUE(G::IsBossRush(GameMode::BossRush));
    EXPECT_TRUE(G::IsBonusMode(GameMode::Bonus));
    EXPECT_FALSE(G::IsSingle(GameMode::EndlessCoop));
}

TEST(GameModeMasks, AModeOutsideTheEnumerationIsInNoMask) {
    // The values sit at the edges of a 32-bit shift: shifting by -1 or by 32 is undefined in C++,
    // so a predicate needs a range check before it shifts.
    for (int32_t value : {-1, 8, 31, 32, 1000})
        for (const auto& row : kPredicates)
            EXPECT_FALSE(row.predicate(static_cast<GameMode>(value))) << row.name << " " << value;
}

}  // namespace
}  // namespace Vitrel::Gameplay
