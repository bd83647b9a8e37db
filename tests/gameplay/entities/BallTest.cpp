// Balls: constant speed, type changes, the balls controller's counts and
// refusals, the prediction dot, and the steered push.
#include <gtest/gtest.h>

#include <any>
#include <map>

#include "base/Exceptions.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/BrickWorld.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/IAchievementsController.h"
#include "gameplay/entities/IUnstoppable.h"
#include "gameplay/entities/PerpendicularForce.h"
#include "gameplay/entities/PredictionDot.h"
#include "gameplay/entities/Sampler.h"
#include "gameplay/entities/Trail.h"
#include "shell/visuals/BallPlayerMatChanger.h"

namespace BrickTest {
namespace {

using Engine::Vector2;

// Runs balls through a real BallsController that the BallWorld fixture builds on first use, plus a
// few balls made directly. A test spawns a ball, sets the velocity on its body, advances the world
// with Steps and then reads the ball, the level's timers or the scene object that draws it. The
// recorder here stands in for the achievements side: it keeps each reported ball count in order,
// so a test can compare the whole sequence. The controller gets a pointer to the recorder and
// still reports to it during its own Destroy, so the recorder has to outlive it.
struct AchievementsRecorder final : IAchievementsController {
    void RegisterEvent(const AchievementEventArgs& args) override {
        if (auto* balls = dynamic_cast<const AchievementEventArgsBallsOnFieldChanged*>(&args))
            ballsOnField.push_back(balls->BallsOnField);
    }
    std::vector<int> ballsOnField;
};

// A marker with no behaviour of its own: what counts is that a dynamic_cast to IUnstoppable finds
// it among the ball's behaviours.
class TestUnstoppable final : public EntityBehaviour, public IUnstoppable {
public:
    explicit TestUnstoppable(std::shared_ptr<GameEntity> entity) : EntityBehaviour(std::move(entity)) {}
};

// The behaviour factory as balls see it: Unstoppable builds the marker.
class UnstoppableFactory final : public EntityBehavioursFactory {
public:
    Behaviours AddBehaviour(const std::shared_ptr<GameEntity>& entity, EntityBehaviourType type,
                            const std::vector<std::any>&) override {
        // An EXPECT does not return, so a request for another type fails the test yet still
        // attaches the marker.
        EXPECT_EQ(type, EntityBehaviourType::Unstoppable);
        auto made = std::make_shared<TestUnstoppable>(entity);
        entity->AddBehaviour(made);
        // The ball and the returned list share one object, so a later removal can be matched by
        // pointer.
        return {made};
    }
};

class BallWorld : public BrickWorld {
public:
    // Built on the first call and reused after that. The controller takes the level by pointer, so
    // a test may change the level between spawns without rebuilding it.
    BallsController& Balls() {
        if (!balls_)
            balls_ = std::make_unique<BallsController>(nullptr, &level, entities, nullptr, &score.timer,
                                                       &achievements, nullptr, GameMode::Classic, hub, entitiesRoot);
        return *balls_;
    }
    // Leaving out the rotation means an unaimed ball, which is not the same as a rotation of zero:
    // bonus and bad balls are refused without one but accepted with Vector3().
    std::shared_ptr<Ball> Spawn(BallType type = BallType::Node_Ball_001, Vector3 at = {},
                                std::optional<Vector3> rotation = std::nullopt) {
        return Balls().SpawnBall(type, PitType::Node_Pit_001, 0, at, rotation);
    }
    ~BallWorld() override {
        // Tests that never asked for the controller have nothing to destroy. This runs before the
        // members go, while the recorder can still take the last reports.
        if (balls_) balls_->Destroy();
    }

