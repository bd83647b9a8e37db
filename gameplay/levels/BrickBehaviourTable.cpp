/*
 * Builds one table that gives each brick kind its spawn flags and behaviour types, and answers
 * lookups by kind. SpecialRows lists the kinds that differ from a plain brick. BuildTable first
 * lays down a plain row for each kind in the type list, then overwrites the rows that have a
 * special version. The result is built once, on first use, and is only read after that, so the
 * references both public functions return stay valid for the rest of the program.
 */
#include "gameplay/levels/BrickBehaviourTable.h"

#include <algorithm>

namespace Vitrel::Gameplay::Levels {

namespace {

using B = Gameplay::BrickType;
using T = EntityBehaviourType;

// The rows of the kinds that have anything of their own; every other kind
// is a plain brick.
std::vector<BrickBehaviourRow> SpecialRows() {
    // Makes a row with a kind and its behaviour types and nothing else. The three optional flags
    // stay empty, which means "leave as spawned" and is not the same as false.
    auto row = [](B type, std::vector<T> types) {
        BrickBehaviourRow r;
        r.type = type;
        r.types = std::move(types);
        return r;
    };
    // Flag setters that read as the table does.
    auto indestructible = [](BrickBehaviourRow r) {
        // This wrapper and the four below take a row by value, change one field and return the
        // row. No two touch the same field, so they can be nested in any order with the same
        // result.
        r.isIndestructible = true;
        return r;
    };
    auto keptFromCleanUp = [](BrickBehaviourRow r) {
        // The one setter that writes false. An explicit false overrides what the brick was spawned
        // with, while a row without this wrapper leaves the spawned value alone.
        r.isMonoAutoDestroy = false;
        return r;
    };
    auto first = [](BrickBehaviourRow r) {
        // Changes only when the flags are applied, not which ones. It matters for kinds whose
        // behaviours read the flags while being constructed.
        r.flagsFirst = true;
        return r;
    };
    auto noGustVortex = [](BrickBehaviourRow r) {
        // A plain bool and not an optional: a row can turn gust and vortex off, but has no way to
        // ask for them to be turned on.
        r.disableVortexGust = true;
        return r;
    };
    auto immediate = [](BrickBehaviourRow r) {
        // Rows without this wrapper keep the flag empty, so it is never forced to false by this
        // table.
        r.destroyImmediate = true;
        return r;
    };

    // Read each entry from the inside out. Node_Brick_015, for example, ends up with two behaviour
    // types, isIndestructible true and flagsFirst true, while isMonoAutoDestroy and
    // destroyImmediate stay empty. The order inside the braces is the order the behaviours are
    // asked for, so do not sort it. List a kind only once: a second entry would replace the first
    // as a whole, not add to it.
    return {
        row(B::Node_Brick_002, {T::TimeoutBubble}),
        row(B::Node_Brick_003, {T::Planetoid}),
        row(B::Node_Brick_004, {T::SpawnerOfBubbles}),
        row(B::Node_Brick_007, {T::SpeedUpJointMotor}),
        row(B::Node_Brick_008,
            {T::ApplyGravityToBat, T::SnakeBodyRespawner, T::SnakeBodyConnector, T::DisableCameraTracking}),
        keptFromCleanUp(row(B::Node_Brick_009, {T::SnakeFixAnchor, T::MoveState1, T::SnakeWaitBetweenAttack,
                                                 T::SnakeHeadAnim, T::SetTargetVisual})),
        indestructible(row(B::Node_Brick_013, {})),
        indestructible(row(B::Node_Brick_014, {})),
        first(indestructible(row(B::Node_Brick_015, {T::SetTargetVisual, T::CollisionBadBrickAny}))),
        row(B::Node_Brick_018, {T::Guster, T::RemoveGustVortexEffect}),
        row(B::Node_Brick_019, {T::RocketCollide}),
        row(B::Node_Brick_020, {T::Bomb}),
        row(B::Node_Brick_021, {T::Vortexer}),
        row(B::Node_Brick_024, {T::FixJointAngleLimits, T::ApplyGravityToBat}),
        row(B::Node_Brick_025, {T::DestroyOnOutOfGameField}),
        row(B::Node_Brick_026, {T::DestroyOnOutOfGameField}),
        row(B::Node_Brick_027, {T::DestroyOnOutOfGameField}),
        immediate(row(B::Node_Octopus_001, {T::TenticleDeath})),
        noGustVortex(indestructible(row(B::Node_Octopus_002, {T::TentacleController, T::Oscillate}))),
        noGustVortex(indestructible(keptFromCleanUp(row(B::Node_Octopus_003, {})))),
        noGustVortex(indestructible(keptFromCleanUp(row(B::Node_Octopus_004, {})))),
        noGustVortex(indestructible(keptFromCleanUp(row(B::Node_Octopus_005, {T::OctopusPrepareAttack})))),
        noGustVortex(keptFromCleanUp(row(
            B::Node_Octopus_006, {T::OctopusEntry, T::OctopusFaceHit, T::SetTargetVisual, T::TentacleRespawner}))),
        first(keptFromCleanUp(row(B::Node_BadBat_001, {T::BadBat2Idle, T::BadBatSpawnAttack, T::CollisionBadBatBall,
                                                       T::CollisionBadBat2OpenBall}))),
        first(keptFromCleanUp(row(B::Node_BadBat_002, {T::BadBatPitCollision, T::BadBat2BackingDeath}))),
        first(keptFromCleanUp(row(B::Node_BadBat_003, {T::BadBatVisualTarget, T::BadBatVisualTargetCollision}))),
        first(keptFromCleanUp(row(B::Node_BadBat_005, {T::BadPitState}))),
        first(indestructible(row(B::Node_BadBat_006, {T::ElectricAvenueBeamWeapon}))),
        keptFromCleanUp(row(B::Node_Flower_001, {T::FlowerBossHead})),
        row(B::Node_Flower_002, {T::FlowerPetal}),
        row(B::Node_Flower_003, {T::FlowerPetal}),
        row(B::Node_Flower_004, {T::FlowerPetal}),
        row(B::Node_Flower_005, {T::FlowerPetal}),
        first(keptFromCleanUp(
            row(B::Node_SteamBoss_001, {T::SteamBossEntranceMovement, T::FreezeBossFaceController}))),
        first(keptFromCleanUp(row(B::Node_SteamBoss_002, {T::SteamBossShieldController}))),
        first(keptFromCleanUp(row(B::Node_SteamBoss_003, {T::SteamBossWeightController}))),
        first(keptFromCleanUp(row(B::Node_SteamBoss_004, {T::SteamBossFSM, T::SteamBossBoilerController}))),
        row(B::Node_ClockBoss_001, {T::ClockBossFace, T::SetTargetVisual}),
        row(B::Node_ClockBoss_004, {T::ClockAttackBrick}),
        row(B::Node_ElectricAvenue_001, {T::ElectricAvenueFollowPlayer, T::ElectricAvenueMoveState3,
                                         T::ElectricAvenue, T::ElectricAvenueFireBeam, T::ElectricAvenueAnims}),
        row(B::Node_ElectricAvenue_002, {T::ElectricAvenuePlugHit}),
        row(B::Node_ElectricAvenue_006, {T::ElectricAvenueBeamWeapon}),
        keptFromCleanUp(row(B::Node_XenonMother_001, {T::XenonMoveState1})),
        keptFromCleanUp(
            row(B::Node_XenonMother_002, {T::XenonLeversConfigure, T::XenonFaceController, T::XenonEntrance})),
        keptFromCleanUp(row(B::Node_XenonMother_003, {})),
        keptFromCleanUp(row(B::Node_XenonMother_004, {})),
        keptFromCleanUp(row(B::Node_XenonMother_005, {})),
        keptFromCleanUp(row(B::Node_XenonMother_006, {})),
        indestructible(keptFromCleanUp(
            row(B::Node_XenonMother_007, {T::XenonCannonsController, T::XenonPlanetoidCannonCollision}))),
        first(keptFromCleanUp(
            row(B::Node_FreezeBoss_001, {T::FreezeBossEntranceMovement, T::FreezeBossFaceController}))),
        first(keptFromCleanUp(row(B::Node_FreezeBoss_002, {T::FreezeBossShieldController}))),
        first(keptFromCleanUp(row(B::Node_FreezeBoss_003, {T::FreezeBossWeightController}))),
        first(keptFromCleanUp(row(B::Node_FreezeBoss_004, {T::FreezeBossFSM, T::FreezeBossBoilerController}))),
        first(indestructible(keptFromCleanUp(row(B::Node_BadBatFirst_001, {T::BadBatIdle, T::LaunchBadBallDelay,
                                                                            T::CollisionBadBatBall,
                                                                            T::CollisionBadBatOpenBall})))),
    };
}

std::vector<BrickBehaviourRow> BuildTable() {
    std::vector<BrickBehaviourRow> table;
// The initializer is positional and must follow the field order of BrickBehaviourRow: type, three
// empty optionals, two false bools, no types. A field added or moved in the struct has to be
// matched here.
#define VITREL_BRICK_ROW(name, value) table.push_back(BrickBehaviourRow{B::name, {}, {}, {}, false, false, {}});
    // Rows are appended in the order the type list names the kinds, and that becomes the order of
    // the public table.
    VITREL_BRICK_TYPES(VITREL_BRICK_ROW)
#undef VITREL_BRICK_ROW
    for (BrickBehaviourRow& special : SpecialRows()) {
        // The special row takes the plain row's place, so the table keeps its length and order. A
        // special row whose kind is not in the type list finds no place and is dropped silently.
        auto at = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.type == special.type; });
        if (at != table.end()) *at = std::move(special);
    }
    return table;
}

}  // namespace

const std::vector<BrickBehaviourRow>& BrickBehaviourTable() {
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together. This also avoids depending on the initialisation order of globals in other
    // source files.
    static const std::vector<BrickBehaviourRow> table = BuildTable();
    return table;
}

const BrickBehaviourRow& BrickBehaviours(Gameplay::BrickType type) {
    // Returned for a value that is not in the table. Its type field holds the default value and
    // not the one asked for, so callers should keep using their own type.
    static const BrickBehaviourRow plain{};
    const auto& table = BrickBehaviourTable();
    auto at = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.type == type; });
    return at != table.end() ? *at : plain;
}

}  // namespace Vitrel::Gameplay::Levels
