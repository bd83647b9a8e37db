// The boss fights' movers and timed behaviours over real bricks from the
// game's content, real physics and the game's time controller, on the frame
// hub under the simulated clock: the mover and its hand-over, the death
// blast's slow motion, the continuous shake, the tentacle writhe and the
// joint motors switched on at the level's start.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/HingeJoint2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/behaviours/EntityBehaviourContinuousCameraShake.h"
#include "gameplay/entities/behaviours/EntityBehaviourReverseMotorSpeed.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeCollision.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "gameplay/entities/behaviours/EntityBehaviourTenticlesController.h"
#include "gameplay/entities/behaviours/EntityBehaviourUseJointMotor.h"
#include "gameplay/entities/behaviours/ForceProbe.h"
#include "gameplay/entities/behaviours/SpecialsWorld.h"

namespace BrickTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;
using AudioEventId = Vitrel::Audio::AudioEventId;

// A dynamic brick of mass 1 without drag.
constexpr BrickType kMovedBrick = BrickType::Node_Brick_007;

// Notes the types it is asked for and builds nothing.
struct TypesFactory final : EntityBehavioursFactory {
    // Returning an empty list means a hand-over attaches nothing: once the old mover has gone the
    // entity holds no mover at all, which is why the tests below can expect null from
    // GetBehaviour.
    Behaviours AddBehaviour(const std::shared_ptr<GameEntity>&, EntityBehaviourType type,
                            const std::vector<std::any>&) override {
        asked.push_back(type);
        return {};
    }
    // The requested types in call order. A whole-vector comparison therefore also catches a
    // second, unwanted hand-over.
    std::vector<EntityBehaviourType> asked;
};

// Adds nothing to the base. It stands on a brick as the contact rule, so that a test can see
// whether the mover's hand-over or interruption removes it.
struct SnakeContact final : EntityBehaviourSnakeCollision {
    explicit SnakeContact(std::shared_ptr<GameEntity> entity) : EntityBehaviourSnakeCollision(std::move(entity)) {}
};

// Replaces the joint work with a counter, so the writhe can be timed on a plain brick that has no
// tentacle hinges.
struct CountingTentacles final : EntityBehaviourTenticlesController {
    explicit CountingTentacles(std::shared_ptr<GameEntity> entity)
        : EntityBehaviourTenticlesController(std::move(entity)) {}
    void ReverseTenticleMotors() override { ++reversals; }
    void SetJointsLimits(float, float) override {}
    int reversals = 0;
};

class MoversWorld : public SpecialsWorld {
public:
    // Runs one frame after the spawn, so the tests start from a brick that has already been
    // stepped once and not from one created within the current frame.
    std::shared_ptr<Brick> MovedBrick(Vector3 at) {
        auto brick = SpawnBrick(kMovedBrick, at);
        Steps(1);
        return brick;
    }
    // A mover added as the factory adds one, with the recording factory.
    std::shared_ptr<EntityBehaviourSnakeMove> AddMover(const std::shared_ptr<GameEntity>& entity, Vector3 target,
                                                       Vector3 force, float minForce,
                                                       std::optional<EntityBehaviourType> next) {
        // The mover gets the recording factory and not the world's own, so the next type is
        // written down in types->asked but never built. Passing std::nullopt as next makes a mover
        // that has nothing to hand over to.
        auto mover = std::make_shared<EntityBehaviourSnakeMove>(entity, target, hub, force, minForce, types, next);
        entity->AddBehaviour(mover);
        return mover;
    }
    std::shared_ptr<TypesFactory> types = std::make_shared<TypesFactory>();
};

// The target lies at y = 30. A start at 26 is 4 units away and 34.5 is 4.5 units past it, both
// within five; 20 is 10 units away and must keep its mover.
struct ArrivalCase {
    float startY;
    bool handsOverAtOnce;
};

