// What the entities factory asks the behaviour factory for, kind by kind:
// the brick table's 70 rows (types, flags and when the flags are set), the
// common brick tail by mode, the balls, bats, pit, wall, shards and
// power-ups. A journal in place of the constructions records each request
// with the brick's flags at that moment, so boss rows can be read before
// their fights are built.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/levels/LevelBuildWorld.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"

namespace LevelBuildTest {
namespace {

using T = EntityBehaviourType;
using Switches = Vitrel::Tutorial::VitrelTutorialSwitches;

struct Flags {
    // The defaults describe an ordinary brick: it can be destroyed, counts in the clean-up and
    // reacts fully to gust and vortex.
    bool indestructible = false;
    bool autoDestroy = true;
    bool immediate = false;
    float gust = 1.0f, vortex = 1.0f;
    // Compares the floats exactly, which holds because the expected values are either copied from
    // a spawned brick or the same literals.
    bool operator==(const Flags&) const = default;
};

// Takes a copy of the entity's flags at the time of the call. Only a Brick has DestroyImmediate,
// so for other entities immediate stays false.
Flags FlagsOf(const GameEntity& entity) {
    Flags flags{entity.IsIndestructible(), entity.IsMonoAutoDestroy(), false, entity.GustModifier(),
                entity.VortexModifier()};
    if (auto* brick = dynamic_cast<const Brick*>(&entity)) flags.immediate = brick->DestroyImmediate;
    return flags;
}

// One call to the journal. The flags are stored by value, so changes made to the entity afterwards
// do not alter the entry.
struct Request {
    T type;
    std::vector<std::any> args;
    Flags flags;
};

class JournalFactory final : public Levels::EntityBehavioursFactory {
public:
    JournalFactory() : Levels::EntityBehavioursFactory(Services{}) {}
    // Claims to build any type, so the boss types that the level's factory does not build are not
    // held back on that account.
    bool Builds(EntityBehaviourType) const override { return true; }
    // Writes the request down and attaches nothing, so a created entity has its flags set but none
    // of the behaviours asked for. The entity is dereferenced and must not be null.
    Behaviours AddBehaviour(const std::shared_ptr<GameEntity>& entity, EntityBehaviourType type,
                            const std::vector<std::any>& args) override {
        requests.push_back({type, args, FlagsOf(*entity)});
        return {};
    }
    std::vector<T> Types() const {
        std::vector<T> types;
        for (const Request& r : requests) types.push_back(r.type);
        return types;
    }
    std::vector<Request> requests;
};

class FirstBehaviours : public LevelBuildWorld {
public:
    // The switches are static, so whatever a test turned on is cleared to no flags here, before
    // the next test starts.
    ~FirstBehaviours() override { Switches::SetGamePlayInterventions(static_cast<Switches::GamePlayInterventionFlags>(0)); }
    // The level's factories for `mode`, the journal in place of the
    // behaviour factory.
    void Use(GameMode mode) {
        // UseLevel goes first because it sets up the level's factories; the journal then replaces
        // the behaviour factory in the entities factory just made.
        UseLevel(mode, *SmallLevel());
        journal = std::make_shared<JournalFactory>();
        Factory().SetBehavioursFactory(journal);
    }
    // Empties the journal first, so after a call it holds only the requests for this one entity.
    // The result is null when the factory makes none.
    std::shared_ptr<GameEntity> Make(const LevelEntityData& record) {
        journal->requests.clear();
        return Factory().CreateEntity(record);
    }
    std::shared_ptr<JournalFactory> journal;
};

// -- the brick table ----------------------------------------------------------

// The game's brick kinds that do anything of their own. Flags: I
// indestructible, K kept out of the clean-up of remaining bricks, D
// destroyed at once, F flags set first, G gust and vortex off at the end.
struct Row {
    // Letters are looked up one by one, so their order in the string means nothing and an empty
    // string sets no flag.
    const char* flags;
    // The kind's own behaviours in the order they must be asked for, without the tail that bricks
    // share.
    std::vector<T> own;
};

// A kind missing from this map is expected to ask for the common tail alone and to keep its flags
// as spawned.
const std::map<BrickType, Row>& SpecialKinds() {
    using B = BrickType;
    static const std::map<BrickType, Row> rows = {
        {B::Node_Brick_002, {"", {T::TimeoutBubble}}},
        {B::Node_Brick_003, {"", {T::Planetoid}}},
        {B::Node_Brick_004, {"", {T::SpawnerOfBubbles}}},
        {B::Node_Brick_007, {"", {T::SpeedUpJointMotor}}},
        {B::Node_Brick_008,
         {"", {T::ApplyGravityToBat, T::SnakeBodyRespawner, T::SnakeBodyConnector, T::DisableCameraTracking}}},
        {B::Node_Brick_009,
         {"K", {T::SnakeFixAnchor, T::MoveState1, T::SnakeWaitBetweenAttack, T::SnakeHeadAnim, T::SetTargetVisual}}},
        {B::Node_Brick_013, {"I", {}}},
        {B::Node_Brick_014, {"I", {}}},
        {B::Node_Brick_015, {"IF", {T::SetTargetVisual, T::CollisionBadBrickAny}}},
        {B::Node_Brick_018, {"", {T::Guster, T::RemoveGustVortexEffect}}},
        {B::Node_Brick_019, {"", {T::RocketCollide}}},
        {B::Node_Brick_020, {"", {T::Bomb}}},
        {B::Node_Brick_021, {"", {T::Vortexer}}},
        {B::Node_Brick_024, {"", {T::FixJointAngleLimits, T::ApplyGravityToBat}}},
        {B::Node_Brick_025, {"", {T::DestroyOnOutOfGameField}}},
        {B::Node_Brick_026, {"", {T::DestroyOnOutOfGameField}}},
        {B::Node_Brick_027, {"", {T::DestroyOnOutOfGameField}}},
        {B::Node_Octopus_001, {"D", {T::TenticleDeath}}},
        {B::Node_Octopus_002, {"IG", {T::TentacleController, T::Oscillate}}},
        {B::Node_Octopus_003, {"KIG", {}}},
        {B::Node_Octopus_004, {"KIG", {}}},
        {B::Node_Octopus_005, {"KIG", {T::OctopusPrepareAttack}}},
        {B::Node_Octopus_006, {"KG", {T::OctopusEntry, T::OctopusFaceHit, T::SetTargetVisual, T::TentacleRespawner}}},
        {B::Node_BadBat_001,
         {"KF", {T::BadBat2Idle, T::BadBatSpawnAttack, T::CollisionBadBatBall, T::CollisionBadBat2OpenBall}}},
        {B::Node_BadBat_002, {"KF", {T::BadBatPitCollision, T::BadBat2BackingDeath}}},
        {B::Node_BadBat_003, {"KF", {T::BadBatVisualTarget, T::BadBatVisualTargetCollision}}},
        {B::Node_BadBat_005, {"KF", {T::BadPitState}}},
        {B::Node_BadBat_006, {"IF", {T::ElectricAvenueBeamWeapon}}},
        {B::Node_Flower_001, {"K", {T::FlowerBossHead}}},
        {B::Node_Flower_002, {"", {T::FlowerPetal}}},
        {B::Node_Flower_003, {"", {T::FlowerPetal}}},
        {B::Node_Flower_004, {"", {T::FlowerPetal}}},
        {B::Node_Flower_005, {"", {T::FlowerPetal}}},
        {B::Node_SteamBoss_001, {"KF", {T::SteamBossEntranceMovement, T::FreezeBossFaceController}}},
        {B::Node_SteamBoss_002, {"KF", {T::SteamBossShieldController}}},
        {B::Node_SteamBoss_003, {"KF", {T::SteamBossWeightController}}},
        {B::Node_SteamBoss_004, {"KF", {T::SteamBossFSM, T::SteamBossBoilerController}}},
        {B::Node_ClockBoss_001, {"", {T::ClockBossFace, T::SetTargetVisual}}},
        {B::Node_ClockBoss_004, {"", {T::ClockAttackBrick}}},
        {B::Node_ElectricAvenue_001,
         {"", {T::ElectricAvenueFollowPlayer, T::ElectricAvenueMoveState3, T::ElectricAvenue,
               T::ElectricAvenueFireBeam, T::ElectricAvenueAnims}}},
        {B::Node_ElectricAvenue_002, {"", {T::ElectricAvenuePlugHit}}},
        {B::Node_ElectricAvenue_006, {"", {T::ElectricAvenueBeamWeapon}}},
        {B::Node_XenonMother_001, {"K", {T::XenonMoveState1}}},
        {B::Node_XenonMother_002, {"K", {T::XenonLeversConfigure, T::XenonFaceController, T::XenonEntrance}}},
        {B::Node_XenonMother_003, {"K", {}}},
        {B::Node_XenonMother_004, {"K", {}}},
        {B::Node_XenonMother_005, {"K", {}}},
        {B::Node_XenonMother_006, {"K", {}}},
        {B::Node_XenonMother_007, {"KI", {T::XenonCannonsController, T::XenonPlanetoidCannonCollision}}},
        {B::Node_FreezeBoss_001, {"KF", {T::FreezeBossEntranceMovement, T::FreezeBossFaceController}}},
        {B::Node_FreezeBoss_002, {"KF", {T::FreezeBossShieldController}}},
        {B::Node_FreezeBoss_003, {"KF", {T::FreezeBossWeightController}}},
        {B::Node_FreezeBoss_004, {"KF", {T::FreezeBossFSM, T::FreezeBossBoilerController}}},
        {B::Node_BadBatFirst_001,
         {"KIF", {T::BadBatIdle, T::LaunchBadBallDelay, T::CollisionBadBatBall, T::CollisionBadBatOpenBall}}},
    };
    return rows;
}

bool Has(const char* flags, char flag) { return std::string(flags).find(flag) != std::string::npos; }

TEST_F(FirstBehaviours, EveryBrickKindGetsItsRowThenTheTailWithItsFlagsSetWhenTheTableSays) {
    // The macro list expands to each brick type by name, so a kind added to the enum's list is
    // tested here without further work.
    const std::vector<BrickType> kinds = {
#define VITREL_KIND(name, value) BrickType::name,
        VITREL_BRICK_TYPES(VITREL_KIND)
#undef VITREL_KIND
    };
    // Guards the size of the list: a new kind fails here, which is the reminder to decide whether
    // it needs a row of its own.
    ASSERT_EQ(kinds.size(), 70u);
    Use(GameMode::Classic);
    int id = 0;
    for (BrickType kind : kinds) {
        SCOPED_TRACE("brick kind " + std::to_string(static_cast<int>(kind)));
        auto found = SpecialKinds().find(kind);
        // A kind without a row gets an empty one, so the checks below need no special case.
        const Row row = found != SpecialKinds().end() ? found->second : Row{"", {}};
        auto brick = std::dynamic_pointer_cast<Brick>(Make(*BrickRecord(kind, ++id, Vector3(0, 10, 0))));
        ASSERT_NE(brick, nullptr) << log.Text();

        // The row's own types come first, followed by the three tail types of classic mode, in
        // this order.
        std::vector<T> expected = row.own;
        for (T tail : {T::SpawnFragmentsOnDestroy, T::AchievementOverkill, T::ChancedSpawnedPowerupOnDestroy})
            expected.push_back(tail);
        EXPECT_EQ(journal->Types(), expected);

        // The flags a brick of the kind has as spawned, without the factory.
        auto bare = Level().BricksController().SpawnBrick(*BrickRecord(kind, ++id, Vector3(0, 30, 0)));
        ASSERT_NE(bare, nullptr);
        const Flags spawned = FlagsOf(*bare);
        bare->Destroy(false);
        Flags set = spawned;
        // A flag the row does not name stays as spawned.
        if (Has(row.flags, 'I')) set.indestructible = true;
        if (Has(row.flags, 'K')) set.autoDestroy = false;
        if (Has(row.flags, 'D')) set.immediate = true;
        for (size_t i = 0; i < journal->requests.size(); ++i) {
            const bool own = i < row.own.size();
            // Own requests see the flags as spawned unless the row has F, and tail requests see
            // them as set. Node_Octopus_002, "IG" with two types of its own, must show spawned
            // flags at requests 0 and 1 and be indestructible from 2 to 4. Node_Brick_015, "IF",
            // is indestructible already at request 0.
            EXPECT_EQ(journal->requests[i].flags, own && !Has(row.flags, 'F') ? spawned : set) << "at request " << i;
        }
        // Added to the expected flags only after the loop, because the requests, tail included,
        // must still carry the spawned gust and vortex. For Node_Octopus_006 that means seven
        // requests with the old values and a finished brick with -0.5 and 0.
        if (Has(row.flags, 'G')) {
            set.gust = -0.5f;
            set.vortex = 0.0f;
        }
        EXPECT_EQ(FlagsOf(*brick), set);
        brick->RemoveAllBehaviours();
        brick->SetIsIndestructible(false);
        brick->Destroy(false);
    }
}

// -- the tail by mode -----------------------------------------------------------

struct TailCase {
    // A game mode and the requests a plain brick makes in it, in order.
    GameMode mode;
    std::vector<T> tail;
};

TEST_F(FirstBehaviours, APlainBricksTailFollowsTheModeAndCarriesItsFragmentCount) {
    // Shared by the two endless and the two time attack modes: no achievement and no chance of a
    // power-up, but the brick has to move.
    const std::vector<T> endless = {T::SpawnFragmentsOnDestroy, T::EndlessMovement};
    // Like the classic tail without AchievementOverkill, which of the modes listed here only
    // Classic asks for.
    const std::vector<T> classicType = {T::SpawnFragmentsOnDestroy, T::ChancedSpawnedPowerupOnDestroy};
    const std::vector<TailCase> cases = {
        {GameMode::Classic, {T::SpawnFragmentsOnDestroy, T::AchievementOverkill, T::ChancedSpawnedPowerupOnDestroy}},
        {GameMode::TimeAttack, endless},
        {GameMode::Endless, endless},
        {GameMode::EndlessCoop, endless},
        {GameMode::TimeAttackCoop, endless},
        {GameMode::TimeTrail, classicType},
        {GameMode::Bonus, classicType},
        {GameMode::BossRush, classicType},
    };
    for (const TailCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)));
        Use(c.mode);
        // Node_Brick_001 has no row in the table above, so the journal holds the tail and nothing
        // else.
        auto brick = std::dynamic_pointer_cast<Brick>(Make(*BrickRecord(BrickType::Node_Brick_001, 1, Vector3())));
        ASSERT_NE(brick, nullptr);
        EXPECT_EQ(journal->Types(), c.tail);
        // The fragments request is at index 0 because the kind has no types of its own ahead of
        // the tail.
        ASSERT_EQ(journal->requests[0].args.size(), 1u);
        // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
        // type is reported by the assertion below.
        const int* count = std::any_cast<int>(&journal->requests[0].args[0]);
        ASSERT_NE(count, nullptr) << "the fragment count travels as an int";
        EXPECT_EQ(*count, brick->BrickData().FragmentsCount);
        // Without this, a count of zero on both sides would pass the comparison above.
        EXPECT_GT(*count, 0);
        // The level is taken down at the end of each mode, so the next call to Use starts without
        // the entities of the last.
        levelEntities->Destroy();
        levelEntities.reset();
    }
}

