#pragma once
// The game modes. Each predicate is a bit mask over the mode values (bit n for
// the mode of value n), so a mode outside the enumeration answers false.
#include <cstdint>

namespace Vitrel::Gameplay {

#define VITREL_GAME_MODES(X)                                                                                  \
    X(Classic, 0) X(TimeTrail, 1) X(TimeAttack, 2) X(Endless, 3) X(Bonus, 4) X(EndlessCoop, 5)                \
    X(TimeAttackCoop, 6) X(BossRush, 7)

enum class GameMode : int32_t {
#define VITREL_ENUM_VALUE(name, value) name = value,
    VITREL_GAME_MODES(VITREL_ENUM_VALUE)
#undef VITREL_ENUM_VALUE
};

// The mode's name; empty text for a value outside the enumeration.
constexpr const char* ToString(GameMode mode) {
    switch (mode) {
#define VITREL_ENUM_CASE(name, value) \
    case GameMode::name: return #name;
        VITREL_GAME_MODES(VITREL_ENUM_CASE)
#undef VITREL_ENUM_CASE
    }
    return "";
}

class GameModeExtensions {
public:
    static constexpr uint32_t kEndlessOrTimeAttackMask = 0x6C;
    static constexpr uint32_t kEndlessMask = 0x28;
    static constexpr uint32_t kTimeAttackMask = 0x44;
    static constexpr uint32_t kCoopMask = 0x60;
    static constexpr uint32_t kSingleMask = 0x9F;
    static constexpr uint32_t kBonusModeMask = 0x10;
    static constexpr uint32_t kBossRushMask = 0x80;

    static constexpr bool IsEndlessOrTimeAttack(GameMode mode) { return InMask(mode, kEndlessOrTimeAttackMask); }
    static constexpr bool IsEndless(GameMode mode) { return InMask(mode, kEndlessMask); }
    static constexpr bool IsTimeAttack(GameMode mode) { return InMask(mode, kTimeAttackMask); }
    static constexpr bool IsCoop(GameMode mode) { return InMask(mode, kCoopMask); }
    static constexpr bool IsSingle(GameMode mode) { return InMask(mode, kSingleMask); }
    static constexpr bool IsBonusMode(GameMode mode) { return InMask(mode, kBonusModeMask); }
    static constexpr bool IsBossRush(GameMode mode) { return InMask(mode, kBossRushMask); }

private:
    static constexpr bool InMask(GameMode mode, uint32_t mask) {
        auto value = static_cast<int32_t>(mode);
        // A shift by 32 or more is undefined: values outside 0..31 are in no mask.
        return value >= 0 && value < 32 && ((mask >> value) & 1u) != 0;
    }
};

}  // namespace Vitrel::Gameplay