class MoverArrival : public MoversWorld, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(MoverArrival, ATargetWithinFiveUnitsHandsOverOnTheFirstStepToTheNextMoverOfTheChain) {
    const ArrivalCase c = GetParam();
    auto brick = MovedBrick(Vector3(0, c.startY, 0));
    brick->AddBehaviour(std::make_shared<SnakeContact>(brick));
    // This test uses the world's working factory, because the hand-over has to produce a second
    // mover whose own next type can be read.
    behaviours->AddBehaviour(brick, EntityBehaviourType::MoveState1, {});  // toward (0, 30), then MoveState2
    Steps(1);
    // Movers share one class, so the next type tells them apart: MoveState1 names MoveState2 as
    // its successor and MoveState2 names MoveState1. After a hand-over at y = 26 the mover found
    // here heads for the opposite end, far beyond five units, and so stays.
    auto mover = brick->GetBehaviour<EntityBehaviourSnakeMove>();
    ASSERT_NE(mover, nullptr);
    if (c.handsOverAtOnce) {
        EXPECT_EQ(mover->NextBehaviourType(), EntityBehaviourType::MoveState1) << "MoveState2 has taken over";
        EXPECT_FALSE(brick->ContainsBehaviour<EntityBehaviourSnakeCollision>()) << "the contact rule goes too";
    } else {
        EXPECT_EQ(mover->NextBehaviourType(), EntityBehaviourType::MoveState2);
        EXPECT_TRUE(brick->ContainsBehaviour<EntityBehaviourSnakeCollision>());
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, MoverArrival,
                         ::testing::Values(ArrivalCase{26.0f, true}, ArrivalCase{34.5f, true},
                                           ArrivalCase{20.0f, false}));

TEST_F(MoversWorld, AMoverWithoutANextTypeStaysAndPushesWithAtLeastItsMinimum) {
    auto brick = MovedBrick(Vector3(0, -20, 0));
    // Far away the push grows with the square of the distance; near the
    // target the minimum (2000 × 0.005 = 10) holds.
    AddMover(brick, Vector3(0, 0, 0), Vector3(0, 100, 0), 2000.0f, std::nullopt);
    // At 20 units the quadratic push is 100 × 0.005 × 400 = 200, well above the minimum of 10, so
    // this measures the distance term alone.
    const Vector3 far = ForceOverStep(*this, *brick);
    EXPECT_NEAR(far.y, 100.0f * 0.005f * 20.0f * 20.0f, 2.0f)
        << "force × 0.005 × distance × distance, toward the target";

    // Two units from the target the quadratic push would be only 100 × 0.005 × 4 = 2, so the
    // minimum of 10 has to take over. The brick is also within the five units at which a mover
    // with a next type would hand over.
    auto near = MovedBrick(Vector3(30, -2, 0));
    AddMover(near, Vector3(30, 0, 0), Vector3(0, 100, 0), 2000.0f, std::nullopt);
    for (int i = 0; i < 100; ++i) {
        const Vector3 push = ForceOverStep(*this, *near);
        // The length of the push is compared, not its y part, since the brick moves during the
        // hundred steps and the direction may change. The factor 0.99 leaves one percent for
        // measuring error.
        ASSERT_GE(std::hypot(push.x, push.y), 10.0f * 0.99f) << "step " << i;
    }
    EXPECT_NE(near->GetBehaviour<EntityBehaviourSnakeMove>(), nullptr) << "it never hands over";
    EXPECT_TRUE(types->asked.empty());
}

// An empty sound means that the hand-over must be silent.
struct SoundCase {
    EntityBehaviourType next;
    std::optional<AudioEventId> sound;
};

class HandOverSounds : public MoversWorld, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(HandOverSounds, OnlyTheAttacksAnnounceThemselves) {
    const SoundCase c = GetParam();
    auto brick = MovedBrick(Vector3(0, 0, 0));
    // The target is 2 units away, inside the five-unit range, so a single step is enough to arrive
    // and hand over.
    AddMover(brick, Vector3(0, 2, 0), Vector3(0, 1, 0), 10.0f, c.next);
    // Clears what spawning and adding the mover may have recorded, leaving just the sounds of the
    // hand-over step.
    sound.events.clear();
    Steps(1);
    EXPECT_EQ(brick->GetBehaviour<EntityBehaviourSnakeMove>(), nullptr);
    // Checked before the sound: a silent case would otherwise pass even if no hand-over had
    // happened.
    ASSERT_EQ(types->asked, std::vector<EntityBehaviourType>{c.next});
    if (c.sound)
        EXPECT_EQ(sound.events, std::vector<AudioEventId>{*c.sound});
    else
        EXPECT_TRUE(sound.events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    NextTypes, HandOverSounds,
    ::testing::Values(SoundCase{EntityBehaviourType::SnakeAttack, AudioEventId::BossesSnakeAttack},
                      SoundCase{EntityBehaviourType::OctopusAttack, AudioEventId::BossesOctopusAttack},
                      SoundCase{EntityBehaviourType::SnakePrepareAttack, std::nullopt},
                      SoundCase{EntityBehaviourType::OctopusPrepareAttack, std::nullopt},
                      SoundCase{EntityBehaviourType::MoveState2, std::nullopt}),
    [](const auto& info) { return std::string(ToString(info.param.next)); });

TEST_F(MoversWorld, ANewNextTypeIsTheOneHandedOverTo) {
    // Thirty units from the target the mover does not arrive by itself, and no step is run after
    // it is added. The hand-over seen below therefore comes from the direct FinishMove call.
    auto brick = MovedBrick(Vector3(0, -30, 0));
    auto mover = AddMover(brick, Vector3(0, 0, 0), Vector3(0, 1, 0), 10.0f, EntityBehaviourType::MoveState2);
    // Replaces the MoveState2 given at construction. The type is read when the move finishes, so a
    // change made before that point decides what is asked for.
    mover->SetNextBeh(EntityBehaviourType::XenonMoveState3);
    mover->FinishMove();
    EXPECT_EQ(types->asked, std::vector<EntityBehaviourType>{EntityBehaviourType::XenonMoveState3});
    EXPECT_EQ(brick->GetBehaviour<EntityBehaviourSnakeMove>(), nullptr);
}

TEST_F(MoversWorld, AnInterruptedAttackPreparesTheNextOneAndCriesOut) {
    auto brick = MovedBrick(Vector3(0, -30, 0));
    brick->AddBehaviour(std::make_shared<SnakeContact>(brick));
    auto mover = AddMover(brick, Vector3(0, 0, 0), Vector3(0, 1, 0), 10.0f, EntityBehaviourType::SnakeWaitBetweenAttack);
    // Drops the test's own reference, so this variable no longer keeps the mover alive while
    // InterruptAttack takes it off the brick.
    mover.reset();
    sound.events.clear();
    brick->GetBehaviour<EntityBehaviourSnakeMove>()->InterruptAttack();
    EXPECT_EQ(brick->GetBehaviour<EntityBehaviourSnakeMove>(), nullptr);
    EXPECT_FALSE(brick->ContainsBehaviour<EntityBehaviourSnakeCollision>());
    // The mover was built with SnakeWaitBetweenAttack as its next type, yet SnakePrepareAttack is
    // requested: an interruption chooses its own successor and passes over the configured one.
    EXPECT_EQ(types->asked, std::vector<EntityBehaviourType>{EntityBehaviourType::SnakePrepareAttack});
    EXPECT_EQ(sound.stoppedEvents, std::vector<AudioEventId>{AudioEventId::BossesSnakeAttack});
    EXPECT_EQ(sound.events, std::vector<AudioEventId>{AudioEventId::BossesSnakePain});
}

// -- the death blast -----------------------------------------------------------

class BlastWorld : public MoversWorld {
public:
    // Builds the blast through the factory, whose builder clears the boss first, and subscribes
    // the fixture's counter. The builder returns a list; at(0) throws if it is empty, so a missing
    // blast fails loudly.
    std::shared_ptr<EntityBehaviourBlowUpInSlowmotion> Blast(const std::shared_ptr<Brick>& boss) {
        auto made = behaviours->AddBehaviour(boss, EntityBehaviourType::BlowupInSlowmo, {});
        auto blast = std::dynamic_pointer_cast<EntityBehaviourBlowUpInSlowmotion>(made.at(0));
        blast->SlowmoEnded.Add(Base::Action(this, &BlastWorld::OnEnded));
        return blast;
    }
    // Frames of real time until the slow motion has ended (at most 10 s).
    void RunToEnd() {
        // The bound keeps a blast that never ends from hanging the run: 500 frames of 0.02 s make
        // 10 s. The loop may stop without an end, so callers still have to check the counter.
        for (int i = 0; i < 500 && ended == 0; ++i) Steps(1);
    }
    void OnEnded() { ++ended; }
    // A count and not a flag, so that a second announcement would show up as 2.
    int ended = 0;
};

TEST_F(BlastWorld, TheBlastSlowsTheGameForEightTenthsOfGameTimeThenAnnouncesItsEnd) {
    auto boss = MovedBrick(Vector3(0, 10, 0));
    sound.sounds.clear();
    const float start = Engine::Time::time();
    auto blast = Blast(boss);
    EXPECT_EQ(boss->Behaviours().size(), 1u) << "the factory clears the boss's other behaviours first";
    EXPECT_EQ(sound.Played(Vitrel::Audio::AudioId::IngameBossExplode), 1);
    ASSERT_FALSE(sound.lowpass.empty());
    EXPECT_EQ(sound.lowpass.back(), std::make_pair(true, 0.3f)) << "the music is muffled over 0.3 s";
    // Half a second of real time passes mostly at reduced speed, so much less than the blast's 0.8
    // s of game time has gone by. At a scale of 0.2 those 0.8 s take roughly 4 s of real time,
    // within RunToEnd's 10 s.
    Seconds(0.5);  // frames of real time: the ramp is over
    EXPECT_NEAR(Engine::Time::timeScale(), 0.2f, 1e-4f);
    RunToEnd();
    ASSERT_EQ(ended, 1);
    EXPECT_NEAR(Engine::Time::time() - start, 0.8f, 0.03f) << "0.5 s and 0.3 s of game time";
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(sound.lowpass.back().first, true) << "the muffling is left for the next level to lift";
}

TEST_F(BlastWorld, DestroyedDuringItsSlowMotionTheBlastRestoresFullSpeedAtOnce) {
    auto boss = MovedBrick(Vector3(0, 10, 0));
    auto blast = Blast(boss);
    Seconds(0.5);
    // Makes sure the slow motion is really running; without it the return to 1 below would prove
    // nothing.
    ASSERT_LT(Engine::Time::timeScale(), 0.5f);
    boss->RemoveAllBehaviours();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f) << "before any further frame";
    // At full speed three seconds are well past the blast's 0.8 s of game time, so a timer left
    // running would have announced its end by now.
    Seconds(3.0);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(ended, 0) << "a stopped slow motion never announces an end";
}

TEST_F(BlastWorld, AfterItsEndTheBlastChangesNothingWhenDestroyed) {
    auto boss = MovedBrick(Vector3(0, 10, 0));
    auto blast = Blast(boss);
    RunToEnd();
    ASSERT_EQ(ended, 1);
    // The ramp length is zero, so the new scale does not depend on later frames. If the finished
    // blast still restored the speed on destruction, the scale would jump back to 1.
    time.SetTargetScale(0.5f, 0.0f);  // someone else's slow motion
    boss->RemoveAllBehaviours();
    Steps(2);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f);
}