TEST_F(FirstBehaviours, ABrickOnAMotorHingeAlsoDrivesItsMotor) {
    Use(GameMode::Classic);
    auto record = BrickRecord(BrickType::Node_Brick_007, 1, Vector3());
    // The request depends on this field of the record and not on the kind, so it has to be set
    // before the brick is made.
    record->UseJointMotor = true;
    Make(*record);
    // UseJointMotor belongs inside the tail, between the achievement and the power-up, and not at
    // its end. SpeedUpJointMotor comes first as the kind's own type.
    EXPECT_EQ(journal->Types(), (std::vector<T>{T::SpeedUpJointMotor, T::SpawnFragmentsOnDestroy,
                                                T::AchievementOverkill, T::UseJointMotor,
                                                T::ChancedSpawnedPowerupOnDestroy}));
}

// -- the other kinds ------------------------------------------------------------

struct BallCase {
    // A ball kind and the complete list of requests it must make, in order.
    BallType type;
    std::vector<T> types;
};

TEST_F(FirstBehaviours, ABallsRulesFollowItsKind) {
    // The light ball makes the same requests as the standard one. The bonus ball keeps just the
    // three collision types, with no shockwave and no return.
    const std::vector<T> common = {T::CollisionBallBrick, T::CollisionBallWall, T::CollisionBallBall,
                                   T::CollisionBallCreateShockwave, T::BallReturnOnRetrieval};
    std::vector<T> heavy = common;
    // Unstoppable comes after the common types, and the order is compared too.
    heavy.push_back(T::Unstoppable);
    const std::vector<BallCase> cases = {
        {BallType::Node_Ball_001, common},
        {BallType::Node_LightBall_001, common},
        {BallType::Node_HeavyBall_001, heavy},
        {BallType::Node_BonusBall_001, {T::CollisionBallBrick, T::CollisionBallWall, T::CollisionBallBall}},
    };
    Use(GameMode::Classic);
    // One level serves the four kinds; Make empties the journal, so the requests of one ball do
    // not run into the next.
    for (const BallCase& c : cases) {
        SCOPED_TRACE("ball kind " + std::to_string(static_cast<int>(c.type)));
        auto ball = Make(LevelBallData(Vector3(0, -30, 0), Vector3(), Vector3(1, 1, 1), c.type, PitType::Node_Pit_001, 0));
        ASSERT_NE(ball, nullptr) << log.Text();
        EXPECT_EQ(journal->Types(), c.types);
    }
}