    AchievementsRecorder achievements;
    // Declared after the recorder, so it is destroyed before it; members go in reverse order.
    std::unique_ptr<BallsController> balls_;
};

// The speed the body really has, as opposed to the ball's Speed field, which is the speed it
// should keep.
float Speed(const Ball& ball) { return ball.Rigidbody2D()->velocity().magnitude(); }

TEST_F(BallWorld, AHeadOnBounceKeepsTheSpeedExactly) {
    Controller().SpawnBrick(Entry(BrickType::Node_Brick_001, Vector3(0, 20, 0)));
    auto ball = Spawn();
    ASSERT_GT(ball->Speed, 0.0f);
    // Straight up at x 0, the brick's middle, so the bounce has no sideways part. 40 steps cover
    // about 30 units: 18 up to the brick and some 12 back, which leaves the ball still on its way
    // down when it is measured.
    ball->Rigidbody2D()->SetVelocity(Vector2(0, ball->Speed));
    Steps(40);  // 0.8 s at 38 units per second: into the brick 18 units away and back
    const Vector2 v = ball->Rigidbody2D()->velocity();
    EXPECT_LT(v.y, 0.0f) << "the ball has come back off the brick";
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
    // The tolerance is relative, a millionth of the set speed, so even a tiny loss per bounce
    // shows.
    EXPECT_NEAR(Speed(*ball), ball->Speed, ball->Speed * 1e-6f);
}

TEST_F(BallWorld, ABallAtRestMovesOnAlongItsVisualHeading) {
    auto ball = Spawn();
    // A 3-4-5 velocity: its direction is (0.6, 0.8), which gives the two factors expected below.
    ball->Rigidbody2D()->SetVelocity(Vector2(3, 4));
    // The visual takes its heading during this step. Without it the zero velocity would replace
    // (3, 4) before anything had seen it.
    Steps(1);
    ball->Rigidbody2D()->SetVelocity(Vector2());
    Steps(1);
    const Vector2 v = ball->Rigidbody2D()->velocity();
    EXPECT_NEAR(v.x, ball->Speed * 0.6f, 1e-3f);
    EXPECT_NEAR(v.y, ball->Speed * 0.8f, 1e-3f);
}

TEST_F(BallWorld, RetiredBadAndSameTypeBallsDoNotChange) {
    struct Case {
        BallType from;
        BallType to;
    };
    // One case for each reason to refuse: the type is already set, the ball is retired, the ball
    // is a bad one.
    const Case cases[] = {
        {BallType::Node_Ball_001, BallType::Node_Ball_001},
        {BallType::Node_Node_BallRetrieval_001, BallType::Node_Ball_001},
        {BallType::Node_BadBat_004, BallType::Node_HeavyBall_001},
    };
    for (const Case& c : cases) {
        // The rotation is given because a bad ball cannot be spawned without it; the other two
        // types accept it as well.
        auto ball = Spawn(c.from, {}, Vector3());
        GameEntityMono* before = ball->gameEntityMono();
        int raised = 0;
        ball->OnBallTypeChange.Add([&](Ball*, BallType) { ++raised; });
        ball->ReplaceBall(c.to, true);
        EXPECT_EQ(ball->CurrentType(), c.from) << static_cast<int>(c.from);
        EXPECT_EQ(raised, 0) << static_cast<int>(c.from);
        // The same pointer shows that the scene object was not exchanged, which a check of the
        // type alone would miss.
        EXPECT_EQ(ball->gameEntityMono(), before) << static_cast<int>(c.from);
    }
}

TEST_F(BallWorld, HeavyAddsTheUnstoppableBehaviourOnceAndLeavingItRemovesIt) {
    auto ball = Spawn();
    ball->SetBehavioursFactory(std::make_shared<UnstoppableFactory>());
    auto unstoppables = [&] {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of behaviours that are
        // IUnstoppable.
        for (const auto& b : ball->Behaviours()) n += dynamic_cast<IUnstoppable*>(b.get()) != nullptr;
        return n;
    };
    std::vector<BallType> raised;
    ball->OnBallTypeChange.Add([&](Ball*, BallType type) { raised.push_back(type); });
    // A change to light comes first to show that a type change by itself adds no marker.
    ball->ReplaceBall(BallType::Node_LightBall_001, true);
    EXPECT_EQ(unstoppables(), 0);
    ball->ReplaceBall(BallType::Node_HeavyBall_001, true);
    // The repeat is a change to the same type and is refused: the count stays at one and no second
    // heavy event is raised, so four calls up to the last one leave three entries in the list.
    ball->ReplaceBall(BallType::Node_HeavyBall_001, true);
    EXPECT_EQ(unstoppables(), 1);
    // Kept only to be compared later. It is not dereferenced after the next change, when the ball
    // no longer uses that object.
    GameEntityMono* heavyLook = ball->gameEntityMono();
    ball->ReplaceBall(BallType::Node_LightBall_001, true);
    EXPECT_EQ(unstoppables(), 0);
    EXPECT_NE(ball->gameEntityMono(), heavyLook) << "the scene object was exchanged";
    EXPECT_EQ(raised, (std::vector<BallType>{BallType::Node_LightBall_001, BallType::Node_HeavyBall_001,
                                             BallType::Node_LightBall_001}));
}

TEST_F(BallWorld, TheSecondBallStartsTheTwoPlusTimerAndTheFourthTheMaximum) {
    using T = StatTimer::Type;
    struct Expect {
        bool twoPlus;
        bool max;
    };
    // Entry n is the state after ball n + 1. The first timer goes on running while the fourth ball
    // starts the second one.
    const Expect after[] = {{false, false}, {true, false}, {true, false}, {true, true}};
    for (int n = 0; n < 4; ++n) {
        Spawn(BallType::Node_Ball_001, Vector3(n * 5.0f, 0, 0));
        EXPECT_EQ(score.timer.IsRunning(T::BALLS_2_PLUS), after[n].twoPlus) << "ball " << n + 1;
        EXPECT_EQ(score.timer.IsRunning(T::BALLS_MAX), after[n].max) << "ball " << n + 1;
    }
    EXPECT_EQ(Balls().PlayerBallsCount(), 4);
    // One report per spawn, each with the new total and not the difference.
    EXPECT_EQ(achievements.ballsOnField, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(BallWorld, TheEndlessModifierDecidesWhatANormalBallSpawnsAs) {
    const std::pair<std::optional<PowerupType>, BallType> cases[] = {
        {PowerupType::Node_PUUltimate_001, BallType::Node_HeavyBall_001},
        {PowerupType::Node_PUSharded_001, BallType::Node_LightBall_001},
        {PowerupType::Node_PUExtra_001, BallType::Node_Ball_001},
        {std::nullopt, BallType::Node_Ball_001},
    };
    for (const auto& [modifier, expected] : cases) {
        // Set before the spawn, because the modifier is applied while the ball is being made. An
        // empty optional means no modifier.
        level.powerup = modifier;
        auto ball = Spawn();
        EXPECT_EQ(ball->CurrentType(), expected);
        // Heavy and light are types of the same class, so the modifier changes the type and not
        // the class that is built.
        EXPECT_NE(dynamic_cast<BallDefault*>(ball.get()), nullptr);
    }
}

TEST_F(BallWorld, UnaimedBonusAndBadBallsAndUnknownTypesAreRefused) {
    EXPECT_THROW(Spawn(BallType::Node_BonusBall_001), Base::ArgumentException);
    EXPECT_THROW(Spawn(BallType::Node_BadBat_004), Base::ArgumentException);
    // A rotation is passed here so that only the unknown type can be the cause of the refusal.
    EXPECT_THROW(Spawn(static_cast<BallType>(6), {}, Vector3()), Base::ArgumentException);
    // A refused spawn must leave nothing behind in the controller's count.
    EXPECT_EQ(Balls().SpawnedCount(), 0);
    auto bonus = Spawn(BallType::Node_BonusBall_001, {}, Vector3(0, 0, 90));
    EXPECT_EQ(bonus->Speed, 60.0f);
    EXPECT_EQ(Balls().PlayerBallsCount(), 0) << "bonus balls are not the player's";
}

TEST_F(BallWorld, ABadBallSurvivesItsPitHitsAndGoesOnTheNext) {
    // The cast is unchecked and relies on the controller building a BadBall for this type.
    auto ball = std::static_pointer_cast<BadBall>(Spawn(BallType::Node_BadBat_004, {}, Vector3()));
    EXPECT_EQ(ball->Speed, 70.0f);
    // -1 stands for no player, so the ball belongs to neither slot.
    EXPECT_EQ(ball->PlayerIndex(), -1);
    // The return value says whether the ball is going: the first hit is only used up, the second
    // starts the destruction.
    EXPECT_FALSE(ball->TryToDestroy());
    EXPECT_FALSE(ball->IsDestroying());
    EXPECT_TRUE(ball->TryToDestroy());
    EXPECT_TRUE(ball->IsDestroying());
}

TEST_F(BallWorld, DestroyingTheControllerReportsNothingLeftThenEachCleanup) {
    Spawn(BallType::Node_Ball_001, Vector3(0, 0, 0));
    Spawn(BallType::Node_Ball_001, Vector3(5, 0, 0));
    // Drops the 1 and 2 reported by the spawns, so only the teardown remains in the list.
    achievements.ballsOnField.clear();
    Balls().Destroy();
    // Destroy first reports 0 for the whole field, then each ball's cleanup reports what is left
    // after it: 1, then 0.
    EXPECT_EQ(achievements.ballsOnField, (std::vector<int>{0, 1, 0}));
    // Empties the pointer so that the fixture's destructor does not call Destroy a second time.
    balls_.reset();
}

TEST_F(BallWorld, TwoBallsThatTouchedAreFreedOnceDestroyed) {
    auto a = Spawn(BallType::Node_Ball_001, Vector3(0, 0, 0));
    auto b = Spawn(BallType::Node_Ball_001, Vector3(3, 0, 0));
    // The contacts are raised by hand, one for each side with opposite normals, at the midpoint
    // between x 0 and x 3. Each ball then holds a shared pointer to the other, a cycle that would
    // keep both alive if destruction did not break it.
    a->Collided.Invoke(CollisionInfo(a, b, Vector3(1.5f, 0, 0), Vector3(-1, 0, 0), true));
    b->Collided.Invoke(CollisionInfo(b, a, Vector3(1.5f, 0, 0), Vector3(1, 0, 0), true));
    Steps(1);  // each remembers the other from the next update on
    EXPECT_EQ(std::static_pointer_cast<BallDefault>(a)->PreviousCollisionEntity(), b);
    // A contact in the frame of the destruction is remembered no more.
    a->Collided.Invoke(CollisionInfo(a, b, Vector3(1.5f, 0, 0), Vector3(-1, 0, 0), true));
    a->Destroy(true);
    b->Destroy(true);
    Steps(1);
    // Taken while the local pointers still own the balls. Once those are reset, a weak pointer
    // expires only if no other owner is left, neither the other ball nor the controller.
    std::weak_ptr<Ball> weakA = a, weakB = b;
    a.reset();
    b.reset();
    EXPECT_TRUE(weakA.expired());
    EXPECT_TRUE(weakB.expired());
}

TEST_F(BallWorld, AtLevelCompleteABallRetiresAndFliesOffBeforeItGoes) {
    auto ball = Spawn();
    std::vector<bool> destroyed;
    Balls().EntityDestroyed.Add([&](const std::shared_ptr<GameEntity>&, bool ingame) { destroyed.push_back(ingame); });
    Balls().ShowLevelComplete();
    EXPECT_EQ(ball->CurrentType(), BallType::Node_Node_BallRetrieval_001);
    auto* animator = ball->gameEntityMono()->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // At 0.02 s a step, the checks fall at 0.1 s, 0.9 s and 1.1 s after level complete: flying
    // off, still there, gone.
    Steps(5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Win"));
    EXPECT_GT(ball->gameEntityMono()->Visual()->transform()->localScale().x, 1.0f) << "the retired ball swells";
    Steps(40);
    EXPECT_TRUE(destroyed.empty());
    Steps(10);
    // One entry, so the ball was destroyed once, and false, so it did not count as lost in play.
    EXPECT_EQ(destroyed, std::vector<bool>{false});
    // A retired ball is no player ball any more.
    EXPECT_EQ(Balls().PlayerBallsCount(), 1);
}

TEST_F(BallWorld, TheDotSitsAtTheNearestHitAndHidesOnTheBallsOwnBody) {
    Controller().SpawnBrick(Entry(BrickType::Node_Brick_001, Vector3(0, 20, 0)));
    // Lies behind the first brick on the same line. Its near face is at 38.5, where the dot would
    // be if the nearest hit were not chosen.
    Controller().SpawnBrick(Entry(BrickType::Node_Brick_001, Vector3(0, 40, 0)));
    auto ball = std::static_pointer_cast<BallDefault>(Spawn());
    ASSERT_NE(ball->Dot(), nullptr);
    ball->Rigidbody2D()->SetVelocity(Vector2(0, ball->Speed));
    Steps(1);
    ASSERT_TRUE(ball->Dot()->gameObject()->activeSelf());
    const Vector3 at = ball->Dot()->transform()->position();
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 18.5f, 0.05f) << "the near face of the first brick (box 9 x 3 at y 20)";

    // A ray never hits a collider that holds its origin; an offset one it does.
    ball->SetColliderOffset(Vector2(0, 4));
    Steps(1);
    EXPECT_FALSE(ball->Dot()->gameObject()->activeSelf());
    EXPECT_EQ(ball->DefaultColliderRadius(), ball->ColliderRadius());
}

TEST_F(BallWorld, ThePushIsSteeredAsideWhenItWouldBrakeTheBall) {
    auto ball = Spawn();
    ball->Rigidbody2D()->SetVelocity(Vector2(10, 0));
    struct Case {
        Vector3 force;
        Vector3 expected;
    };
    const Case cases[] = {
        {Vector3(3, 4, 0), Vector3(3, 4, 0)},     // along the motion: unchanged
        {Vector3(0, -2, 0), Vector3(0, -2, 0)},   // across it: unchanged
        {Vector3(-3, 4, 0), Vector3(0, 5, 0)},    // against it, leaning left
        {Vector3(-3, -4, 0), Vector3(0, -5, 0)},  // against it, leaning right
    };
    for (const Case& c : cases) {
        // A push is turned only when its dot product with the velocity is negative. (-3, 4)
        // against (10, 0) gives -30, so it becomes perpendicular to the motion on the side it
        // leaned to, with its length kept: 5, hence (0, 5).
        const Vector3 f = CalculatePerpendicularForce(*ball, c.force);
        EXPECT_NEAR(f.x, c.expected.x, 1e-4f) << c.force.x << ", " << c.force.y;
        EXPECT_NEAR(f.y, c.expected.y, 1e-4f) << c.force.x << ", " << c.force.y;
    }
    // With no velocity there is no motion to brake, so even the push that was turned above passes
    // unchanged.
    ball->Rigidbody2D()->SetVelocity(Vector2());
    const Vector3 atRest = CalculatePerpendicularForce(*ball, Vector3(-3, 4, 0));
    EXPECT_NEAR(atRest.x, -3.0f, 1e-4f);
    EXPECT_NEAR(atRest.y, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace BrickTest

namespace BrickTest {
namespace {

TEST_F(BallWorld, ATypeChangeHandsTheTrailOnAndTheRetiredLookDropsIt) {
    auto ball = Spawn();
    Trail* first = ball->gameEntityMono()->GetTrail();
    ASSERT_NE(first, nullptr);
    ball->Rigidbody2D()->SetVelocity(Vector2(0, ball->Speed));
    // The ball has to move for some steps before its trail is asked for a sampler.
    Steps(5);
    const std::shared_ptr<Sampler> sampler = first->GetSampler();
    ASSERT_NE(sampler, nullptr);
    ball->ReplaceBall(BallType::Node_HeavyBall_001, true);
    Trail* second = ball->gameEntityMono()->GetTrail();
    ASSERT_NE(second, nullptr);
    // A new trail object with the old sampler: the points belong to the sampler, so the drawn
    // ribbon survives the exchange of the body.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetSampler(), sampler) << "the ribbon goes on without a gap";
    EXPECT_EQ(log.Text().find("Somehow GameEntityMono.Trail is null"), std::string::npos);
    ball->ReplaceBall(BallType::Node_Node_BallRetrieval_001, true);
    EXPECT_EQ(ball->gameEntityMono()->GetTrail(), nullptr);
    // The retired look has no trail by design, so its missing trail must not be logged as a fault.
    EXPECT_EQ(log.Text().find("Somehow GameEntityMono.Trail is null"), std::string::npos);
}

// In co-op games the ball's body is drawn in its player's material, and a
// type change puts the player's material on the new body too. Other modes
// draw player 0's: a pooled body that last served player 1 in co-op does
// not carry that player's colour into a single-player level.
TEST_F(BallWorld, InCoOpTheBodyTakesItsPlayersMaterialAcrossTypeChanges) {
    // Reads the shared material, so comparing pointers tells which material asset the body was
    // given.
    auto bodyMaterial = [](const Ball& ball) {
        auto* body = ball.gameEntityMono()->Visual()->transform()->Find("Body")->gameObject();
        return body->GetComponent<Engine::SpriteRenderer>()->sharedMaterial();
    };
    // Made directly and not through the controller, so that the game mode can be set to co-op for
    // this ball alone.
    auto coop = Track(GameEntity::Create<BallDefault>(balls, BallType::Node_Ball_001, Vector3(), entitiesRoot, hub,
                                                      nullptr, nullptr, 0, GameMode::EndlessCoop,
                                                      entities->PredictionDot));
    const auto* changer = coop->gameEntityMono()->GetComponent<Vitrel::BallPlayerMatChanger>();
    ASSERT_NE(changer, nullptr);
    const auto player0 = changer->_player0Mat, player1 = changer->_player1Mat;
    ASSERT_NE(player0, player1);
    coop->SetPlayerIndex(1);
    EXPECT_EQ(bodyMaterial(*coop), player1);
    coop->ReplaceBall(BallType::Node_HeavyBall_001, true);
    EXPECT_EQ(bodyMaterial(*coop), player1) << "the new body is player 1's as well";
    coop->SetPlayerIndex(0);
    EXPECT_EQ(bodyMaterial(*coop), player0);
    // Leaves player 1's material on the body just before it is pooled; otherwise the story ball
    // below would pass without any reset.
    coop->SetPlayerIndex(1);

    // Its body goes back to the pool and comes out for a story ball.
    GameEntityMono* used = coop->gameEntityMono();
    coop->Destroy(false);
    // Asks for the heavy type, the one the co-op ball had last, so the pool has that very body to
    // give.
    auto story = MakeBall(Vector3(10, 0, 0), BallType::Node_HeavyBall_001);
    ASSERT_EQ(story->gameEntityMono(), used) << "the pool hands the same body on";
    EXPECT_EQ(bodyMaterial(*story), player0);
    // Outside co-op the player index must not affect the material, neither when it is set nor at
    // the type change that follows.
    story->SetPlayerIndex(1);
    EXPECT_EQ(bodyMaterial(*story), player0);
    story->ReplaceBall(BallType::Node_Ball_001, true);
    EXPECT_EQ(bodyMaterial(*story), player0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

}  // namespace
}  // namespace BrickTest