TEST_F(BlastWorld, ABossDeathThatClearsTheBossOnTheEndIsSafe) {
    auto boss = MovedBrick(Vector3(0, 10, 0));
    auto blast = Blast(boss);
    // The handler removes the blast from the boss while the blast is still raising SlowmoEnded. It
    // holds the boss by shared pointer, which keeps the boss alive for the call.
    blast->SlowmoEnded.Add([boss] { boss->RemoveAllBehaviours(); });
    // From here the test no longer holds the blast, so the handler's clearing is not masked by an
    // extra reference.
    blast.reset();
    RunToEnd();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(boss->Behaviours().empty());
}

// -- shakes, writhes and motors ------------------------------------------------

TEST_F(MoversWorld, TheContinuousShakeAddsItsValuePerSecondEveryFrameUntilRemoved) {
    auto brick = MovedBrick(Vector3(0, 10, 0));
    cameras.shakes.clear();
    auto made = behaviours->AddBehaviour(brick, EntityBehaviourType::SnakeDeathCameraShake, {});
    Steps(3);
    ASSERT_EQ(cameras.shakes.size(), 3u);
    for (const auto& [strength, overlap] : cameras.shakes) {
        // The shake is given per second and scaled by the frame: 160 × 0.02 = 3.2 for each of the
        // three frames. Adding the unscaled value would make the strength depend on the frame
        // rate.
        EXPECT_NEAR(strength, 160.0f * 0.02f, 1e-3f);
        EXPECT_TRUE(overlap);
    }
    brick->RemoveBehaviour(made.at(0));
    Steps(3);
    EXPECT_EQ(cameras.shakes.size(), 3u);
}