struct BatCase {
    GameMode mode;
    // Goes into the pit data from which the bat's record is made; the mode alone does not say
    // whether the level is a bonus level.
    bool bonusLevel;
    std::vector<T> types;
};

TEST_F(FirstBehaviours, ABatsPowersAreLeftOffOnABonusLevelAndCoopBatsShuffle) {
    // The five types dropped on a bonus level. They are asked for ahead of the collisions, so they
    // lead the list when present.
    const std::vector<T> powers = {T::BatShardStorm, T::BatBallLaunch, T::VortexGust, T::BatShield,
                                   T::BatPowerConsumption};
    // Asked for in every mode and on both kinds of level tested here, bonus or not.
    const std::vector<T> always = {T::CollisionBatFragment, T::CollisionBatBall, T::CollisionBatBadBall,
                                   T::CollisionBatBrick,    T::FragmentDestroyer, T::CollisionBatPowerup,
                                   T::EntityBehaviourBatControl};
    // Takes the first list by value and appends to the copy, so powers and always can be used
    // again for the next row.
    auto join = [](std::vector<T> a, const std::vector<T>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The two conditions are independent. Endless co-op off a bonus level gives 5 powers, 7 common
    // types and the shuffle, 13 in all; time attack co-op on one gives 7 and the shuffle, 8 in
    // all.
    const std::vector<BatCase> cases = {
        {GameMode::Classic, false, join(powers, always)},
        {GameMode::Classic, true, always},
        {GameMode::EndlessCoop, false, join(join(powers, always), {T::BatShuffle})},
        {GameMode::TimeAttackCoop, true, join(always, {T::BatShuffle})},
    };
    for (const BatCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + (c.bonusLevel ? " bonus level" : ""));
        Use(c.mode);
        // Built by hand instead of taken from the small level, because the bonus flag has to
        // change from case to case.
        const LevelPitData pit(PitType::Node_Pit_001, Vector3(0, -46, 0), Vector3(1, 1, 1), "Node_Pit_001",
                               c.bonusLevel);
        ASSERT_NE(Make(LevelBatData(pit, 0)), nullptr) << log.Text();
        EXPECT_EQ(journal->Types(), c.types);
        // Each case makes player 0's bat anew, so the level holding the last one is removed first.
        levelEntities->Destroy();
        levelEntities.reset();
    }
}

