// What dying bricks drop and the clean-up rules: fragments, the shared
// power-up cooldown, the fragment destroyer's batches, the out-of-field
// removal, the camera-tracking switch and the target marker.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/entities/FragmentsController.h"
#include "gameplay/entities/PowerupsController.h"
#include "gameplay/entities/behaviours/SpecialsWorld.h"

namespace BrickTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;
using Vitrel::Audio::AudioId;

// Notes the fragment and power-up records asked for; makes nothing.
struct DropRecorder final : EntitiesFactory {
    // The casts tell the two kinds of record apart, and any other kind passes without a note. The
    // null result means that a behaviour using this factory must cope with getting no entity back.
    std::shared_ptr<GameEntity> CreateEntity(const LevelEntityData& entry) override {
        if (auto* fragments = dynamic_cast<const LevelFragmentData*>(&entry)) fragmentAmounts.push_back(fragments->Amount);
        if (auto* powerup = dynamic_cast<const LevelPowerupData*>(&entry)) powerupOwners.push_back(powerup->OwnerIndex);
        return nullptr;
    }
    // One entry for each request, so the size tells how often a behaviour asked and the value how
    // many fragments it wanted.
    std::vector<int> fragmentAmounts;
    std::vector<int> powerupOwners;
};

// The level is started in the constructor, so every test begins in play. Bricks from SpawnBrick
// drop into the level's real controllers; the recorder sees only the behaviours that a test builds
// with it.
class Drops : public SpecialsWorld {
public:
    Drops() { StartLevel(); }
    DropRecorder drops;
};

TEST_F(Drops, ABrickClearedAwayDropsNothingAndOneKilledInPlayDropsItsFragments) {
    auto cleared = SpawnBrick(BrickType::Node_Brick_001, Vector3(-20, 0, 0));
    auto killed = SpawnBrick(BrickType::Node_Brick_001, Vector3(20, 0, 0));
    Steps(2);
    // A value away from both ends, so that any advance made by the clean-up would be seen.
    powerupCooldown.SetCurrentValue(0.5f);
    // The argument decides: false clears the brick away without drops or an advance of the
    // cooldown, true kills it and lets its fragments fall.
    cleared->Destroy(false);
    EXPECT_EQ(Level().FragmentsController().SpawnedCount(), 0);
    EXPECT_FLOAT_EQ(powerupCooldown.CurrentValue(), 0.5f) << "a cleanup does not count";
    killed->Destroy(true);
    EXPECT_GT(Level().FragmentsController().SpawnedCount(), 0);
}

TEST_F(Drops, TheSwarmModifierOfAnEndlessLevelDoublesTheFragments) {
    struct Case {
        std::optional<PowerupType> modifier;
        bool endless;
        int expected;
    };
    // The base amount is 3. It becomes 3 * 2 = 6 only when the modifier is Node_PUOMGBEES_001 and
    // the level is the endless one; another modifier, or the same one in an ordinary level, leaves
    // it at 3.
    for (const Case& c : {Case{std::nullopt, true, 3}, Case{PowerupType::Node_PUOMGBEES_001, true, 6},
                          Case{PowerupType::Node_PUMultiplier_001, true, 3},
                          Case{PowerupType::Node_PUOMGBEES_001, false, 3}}) {
        level.powerup = c.modifier;
        auto brick = SpawnBrick(BrickType::Node_Brick_001, Vector3(0, 20, 0));
        // The cast gives both branches of the choice the common base type, which the conditional
        // operator needs here.
        LevelController* controller = c.endless ? static_cast<LevelController*>(&level) : &playLevel;
        // Left in place, it would answer the same destruction next to the one under test.
        brick->RemoveBehaviour<EntityBehaviourCreateFragmentsOnDestroy>();  // the factory's own
        brick->AddBehaviour(
            std::make_shared<EntityBehaviourCreateFragmentsOnDestroy>(controller, &score, &drops, 3, brick));
        drops.fragmentAmounts.clear();
        brick->Destroy(true);
        // One destruction makes exactly one request, with the doubling in its amount. The
        // assertion also guards the index below.
        ASSERT_EQ(drops.fragmentAmounts.size(), 1u);
        EXPECT_EQ(drops.fragmentAmounts[0], c.expected);
    }
}