TEST_F(MoversWorld, TheWritheReversesTheTentacleTwoSecondsAfterTheLevelIsCreatedAndEveryTwoSeconds) {
    auto tentacle = MovedBrick(Vector3(0, 10, 0));
    auto controller = std::make_shared<CountingTentacles>(tentacle);
    // The controller has to be on the tentacle before the writhe is added, because a writhe that
    // finds none removes itself.
    tentacle->AddBehaviour(controller);
    behaviours->AddBehaviour(tentacle, EntityBehaviourType::Oscillate, {});
    Seconds(3.0);
    EXPECT_EQ(controller->reversals, 0) << "nothing before the level is created";
    progress.LevelCreated.Invoke();
    // The checks sit 0.1 s on either side of the period, counted from the level event: none at 1.9
    // s, one at 2.1 s, and at 6.1 s three, from the reversals at 2, 4 and 6 s.
    Seconds(1.9);
    EXPECT_EQ(controller->reversals, 0);
    Seconds(0.2);
    EXPECT_EQ(controller->reversals, 1);
    Seconds(4.0);
    EXPECT_EQ(controller->reversals, 3);

    tentacle->RemoveBehaviour(controller);
    // The writhe can still be found on the tentacle after its controller has gone, but it is
    // destroyed; the four further seconds show that it no longer reverses anything.
    EXPECT_TRUE(tentacle->GetBehaviour<EntityBehaviourReverseMotorSpeed>()->IsDestroyed())
        << "it ends with its controller";
    Seconds(4.0);
    EXPECT_EQ(controller->reversals, 3);
}