TEST_F(FirstBehaviours, ThePitWallShardsAndPowerupsGetTheirRulesWithTheImpactTemplates) {
    Use(GameMode::Classic);
    const FragmentsResources& fragments = *entities->FragmentsResources;
    // Both are dereferenced for their root object further down, so the test has to stop here if
    // the content lacks either.
    ASSERT_TRUE(fragments.ShardImpact() && fragments.ShardStormImpact()) << "the content has both impacts";

    Make(*SmallLevel()->LevelPit);
    EXPECT_EQ(journal->Types(), (std::vector<T>{T::CollisionPitAny}));
    Make(*SmallLevel()->LevelWall);
    EXPECT_EQ(journal->Types(), (std::vector<T>{T::CollisionWallAny}));
    Make(LevelPowerupData(0, Vector3(0, 10, 0), Vector3(), Vector3(1, 1, 1)));
    EXPECT_EQ(journal->Types(), (std::vector<T>{T::ApplyGravityToBat}));

    // The two sorts of shard differ in their last request and in the impact object that travels
    // with it.
    struct ShardCase {
        bool storm;
        T last;
        Engine::GameObject* impact;
    };
    for (const ShardCase& c : {ShardCase{false, T::SpawnEffectAfterDestroy, fragments.ShardImpact()->root()},
                               ShardCase{true, T::CollisionShardStormAny, fragments.ShardStormImpact()->root()}}) {
        SCOPED_TRACE(c.storm ? "storm part" : "shard");
        Make(LevelShardData(Vector3(0, 10, 0), Vector3(), 2, c.storm));
        EXPECT_EQ(journal->Types(), (std::vector<T>{T::CollisionDeath, T::CollisionBallBrick, c.last}));
        // The impact is an argument of the last request, the one whose type differs between the
        // two cases.
        ASSERT_EQ(journal->requests.back().args.size(), 1u);
        // Pointers are compared, so the request must carry the root of the template itself and not
        // an instance made from it. The any_cast throws if the argument is stored as any other
        // type.
        EXPECT_EQ(std::any_cast<Engine::GameObject*>(journal->requests.back().args[0]), c.impact);
    }
}

TEST_F(FirstBehaviours, APowerupHeldBackByTheTutorialMakesNoEntityAndAsksForNothing) {
    Use(GameMode::Classic);
    // Stays on until the fixture's destructor clears it, so a power-up asked for later in this
    // test would be held back as well.
    Switches::SetGamePlayInterventions(Switches::GamePlayInterventionFlags::DisablePowerUps);
    EXPECT_EQ(Make(LevelPowerupData(0, Vector3(0, 10, 0), Vector3(), Vector3(1, 1, 1))), nullptr);
    // Make emptied the journal just before, so this shows that the refusal comes before the first
    // request.
    EXPECT_TRUE(journal->requests.empty());
    // A null result alone could hide a power-up that was spawned and then dropped; the
    // controller's count rules that out.
    EXPECT_EQ(Level().PowerupsController().SpawnedCount(), 0);
}

}  // namespace
}  // namespace LevelBuildTest