TEST_F(Drops, AClearedFragmentFlagOrAProxyDecidesWhetherFragmentsFall) {
    auto brick = SpawnBrick(BrickType::Node_Brick_001, Vector3(0, 20, 0));
    auto proxy = SpawnBrick(BrickType::Node_Brick_005, Vector3(30, 20, 0));
    brick->RemoveBehaviour<EntityBehaviourCreateFragmentsOnDestroy>();
    // The last argument names a proxy, whose flag is asked in place of the brick's own. The
    // brick's flag is never touched here, and still nothing falls.
    brick->AddBehaviour(
        std::make_shared<EntityBehaviourCreateFragmentsOnDestroy>(&playLevel, &score, &drops, 4, brick, proxy));
    proxy->SpawnFragmentsAtDeath = false;
    brick->Destroy(true);
    EXPECT_TRUE(drops.fragmentAmounts.empty()) << "the proxy's flag counts";
    auto plain = SpawnBrick(BrickType::Node_Brick_001, Vector3(-30, 20, 0));
    plain->RemoveBehaviour<EntityBehaviourCreateFragmentsOnDestroy>();
    plain->AddBehaviour(std::make_shared<EntityBehaviourCreateFragmentsOnDestroy>(&playLevel, &score, &drops, 4, plain));
    plain->Destroy(true);
    // Nothing was recorded by the first brick, so the single 4 comes from the plain one, which has
    // no proxy and follows its own flag.
    EXPECT_EQ(drops.fragmentAmounts, std::vector<int>{4});
}

// The cooldown's advance per brick: (brick, reserve lives, expected
// advance in rate units).
struct CooldownCase {
    const char* name;
    BrickType type;
    int lives;
    float advances;
};

class Cooldown : public Drops, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(Cooldown, EachBrickAdvancesTheSharedCooldown) {
    // The call takes a change and not a total, hence the difference between the wanted and the
    // current lives.
    lives.ChangeCurrentLives(GetParam().lives - lives.CurrentLivesAmount());
    // With a rate of 0.1 and a start of 0.9, the plain brick leaves 0.8, the one killed with a
    // single life left 0.7, and the bubble leaves 0.9 as it was.
    powerupCooldown.Velocity = 0.1f;
    powerupCooldown.SetCurrentValue(0.9f);
    // The factory gives the brick its chance at a power-up.
    auto brick = SpawnBrick(GetParam().type, Vector3(0, 20, 0));
    brick->Destroy(true);
    EXPECT_NEAR(powerupCooldown.CurrentValue(), 0.9f - 0.1f * GetParam().advances, 1e-5f);
    // No case brings the cooldown down to zero, so none may drop a power-up.
    EXPECT_EQ(Level().PowerupsController().SpawnedCount(), 0);
}

