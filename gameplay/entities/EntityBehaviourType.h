/*
 * Keeps the behaviour types as one list of name and value pairs, and expands that list wherever a
 * form of it is needed. Here it becomes the enumerators; in the source file it fills the table
 * that ToString reads, so names and values cannot drift apart. The count is the one part kept by
 * hand, and a compile-time check beside the table ties it to the list.
 */
#pragma once
// The only key by which entity behaviours are created: the behaviour factory
// builds one to three behaviour objects for each value. Values 50 and 80 have
// no construction; the factory refuses them like any unknown value.
#include <cstdint>
#include <string>

namespace Vitrel::Gameplay {

// X is a macro the user of the list supplies; it is applied to each pair in turn. To add a type,
// append X(NewName, 152) after the last entry, end the line before it with a backslash, and raise
// the count to 153. Values are written out, so the order of entries does not matter, but they must
// cover 0 up to the count without gaps: dropping an entry from the middle leaves its slot unnamed
// and stops the build. That is also why 50 and 80 have to stay listed.
#define VITREL_ENTITY_BEHAVIOUR_TYPES(X)                                                                      \
    X(Bomb, 0) X(ApplyThrust, 1) X(RocketCollide, 2) X(RocketFlyCollide, 3) X(BatBallLaunch, 4)               \
    X(VortexGust, 5) X(SpawnerOfBubbles, 6) X(Vortexer, 7) X(Guster, 8) X(TimeoutBubble, 9)                   \
    X(FragmentDestroyer, 10) X(CollisionBallBrick, 11) X(CollisionPitAny, 12) X(CollisionBatBall, 13)         \
    X(CollisionBatBrick, 14) X(CollisionBatPowerup, 15) X(CollisionWallAny, 16) X(CollisionBatFragment, 17)   \
    X(Unstoppable, 18) X(DoubleBall, 19) X(Planetoid, 20) X(ShardStorm, 21) X(SpawnFragmentsOnDestroy, 22)    \
    X(ChancedSpawnedPowerupOnDestroy, 23) X(CollisionDeath, 24) X(BatShardStorm, 25)                          \
    X(BatPowerConsumption, 26) X(BatShield, 27) X(SpawnEffectAfterDestroy, 28) X(ApplyGravityToBat, 29)       \
    X(CollisionBallWall, 30) X(MoveState1, 31) X(MoveState2, 32) X(SnakeAttack, 33)                           \
    X(SnakePrepareAttack, 34) X(SnakeWaitBetweenAttack, 35) X(SnakeBodyConnector, 36)                         \
    X(SnakeBodyRespawner, 37) X(SnakeCollision, 38) X(SnakeHeadAnim, 39) X(SetTargetVisual, 40)               \
    X(CollisionBallCreateShockwave, 41) X(EndlessMovement, 42) X(CollisionBallBall, 43)                       \
    X(EntityBehaviourBatControl, 44) X(UseJointMotor, 45) X(BallReturnOnRetrieval, 46)                        \
    X(SpawnPowerupOnDestroy, 47) X(AchievementOverkill, 48) X(BatShuffle, 49) X(ContinuousCameraShake, 50)    \
    X(BlowupInSlowmo, 51) X(OctopusEntry, 52) X(OctopusRun, 53) X(OctopusFaceHit, 54)                         \
    X(OctopusPrepareAttack, 55) X(OctopusAttack, 56) X(OctopusMoveDownToAttack, 57)                           \
    X(OctopusShowAggression, 58) X(OctopusMoveState1, 59) X(OctopusMoveState2, 60) X(Oscillate, 61)           \
    X(TentacleController, 62) X(TentacleRespawner, 63) X(TenticleDeath, 64)                                   \
    X(TenticleSpawnFragmentsAndEffectProxy, 65) X(ApplyGustVisualEffect, 66) X(XenonEntrance, 67)             \
    X(XenonPrepareAttack, 68) X(XenonFaceController, 69) X(ReverseLevers, 70) X(XenonLeversConfigure, 71)     \
    X(XenonCannonsController, 72) X(XenonPlanetoidCannonCollision, 73) X(XenonPlanetoidCannonDelay1, 74)      \
    X(XenonPlanetoidCannonDelay2, 75) X(XenonPlanetoidCannonFast, 76) X(XenonPlanetoidCannonFastDelay, 77)    \
    X(XenonAlienGust, 78) X(XenonAlienGustTimeout, 79) X(AlienBeamWeapon, 80) X(XenonMoveState1, 81)          \
    X(XenonMoveState2, 82) X(XenonMoveState3, 83) X(XenonMoveState4, 84) X(XenonMoveState5, 85)               \
    X(XenonMoveState6, 86) X(XenonFollowPlayer, 87) X(XenonLaserAttack, 88) X(XenonDestroy, 89)               \
    X(BadBatIdle, 90) X(BadPitState, 91) X(LaunchBadBall, 92) X(LaunchBadBallDelay, 93)                       \
    X(CollisionBadBatBall, 94) X(CollisionBadBatOpenBall, 95) X(CollisionBadBrickAny, 96)                     \
    X(CollisionBatBadBall, 97) X(BadBatBlowUpWithSlowMo, 98) X(ElectricAvenueFollowPlayer, 99)                \
    X(ElectricAvenueMoveState1, 100) X(ElectricAvenueMoveState2, 101) X(ElectricAvenueMoveState3, 102)        \
    X(ElectricAvenuePlugHit, 103) X(ElectricAvenue, 104) X(ElectricAvenueVolnerable, 105)                     \
    X(ElectricAvenuePlugBackIn, 106) X(ElectricAvenueLookAtPlayer, 107) X(ElectricAvenueBeamWeapon, 108)      \
    X(ElectricAvenueFireBeam, 109) X(ElectricAvenueFireBeam2, 110) X(ElectricAvenueFireBeam3, 111)            \
    X(ElectricAvenueAnims, 112) X(ElectricAvenueFireBeamManual, 113) X(FreezeBossFSM, 114)                    \
    X(FreezeBossEntranceShake, 115) X(FreezeBossEntranceMovement, 116) X(FreezeBossIdleMovement, 117)         \
    X(FreezeBossFreakOutMovement, 118) X(FreezeBossBoilerController, 119) X(FreezeBossFaceController, 120)    \
    X(FreezeBossShieldController, 121) X(FreezeBossWeightController, 122) X(SteamBossFSM, 123)                \
    X(SteamBossBoilerController, 124) X(SteamBossShieldController, 125) X(SteamBossWeightController, 126)     \
    X(SteamBossEntranceMovement, 127) X(ClockBossFace, 128) X(ClockBossHand, 129) X(ClockAttackBrick, 130)    \
    X(ClockDestroy, 131) X(BadBat2Idle, 132) X(BadBatFireBeam, 133) X(BadBatSpawnAttack, 134)                 \
    X(BadBatVisualTarget, 135) X(BadBatPitCollision, 136) X(CollisionBadBat2OpenBall, 137)                    \
    X(BadBatVisualTargetCollision, 138) X(BadBat2BackingDeath, 139) X(FlowerBossHead, 140)                    \
    X(FlowerPetal, 141) X(FlowerGuillotinePetal, 142) X(FlowerBossDeath, 143) X(SnakeFixAnchor, 144)          \
    X(SnakeDeathCameraShake, 145) X(DisableCameraTracking, 146) X(SpeedUpJointMotor, 147)                     \
    X(FixJointAngleLimits, 148) X(RemoveGustVortexEffect, 149) X(DestroyOnOutOfGameField, 150)                \
    X(CollisionShardStormAny, 151)

// The fixed int32_t base lets a variable hold any 32-bit number after a cast, such as 200 or -1,
// so code that receives a type cannot assume it is a listed one. Being a scoped enum, it needs a
// static_cast before it can serve as an index.
enum class EntityBehaviourType : int32_t {
// X(Bomb, 0) turns into "Bomb = 0,". Two entries with the same value would still compile here, as
// aliases; the name table catches them, since the later name overwrites the earlier and, with as
// many entries as the count, some other slot stays empty.
#define VITREL_ENTITY_BEHAVIOUR_ENUM(name, value) name = value,
    VITREL_ENTITY_BEHAVIOUR_TYPES(VITREL_ENTITY_BEHAVIOUR_ENUM)
#undef VITREL_ENTITY_BEHAVIOUR_ENUM
};

// One more than the highest value, 151. It sizes the name table and bounds the check in ToString.
// Set too high, it leaves an empty name and fails the static_assert; set too low, the table's
// constant evaluation writes past its end and does not compile.
inline constexpr int kEntityBehaviourTypeCount = 152;

// The value's name, or its number for a value outside the enumeration (the
// text the factory puts into "Unhandled behaviour type {0}").
std::string ToString(EntityBehaviourType type);

}  // namespace Vitrel::Gameplay
