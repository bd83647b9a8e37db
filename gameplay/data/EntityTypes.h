/*
 * Holds the lists as macros that apply a caller's macro X to each name and number pair, and
 * expands each list once below into a scoped enum. The lists stay defined after this header,
 * because the name look-ups and the effect capacity check expand them again with macros of their
 * own. Numbers are written out rather than counted, so inserting or moving an entry does not
 * renumber the others. A new kind therefore needs a number its list does not use yet.
 */
#pragma once
// The entity vocabularies: the kinds of brick, ball, power-up, pit and wall,
// the brick death particles and the effect templates. The names are the keys
// of the resource tables and of the level files. Each list is an X-macro so
// that the enum and its content names come from one place.
#include <cstdint>

namespace Vitrel::Gameplay {

// 70 values: 22 and 23 are not values.
#define VITREL_BRICK_TYPES(X)                                                                                 \
    X(Node_Brick_001, 1) X(Node_Brick_002, 2) X(Node_Brick_003, 3) X(Node_Brick_004, 4) X(Node_Brick_005, 5) \
    X(Node_Brick_006, 6) X(Node_Brick_007, 7) X(Node_Brick_008, 8) X(Node_Brick_009, 9)                      \
    X(Node_Brick_010, 10) X(Node_Brick_011, 11) X(Node_Brick_012, 12) X(Node_Brick_013, 13)                  \
    X(Node_Brick_014, 14) X(Node_Brick_015, 15) X(Node_Brick_016, 16) X(Node_Brick_017, 17)                  \
    X(Node_Brick_018, 18) X(Node_Brick_019, 19) X(Node_Brick_020, 20) X(Node_Brick_021, 21)                  \
    X(Node_Brick_024, 24) X(Node_Brick_025, 25) X(Node_Brick_026, 26) X(Node_Brick_027, 27)                  \
    X(Node_Octopus_001, 28) X(Node_Octopus_002, 29) X(Node_Octopus_003, 30) X(Node_Octopus_004, 31)          \
    X(Node_Octopus_005, 32) X(Node_Octopus_006, 33) X(Node_BadBat_001, 34) X(Node_BadBat_002, 35)            \
    X(Node_BadBat_003, 36) X(Node_BadBat_005, 37) X(Node_BadBat_006, 38) X(Node_Flower_001, 39)              \
    X(Node_Flower_002, 40) X(Node_Flower_003, 41) X(Node_Flower_004, 42) X(Node_Flower_005, 43)              \
    X(Node_Flower_006, 44) X(Node_SteamBoss_001, 45) X(Node_SteamBoss_002, 46) X(Node_SteamBoss_003, 47)     \
    X(Node_SteamBoss_004, 48) X(Node_ClockBoss_001, 49) X(Node_ClockBoss_002, 50) X(Node_ClockBoss_003, 51)  \
    X(Node_ClockBoss_004, 52) X(Node_ElectricAvenue_001, 53) X(Node_ElectricAvenue_002, 54)                  \
    X(Node_ElectricAvenue_003, 55) X(Node_ElectricAvenue_004, 56) X(Node_ElectricAvenue_005, 57)             \
    X(Node_ElectricAvenue_006, 58) X(Node_XenonMother_001, 59) X(Node_XenonMother_002, 60)                   \
    X(Node_XenonMother_003, 61) X(Node_XenonMother_004, 62) X(Node_XenonMother_005, 63)                      \
    X(Node_XenonMother_006, 64) X(Node_XenonMother_007, 65) X(Node_XenonMother_008, 66)                      \
    X(Node_FreezeBoss_001, 67) X(Node_FreezeBoss_002, 68) X(Node_FreezeBoss_003, 69)                         \
    X(Node_FreezeBoss_004, 70) X(Node_BadBatFirst_001, 71) X(Node_BadBatFirst_003, 72)

// Node_BadBat_004 is a ball kind, which is why the brick list goes from Node_BadBat_003 at 36
// straight to Node_BadBat_005 at 37. Code that walks the bad bats by name suffix has to look in
// both enums.
#define VITREL_BALL_TYPES(X)                                                                                  \
    X(Node_Ball_001, 0) X(Node_BonusBall_001, 1) X(Node_LightBall_001, 2) X(Node_HeavyBall_001, 3)            \
    X(Node_Node_BallRetrieval_001, 4) X(Node_BadBat_004, 5)

// The value 0 is a real kind here, so a zeroed PowerupType reads as Node_PUUltimate_001.
// PowerupData starts with that value and needs its isSet flag to tell whether the type was
// stamped.
#define VITREL_POWERUP_TYPES(X)                                                                               \
    X(Node_PUUltimate_001, 0) X(Node_PUExtra_001, 1) X(Node_PUSharded_001, 2) X(Node_PUOMGBEES_001, 3)        \
    X(Node_PUMultiplier_001, 4) X(Node_PUPower_001, 5)

// 5 is not a value.
#define VITREL_PIT_TYPES(X) X(Node_Pit_001, 1) X(Node_Pit_002, 2) X(Node_Pit_003, 3) X(Node_Pit_004, 4) X(Node_Pit_006, 6)

// The last two are swapped against their names: level files rely on it.
#define VITREL_WALL_TYPES(X)                                                                                  \
    X(Node_Wall_001, 1) X(Node_Wall_002, 2) X(Node_Wall_003, 3) X(Node_Wall_004, 4) X(Node_Wall_005, 6)       \
    X(Node_Wall_006, 5)

// None at 0 is the default of a brick's particles. The other names recur in the effects list under
// different numbers, apart from Node_BombBlast_Impact_001, which has no entry there.
#define VITREL_PARTICLES_TYPES(X)                                                                             \
    X(None, 0) X(Node_Particle_001, 1) X(Node_Particle_002, 2) X(Node_Particle_003, 3) X(Node_Particle_004, 4) \
    X(Node_Particle_005, 5) X(Node_Particle_006, 6) X(Node_Particle_007, 7) X(Node_BombBlast_Impact_001, 8)   \
    X(Bonus_Ball_Death, 9)

// A brick particle kind can't be cast to this enum: Node_Particle_001 is 1 there and 7 here, and
// Bonus_Ball_Death is 9 there and 29 here. GameplaySettings::Validate counts these 30 entries, so
// adding one makes a full capacity table count as incomplete until it is filled again.
#define VITREL_EFFECTS_RESOURCE_TYPES(X)                                                                      \
    X(BrickExplosionBlue, 0) X(FragmentExplosion, 1) X(PowerupCollection, 2) X(WallRipple, 3)                 \
    X(BombExplosion, 4) X(Node_Particle_007, 5) X(Node_Ball_Impact_001, 6) X(Node_Particle_001, 7)            \
    X(Node_Particle_002, 8) X(Node_Particle_003, 9) X(Node_Particle_004, 10) X(Node_Particle_005, 11)         \
    X(Node_Particle_006, 12) X(Node_Ambient_Particles_001, 13) X(Node_Transition_Particles_001, 14)           \
    X(Node_FragmentPitDeath_001, 15) X(Node_PitDeath_001, 16) X(Node_LostBall_001, 17)                        \
    X(BonusLevelEffect, 18) X(Node_BallOnBall_Impact_001, 19) X(Node_FragmentPower_001, 20)                   \
    X(Node_BatBrickDeath_001, 21) X(Vortex, 22) X(VortexRing, 23) X(Gust, 24) X(Node_Target_001, 25)          \
    X(Node_Target_002, 26) X(BatBounce, 27) X(WeakPoint, 28) X(Bonus_Ball_Death, 29)

// Turns a pair into an enumerator, for example "Node_Pit_006 = 6,"; the comma left after the last
// one is legal in an enum. The name is undefined again below because GameMode.h defines a macro of
// the same name.
#define VITREL_ENUM_VALUE(name, value) name = value,
// No brick has the value 0, so a zeroed BrickType matches no listed kind.
enum class BrickType : int32_t { VITREL_BRICK_TYPES(VITREL_ENUM_VALUE) };
enum class BallType : int32_t { VITREL_BALL_TYPES(VITREL_ENUM_VALUE) };
enum class PowerupType : int32_t { VITREL_POWERUP_TYPES(VITREL_ENUM_VALUE) };
// PitData starts its type at 0, which is outside this list and so marks no listed pit.
enum class PitType : int32_t { VITREL_PIT_TYPES(VITREL_ENUM_VALUE) };
// Number and name suffix differ for two kinds: 5 is Node_Wall_006 and 6 is Node_Wall_005. Don't
// build a wall name from its number.
enum class WallType : int32_t { VITREL_WALL_TYPES(VITREL_ENUM_VALUE) };
// Scoped enums are required: this one and EffectsResourceType share names such as
// Node_Particle_001, which would clash as plain enums in one namespace.
enum class ParticlesType : int32_t { VITREL_PARTICLES_TYPES(VITREL_ENUM_VALUE) };
enum class EffectsResourceType : int32_t { VITREL_EFFECTS_RESOURCE_TYPES(VITREL_ENUM_VALUE) };
#undef VITREL_ENUM_VALUE

}  // namespace Vitrel::Gameplay