// The bubble is tried with one life, where a plain brick counts double, to show that its type
// alone keeps it out.
INSTANTIATE_TEST_SUITE_P(Drops, Cooldown,
                         ::testing::Values(CooldownCase{"PlainBrick", BrickType::Node_Brick_001, 3, 1},
                                           CooldownCase{"ShortOfLives", BrickType::Node_Brick_001, 1, 2},
                                           CooldownCase{"Bubble", BrickType::Node_Brick_002, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drops, ACooldownRunOutDropsAPowerupForPlayerZeroAndRestartsAtOne) {
    powerupCooldown.Velocity = 0.5f;
    // A single advance of 0.5 is more than the 0.4 left, so this one brick runs the cooldown out.
    // It restarts at exactly 1, and the overshoot of 0.1 is not carried over.
    powerupCooldown.SetCurrentValue(0.4f);
    auto brick = SpawnBrick(BrickType::Node_Brick_001, Vector3(0, 20, 0));
    brick->Destroy(true);
    EXPECT_EQ(Level().PowerupsController().SpawnedCount(), 1);
    EXPECT_FLOAT_EQ(powerupCooldown.CurrentValue(), 1.0f);
}

TEST_F(Drops, TheCertainPowerupActsOnTheFirstDestructionOnly) {
    auto target = SpawnBrick(BrickType::Node_Brick_001, Vector3(0, 20, 0));
    target->AddBehaviour(std::make_shared<EntityBehaviourCreatePowerupOnDestroy>(target, &drops));
    // A handler after it vetoes the destruction: the drop has run and is spent.
    bool veto = true;
    // Kept as a named delegate so that the same object can be taken off the event at the end of
    // the test.
    Base::Delegate<void(IDestroyable*, bool)> vetoer([&](IDestroyable*, bool) {
        if (veto) target->SetIsIndestructible(true);
    });
    target->PreDestroy.Add(vetoer);
    // The drop's handler was added first and has recorded its request by the time the veto makes
    // the brick indestructible.
    target->Destroy(true);
    EXPECT_EQ(drops.powerupOwners.size(), 1u);
    veto = false;
    // Both the veto and the mark it left must go, or the second attempt would be stopped as well
    // and prove nothing about the drop.
    target->SetIsIndestructible(false);
    target->Destroy(true);
    EXPECT_EQ(drops.powerupOwners.size(), 1u) << "unsubscribed on the first try";
    // The handler refers to locals declared after the brick, which go out of scope before it does.
    target->PreDestroy.Remove(vetoer);
}

TEST_F(Drops, FiveFragmentsSwallowedAtOneSpotGiveFourExplosionsAndFiveSounds) {
    auto hole = SpawnBrick(BrickType::Node_Brick_021, Vector3(0, 20, 0));
    behaviours->AddBehaviour(hole, EntityBehaviourType::FragmentDestroyer, {});
    Steps(2);
    Level().FragmentsController().SpawnFragments(Vector3(10, 20, 0), 5);
    auto fragments = Level().FragmentsController().SpawnedReadonly();
    ASSERT_EQ(fragments.size(), 5u);
    for (const auto& f : fragments) {
        // Overlapping bodies would push each other away during the step, and the explosions would
        // no longer share one spot.
        f->EnableCollisions(false);  // held at one spot, not pushed apart
        Place(*f, Vector3(10, 20, 0));
    }
    const auto before = ActiveChildren(worldRoot);
    // All five contacts come before the next step, so they wait together and are handled as one
    // batch.
    for (const auto& f : fragments) Touch(hole, f);
    EXPECT_EQ(sound.Played(AudioId::IngameBlackholeFragmentConsume), 0) << "the batch waits for the physics step";
    Steps(1);
    // Each explosion counts for the fragments after it. The first four find 0, 1, 2 and 3 near
    // them and add their own; the fifth finds four and is swallowed without one, though its sound
    // still plays.
    EXPECT_EQ(NewlyActive(worldRoot, before), 4) << "the fifth had four explosions within a unit";
    EXPECT_EQ(sound.Played(AudioId::IngameBlackholeFragmentConsume), 5);
    for (const auto& f : fragments) EXPECT_TRUE(f->IsDestroying());
}

TEST_F(Drops, ABatchAlreadyWaitingRunsEvenWhenTheDestroyerIsRemoved) {
    auto hole = SpawnBrick(BrickType::Node_Brick_021, Vector3(0, 20, 0));
    auto made = behaviours->AddBehaviour(hole, EntityBehaviourType::FragmentDestroyer, {});
    Level().FragmentsController().SpawnFragments(Vector3(10, 20, 0), 1);
    auto fragment = Level().FragmentsController().SpawnedReadonly().at(0);
    Touch(hole, fragment);
    // Taken off after the contact but before the step, while the batch is still waiting.
    hole->RemoveBehaviour(made.at(0));
    // Gives up the test's own reference too, so the waiting batch can't rely on the test to keep
    // the behaviour alive.
    made.clear();
    Steps(1);
    EXPECT_TRUE(fragment->IsDestroying());
}

TEST_F(Drops, ABrickOutOfTheFieldForAThirdOfASecondIsRemovedAndOneBackInTimeSurvives) {
    auto lost = SpawnBrick(BrickType::Node_Brick_025, Vector3(-30, -60, 0));
    auto back = SpawnBrick(BrickType::Node_Brick_025, Vector3(30, -60, 0));
    // The limit is about 0.33 seconds. The lost brick has been outside for 0.2, then 0.3 and is
    // still there, and at 0.4 it is gone.
    Seconds(0.2);
    Place(*back, Vector3(30, 0, 0));
    Seconds(0.1);
    EXPECT_FALSE(lost->IsDestroying());
    Seconds(0.1);
    EXPECT_TRUE(lost->IsDestroying());
    EXPECT_EQ(Level().FragmentsController().SpawnedCount(), 0) << "removed, not killed: no drops";
    // Out again for 0.2 seconds. Were the first 0.2 still counted, the sum of 0.4 would pass the
    // limit and the brick would be removed at the next check.
    Place(*back, Vector3(30, -60, 0));
    Seconds(0.2);
    EXPECT_FALSE(back->IsDestroying()) << "its wait starts again";
    Seconds(0.2);
    EXPECT_TRUE(back->IsDestroying());
}

TEST_F(Drops, TheSnakeBodyLeavesTheCameraTracking) {
    // Nothing but the spawn happens here, so the switch is already set when the brick comes out of
    // SpawnBrick.
    EXPECT_FALSE(SpawnBrick(BrickType::Node_Brick_008, Vector3(0, 20, 0))->CameraTrackingEnabled());
    EXPECT_TRUE(SpawnBrick(BrickType::Node_Brick_001, Vector3(20, 20, 0))->CameraTrackingEnabled());
}

TEST_F(Drops, TheTargetMarkerSitsOnTheWeakPointShowsHidesAndGoesWithTheBehaviour) {
    auto weakPoint = SpawnBrick(BrickType::Node_Brick_009, Vector3(0, 20, 0));
    auto shown = behaviours->AddBehaviour(weakPoint, EntityBehaviourType::SetTargetVisual, {});
    auto marker = std::dynamic_pointer_cast<EntityBehaviourSetTargetVisual>(shown.at(0));
    ASSERT_NE(marker->Spawned(), nullptr);
    EXPECT_TRUE(marker->IsActive());
    // The marker hangs under a child of the brick with this name and so moves with it. The plain
    // brick at the end has no such child.
    EXPECT_EQ(marker->Spawned()->transform()->parent()->gameObject()->name(), "TargetPlace");
    marker->Hide();
    EXPECT_FALSE(marker->IsActive());
    marker->Show();
    EXPECT_TRUE(marker->IsActive());
    // A reference that turns null once the object is destroyed, so it can be asked after the
    // behaviour and its marker are gone.
    Engine::Ref<Engine::GameObject> spawned(marker->Spawned());
    weakPoint->RemoveBehaviour(marker);
    Steps(1);
    EXPECT_EQ(spawned.get(), nullptr);

    // This type gives the same behaviour class, but its marker starts hidden.
    auto hidden = behaviours->AddBehaviour(weakPoint, EntityBehaviourType::BadBatVisualTarget, {});
    EXPECT_FALSE(std::dynamic_pointer_cast<EntityBehaviourSetTargetVisual>(hidden.at(0))->IsActive());
    auto plain = SpawnBrick(BrickType::Node_Brick_001, Vector3(30, 20, 0));
    auto none = behaviours->AddBehaviour(plain, EntityBehaviourType::SetTargetVisual, {});
    // The behaviour is still created on a brick without the place; code that asks it for the
    // marker must expect null.
    EXPECT_EQ(std::dynamic_pointer_cast<EntityBehaviourSetTargetVisual>(none.at(0))->Spawned(), nullptr)
        << "no place, no marker";
}

}  // namespace
}  // namespace BrickTest