TEST_F(MoversWorld, AWritheWithoutATentacleControllerTakesItselfOff) {
    auto brick = MovedBrick(Vector3(0, 10, 0));
    const size_t before = brick->Behaviours().size();
    behaviours->AddBehaviour(brick, EntityBehaviourType::Oscillate, {});
    EXPECT_EQ(brick->GetBehaviour<EntityBehaviourReverseMotorSpeed>(), nullptr);
    EXPECT_EQ(brick->Behaviours().size(), before);
    // No expectation follows. The level event and a wait longer than the two-second period must
    // simply pass with the writhe already removed.
    progress.LevelCreated.Invoke();
    Seconds(2.5);
}

// The fixture world's second level: the spinning part on its motor hinge.
TEST_F(MoversWorld, TheJointMotorsComeOnOnceTheLevelHasStartedAndTheBehaviourGoes) {
    ASSERT_GE(fixture->LevelCount(), 2);
    // Levels count from zero, so index 1 is the second level, which the check above makes sure
    // exists.
    BuildLevel(1);
    std::shared_ptr<Brick> part;
    for (const auto& e : Level().BricksController().SpawnedReadonly())
        if (e->ContainsBehaviour<EntityBehaviourUseJointMotor>()) part = std::static_pointer_cast<Brick>(e);
    ASSERT_NE(part, nullptr) << "the level data asks for the motor";
    // The hinge is a component of the object that carries the part's rigid body, so it is looked
    // up there.
    auto hinges = part->Rigidbody2D()->gameObject()->GetComponents<Engine::HingeJoint2D>();
    ASSERT_EQ(hinges.size(), 1u);
    Seconds(2.5);  // the bricks have zoomed in
    EXPECT_FALSE(hinges[0]->useMotor()) << "off while the level waits";
    EXPECT_NEAR(hinges[0]->jointSpeed(), 0.0f, 0.5f);
    StartLevel();
    // The behaviour acts in the first frame after the start, turning the motor on and removing
    // itself. The second of running that follows gives the hinge time to pick up speed.
    Steps(1);
    EXPECT_TRUE(hinges[0]->useMotor());
    EXPECT_FALSE(part->ContainsBehaviour<EntityBehaviourUseJointMotor>());
    Seconds(1.0);
    EXPECT_GT(std::fabs(hinges[0]->jointSpeed()), 5.0f) << "the part turns";
}

}  // namespace
}  // namespace BrickTest
