// The bat's collision rules over real bats, balls, bricks, fragments and
// power-ups from the game's content, on the frame hub under the simulated
// clock; contacts are raised on the bat's own events, as the physics step
// raises them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/BallBonus.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/EntitiesFactory.h"
#include "gameplay/entities/FragmentsController.h"
#include "gameplay/entities/HUDLevelLabelUI.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PowerupsController.h"
#include "gameplay/entities/ShardsController.h"
#include "gameplay/entities/behaviours/EffectsWorld.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatBall.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatBrick.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatFragment.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatPowerup.h"

namespace BrickTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;

// This is 180 divided by pi, which turns the radians of std::atan2 into degrees.
constexpr float kDegrees = 57.29578f;

// A shield the test raises and lowers; the bat finds it as any shield.
struct TestShield final : EntityBehaviour, IBatShield {
    explicit TestShield(std::shared_ptr<GameEntity> bat) : EntityBehaviour(std::move(bat)) {}
    // The bat's rules see whatever the flag holds at the moment they ask, so a test can change it
    // between two contacts on the same bat.
    bool IsShielded() const override { return raised; }
    bool raised = false;
};

// A label that records the keys it is asked to show and ends a frame later.
struct TestLabel final : HUDLevelLabelUI {
    // Only the first key is recorded; the other strings and the callback are left unnamed and the
    // callback is never run. The single yield makes this a coroutine that lasts one frame, so a
    // caller waiting on it still goes on.
    Base::Routine ShowSequence(std::string mainLabel1, std::string, std::string, std::function<void()>) override {
        shown.push_back(mainLabel1);
        co_yield Base::NextFrame{};
    }
    std::vector<std::string> shown;
};

// Builds the shards a shielded bat fires.
struct ShardFactory final : EntitiesFactory {
    // Anything other than shard data, or a call before `shards` is set, yields null instead of an
    // entity. The data's position, rotation and damage go straight to the real shards controller,
    // so the test inspects a real shard.
    std::shared_ptr<GameEntity> CreateEntity(const LevelEntityData& entry) override {
        // The pointer form of the cast gives null for another kind of entry, where the reference
        // form would throw.
        const auto* data = dynamic_cast<const LevelShardData*>(&entry);
        if (!data || !shards) return nullptr;
        // Keeping a shared pointer here lets the test look at the shard after the rule has
        // finished with it.
        made.push_back(shards->SpawnShard(data->position, data->rotation, data->DamageAmount));
        return made.back();
    }
    // Not owned: the fixture's controller must be assigned before a shielded bat meets a fragment,
    // or no shard is made.
    ShardsController* shards = nullptr;
    std::vector<std::shared_ptr<Shard>> made;
};

// The body's 2D velocity is lifted to a Vector3 with z at zero, so that it can be used with
// Vector3::Dot and compared with the bat's facing.
Vector3 VelocityOf(const GameEntity& entity) {
    const Engine::Vector2 v = entity.Rigidbody2D()->velocity();
    return {v.x, v.y, 0.0f};
}
// The z part is dropped, because the body moves in the plane.
void SetVelocity(const GameEntity& entity, Vector3 v) { entity.Rigidbody2D()->SetVelocity({v.x, v.y}); }
// The signed angle in degrees from `from` to `to`.
float AngleBetween(Vector3 from, Vector3 to) {
    // The first argument is the z of the cross product and the second the dot product. Both scale
    // with the two lengths, so neither vector needs normalising. Counterclockwise is positive:
    // from (1, 0) to (0, 1) gives atan2(1, 0), which is 90 degrees.
    return std::atan2(from.x * to.y - from.y * to.x, Vector3::Dot(from, to)) * kDegrees;
}

class BatRulesWorld : public EffectsWorld {
public:
    BatRulesWorld() {
        // The mode given here is fixed at Classic; tests that change level.mode afterwards reach
        // the collision rules, which hold a pointer to `level`, and do not rebuild this
        // controller.
        ballsController = std::make_unique<BallsController>(nullptr, &level, entities, nullptr, &score.timer,
                                                            &achievements, nullptr, GameMode::Classic, hub,
                                                            entitiesRoot);
        level.SetStarted(true);
    }
    ~BatRulesWorld() override {
        // The bats go first because their behaviours hold raw pointers to the balls controller,
        // the lives, the label and the other controllers. bats_ is inherited, so without the reset
        // it would outlive the members declared in this class, which are destroyed before the
        // base.
        if (bats_) bats_->Destroy();
        bats_.reset();
        // These three controllers are built on first use, so a test that never asked for one
        // leaves its pointer null.
        if (shards_) shards_->Destroy();
        if (powerups_) powerups_->Destroy();
        if (fragments_) fragments_->Destroy();
        ballsController->Destroy();
        lives.Destroy();
    }

    // A bat of `player` with a shield, as on every level but bonus levels.
    std::shared_ptr<Bat> ShieldedBat(int player = 0) {
        // Each call replaces `shield` with a new, lowered one, so a test must set `raised` after
        // this call and not before. Tests that want a bat without a shield spawn it from Bats()
        // directly.
        auto bat = Bats().SpawnBat(BatEntry(player));
        shield = std::make_shared<TestShield>(bat);
        bat->AddBehaviour(shield);
        return bat;
    }
    // A point `ahead` in front of the bat's face and `along` its length.
    static Vector3 InFront(const Bat& bat, float ahead, float along) {
        // The length axis is the facing turned 90 degrees counterclockwise. With a facing of (0,
        // 1) it is (-1, 0), so a positive `along` lies toward -x; with `ahead` 5 and `along` 8 the
        // point is the bat's position plus (-8, 5).
        const Vector3 facing = bat.FacingDirection();
        return bat.WorldPosition() + facing * ahead + Vector3(-facing.y, facing.x, 0.0f) * along;
    }
    static void Touch(const std::shared_ptr<GameEntity>& bat, const std::shared_ptr<GameEntity>& other,
                      bool responded = true) {
        // The contact point is the other entity's position and the normal is fixed, so the
        // geometry a rule sees comes from where the test spawned the entity. `responded` tells the
        // rule whether the physics answered the contact.
        bat->Collided.Invoke(CollisionInfo(bat, other, other->WorldPosition(), Vector3(0, 1, 0), responded));
    }
    static void Stay(const std::shared_ptr<GameEntity>& bat, const std::shared_ptr<GameEntity>& other) {
        // This raises the event for a lasting contact once; a test that wants a brick to rest on
        // the bat calls it before each step.
        bat->CollisionStay.Invoke(CollisionInfo(bat, other, other->WorldPosition(), Vector3(0, 1, 0), true));
    }
    // How many children of the world root `act` added (the effects it spawned).
    template <typename F>
    int EffectsSpawned(F&& act) {
        // The result is a net difference, so a child that `act` removes from the root would cancel
        // one that it adds.
        const int before = worldRoot->childCount();
        act();
        return worldRoot->childCount() - before;
    }
    std::shared_ptr<EntityBehaviourCollisionBatBrick> AddBrickRule(const std::shared_ptr<Bat>& bat) {
        // The rule keeps plain pointers to fixture members, which is why the destructor removes
        // the bats before anything else. The rule is returned so that a test can read its count of
        // hits.
        auto rule = std::make_shared<EntityBehaviourCollisionBatBrick>(
            bat, &level, ballsController.get(), &Controller(), &lives, &score, &power, effectsController.get(),
            &label, &rumble, hub);
        bat->AddBehaviour(rule);
        return rule;
    }
    int Rumbles(RumblePattern pattern) const {
        // The log holds pairs of player and pattern; the player is ignored here, so the count runs
        // over all players since the log was last cleared.
        return static_cast<int>(std::count_if(rumble.started.begin(), rumble.started.end(),
                                              [pattern](const auto& r) { return r.second == pattern; }));
    }
    FragmentsController& Fragments() {
        // The controller takes the mode that `level` holds at the first call, and later calls
        // return the same object with whatever state it has gathered, such as a raised power-up
        // factor.
        if (!fragments_)
            fragments_ = std::make_unique<FragmentsController>(level.mode, PitType::Node_Pit_001, hub, entities,
                                                               entitiesRoot, nullptr, &achievements);
        return *fragments_;
    }
    PowerupsController& Powerups() {
        // Built on first use with pointers to the lives and the power, so pickups and the test
        // share the same counters.
        if (!powerups_)
            powerups_ = std::make_unique<PowerupsController>(false, false, entities->PowerupsResources, &lives,
                                                             &power, hub, entitiesRoot);
        return *powerups_;
    }
    ShardsController& Shards() {
        // Built on first use; a test with a ShardFactory calls this while setting it up, so the
        // controller exists before the first shard is asked for.
        if (!shards_)
            shards_ = std::make_unique<ShardsController>(nullptr, hub, entitiesRoot, entities, &score,
                                                         &achievements);
        return *shards_;
    }

    TestLabel label;
    LivesController lives{3, 1};
    // The shield of the bat made last by ShieldedBat; it stays null in tests that do not call it.
    std::shared_ptr<TestShield> shield;
    std::unique_ptr<BallsController> ballsController;
    std::unique_ptr<FragmentsController> fragments_;
    std::unique_ptr<PowerupsController> powerups_;
    std::unique_ptr<ShardsController> shards_;
};

// One bat takes six strikes, each with a fresh ball. The place of the strike decides the way out:
// the angle of arrival has no effect at the centre, and toward an end the ball is bent further
// than a reflection would send it.
TEST_F(BatRulesWorld, ABallLeavesAlongTheFacingAtTheCentreAndSteeperThanAMirrorNearAnEnd) {
    auto bat = Bats().SpawnBat(BatEntry());
    bat->AddBehaviour(std::make_shared<EntityBehaviourCollisionBatBall>(bat, &score, &power, &rumble,
                                                                        effectsController.get(), &level));
    const Vector3 facing = bat->FacingDirection();
    struct Case {
        float along;     // where the ball strikes, from the bat's centre
        float incoming;  // its direction, degrees off straight at the bat
    };
    // The offsets come in mirrored pairs, so that a rule that bends the ball to one fixed side
    // fails on one half of them.
    for (const Case c : {Case{0, 0}, Case{0, 25}, Case{8, 0}, Case{-8, 0}, Case{12, 10}, Case{-12, -10}}) {
        auto ball = ballsController->SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0,
                                               InFront(*bat, 5, c.along));
        // Against the facing is straight at the bat, and the turn about z then tilts the path by
        // `incoming` degrees. The speed stays 80, which the first check below expects the bounce
        // to keep.
        const Vector3 in = Engine::Quaternion::Euler(0, 0, c.incoming) * (facing * -80.0f);
        SetVelocity(*ball, in);
        Touch(bat, ball);
        const Vector3 out = VelocityOf(*ball);
        EXPECT_NEAR(out.magnitude(), 80.0f, 1e-3f) << c.along << ", " << c.incoming;
        // Positive angles turn counterclockwise from the facing, the same side as a positive
        // `along`, so the two signs can be compared directly.
        const float leaves = AngleBetween(facing, out);
        if (c.along == 0) {
            // A ball arriving 25 degrees off must still leave straight along the facing when it
            // strikes the centre.
            EXPECT_NEAR(leaves, 0.0f, 1e-3f) << c.incoming;
        } else {
            // A mirror off the flat face would leave at the incoming angle,
            // turned to the other side of the facing.
            const float mirror = -c.incoming;
            // For the strike at 12 arriving at 10 degrees, the mirror angle is -10, so the ball
            // has to leave more than 15 degrees off the facing. For the strike at 8 arriving
            // straight, more than 5 degrees is enough.
            EXPECT_GT(std::abs(leaves), std::abs(mirror) + 5.0f) << c.along << ", " << c.incoming;
            EXPECT_EQ(leaves > 0, c.along > 0) << "bends toward the end it struck: " << c.along;
        }
        ball->Destroy(false);
    }
}

// The flag from the physics matters in the coop mode alone: there an unanswered contact gives
// neither bounce nor power, while in Classic the same contact counts in full.
TEST_F(BatRulesWorld, InCoopAContactThePhysicsLetThroughIsIgnored) {
    struct Case {
        GameMode mode;
        bool responded;
        bool bounced;
    };
    for (const Case c : {Case{GameMode::EndlessCoop, false, false}, Case{GameMode::EndlessCoop, true, true},
                         Case{GameMode::Classic, false, true}}) {
        level.mode = c.mode;
        auto bat = Bats().SpawnBat(BatEntry());
        bat->AddBehaviour(std::make_shared<EntityBehaviourCollisionBatBall>(bat, &score, &power, &rumble,
                                                                            effectsController.get(), &level));
        auto ball = ballsController->SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0,
                                               InFront(*bat, 5, 0));
        const Vector3 in = bat->FacingDirection() * -80.0f;
        SetVelocity(*ball, in);
        // The power store is shared by the cases, so it is emptied to make the check below see the
        // gain of this one contact.
        power.SetPower(0, 0);
        Touch(bat, ball, c.responded);
        // An ignored ball keeps its velocity, whose dot product with itself is 80 × 80 = 6400; a
        // ball that was turned back gives a negative value.
        const bool bounced = Vector3::Dot(VelocityOf(*ball), in) < 0;
        EXPECT_EQ(bounced, c.bounced) << static_cast<int>(c.mode) << " responded " << c.responded;
        EXPECT_EQ(power.GetPower(0), c.bounced ? EntityBehaviourCollisionBatBall::PowerPerBounce : 0.0f);
        ball->Destroy(false);
        // The bat is removed with its rule, so the next case starts with one bat and one listener
        // on its own event.
        bat->Destroy(false);
    }
}

// The bat belongs to player 1 and both balls start as player 0's, so the checks can tell the bat's
// player from the ball's owner: scores, power and rumble follow the bat.
TEST_F(BatRulesWorld, ABonusBallSpeedsUpAndScoresWhileADefaultBallChangesOwner) {
    Bats().SpawnBat(BatEntry(0));
    auto bat = Bats().SpawnBat(BatEntry(1));  // player 1's
    bat->AddBehaviour(std::make_shared<EntityBehaviourCollisionBatBall>(bat, &score, &power, &rumble,
                                                                        effectsController.get(), &level));
    // The cast is unchecked and relies on the balls controller building a BallBonus for this type.
    auto bonus = std::static_pointer_cast<BallBonus>(ballsController->SpawnBall(
        BallType::Node_BonusBall_001, PitType::Node_Pit_001, 0, InFront(*bat, 5, 0), Vector3()));
    // Speed and gravity are read before the bounces, because the checks below are on the gain and
    // not on the values from the game's content.
    const float speed = bonus->Speed;
    const float gravity = bonus->GravityForceMagnitude;
    for (int bounce = 0; bounce < 2; ++bounce) Touch(bat, bonus);
    // Two bounces add up to 20 of speed and 4000 of gravity, so the gain builds with each contact
    // and is not applied once.
    EXPECT_FLOAT_EQ(bonus->Speed, speed + 20.0f);
    EXPECT_FLOAT_EQ(bonus->GravityForceMagnitude, gravity + 4000.0f);
    EXPECT_EQ(score.bonusBounces, (std::vector<std::pair<int, int>>{{1, 100000}, {1, 100000}}));
    EXPECT_EQ(Rumbles(RumblePattern::BonusBallContact), 2);
    EXPECT_EQ(bonus->PlayerIndex(), 0) << "a bonus ball keeps its owner";

    auto ball = ballsController->SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0, InFront(*bat, 5, 0));
    Touch(bat, ball);
    EXPECT_EQ(ball->PlayerIndex(), 1);
    EXPECT_EQ(score.Count(GameStatistics::Counted::BALL_HITS_BAT), 1);
    // This has to stop the test when the log is empty, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(rumble.started.empty());
    EXPECT_EQ(rumble.started.back(), std::make_pair(1, RumblePattern::BatBallCollision));
    // The two touches of the bonus ball and the one of the default ball all pay the bat's player
    // the same amount.
    EXPECT_FLOAT_EQ(power.GetPower(1), 3 * EntityBehaviourCollisionBatBall::PowerPerBounce);
}

// Damage and stun run on separate clocks. The brick takes damage at every contact event, shield or
// not, while the stun has a one-second pause and is blocked by the shield.
TEST_F(BatRulesWorld, ABrickRestingOnTheBatIsHitEveryStepButStunsOncePerSecondUnlessShielded) {
    struct Case {
        bool shielded;
        int stuns;
    };
    // 1.5 s of contact: stunned at the start and again once the first second ends.
    for (const Case c : {Case{false, 2}, Case{true, 0}}) {
        // The rumble log belongs to the fixture and would otherwise carry the first case's entries
        // into the second.
        rumble.started.clear();
        auto bat = ShieldedBat();
        shield->raised = c.shielded;
        AddBrickRule(bat);
        auto brick = MakeBrick(BrickType::Node_Brick_001);
        // With a million hit points the brick survives all 75 hits, so the contact does not end
        // early.
        brick->SetInitialHp(1e6f);
        brick->SetCurrentHp(1e6f);
        int hits = 0;
        brick->Damaged.Add([&hits](IDamageable*, IDamageDealer*, float) { ++hits; });
        int stuns = 0;
        bat->CollisionWithBrick.Add([&stuns] { ++stuns; });
        // At 0.02 s a step, 75 steps make 1.5 s. The stuns fall at 0 s and about 1 s; a third
        // would need 2 s of contact.
        const int steps = 75;
        for (int i = 0; i < steps; ++i) {
            // The contact is raised before the step, so the first one falls at time zero and each
            // step is matched by exactly one contact.
            Stay(bat, brick);
            Steps(1);
        }
        EXPECT_EQ(hits, steps) << "shielded " << c.shielded;
        EXPECT_EQ(stuns, c.stuns) << "shielded " << c.shielded;
        EXPECT_EQ(Rumbles(RumblePattern::BatBrickCollision), c.stuns);
        // Under the shield a contact gives the lighter ball rumble instead, once per step, so 75
        // in all and none for the bare bat.
        EXPECT_EQ(Rumbles(RumblePattern::BatBallCollision), c.shielded ? steps : 0);
        brick->Destroy(false);
        bat->Destroy(false);
    }
}

// When the hit kills the brick, the rule puts its own effect in place of the brick's particles and
// fragments by clearing both flags. The survivor shows that the flags are changed only for a kill.
TEST_F(BatRulesWorld, ABrickTheBatKillsLeavesTheBatEffectAndASurvivorKeepsItsFlags) {
    auto bat = Bats().SpawnBat(BatEntry());  // no shield: only the hit
    AddBrickRule(bat);
    struct Case {
        float hp;
        bool dies;
    };
    // One hit point is less than the bat's damage and a million far more, so the outcome does not
    // depend on the exact damage.
    for (const Case c : {Case{1, true}, Case{1e6f, false}}) {
        auto brick = MakeBrick(BrickType::Node_Brick_001);
        brick->SetInitialHp(c.hp);
        brick->SetCurrentHp(c.hp);
        // The count covers the touch alone, so effects left in the root by the previous case do
        // not matter.
        const int effects = EffectsSpawned([&] { Touch(bat, brick); });
        EXPECT_EQ(brick->CurrentHp() <= 0, c.dies) << c.hp;
        EXPECT_EQ(effects, c.dies ? 1 : 0) << c.hp;
        EXPECT_EQ(brick->SpawnParticlesAtDeath, !c.dies) << c.hp;
        EXPECT_EQ(brick->SpawnFragmentsAtDeath, !c.dies) << c.hp;
        EXPECT_FALSE(bat->IsFrozen()) << "a bat without a shield is never stunned";
    }
}

// The rule counts stuns that happen with no ball in play in both modes, but only Endless answers
// with the clearing, the label and the loss of power and multiplier. The middle case shows that a
// ball in play keeps even the count at zero.
TEST_F(BatRulesWorld, AStunWithNoBallInPlayIsABlockageThatClearsTheBricksOnceInEndless) {
    struct Case {
        const char* name;
        GameMode mode;
        bool ballInPlay;
        bool clears;
        int hitCount;
    };
    for (const Case& c : {Case{"endless", GameMode::Endless, false, true, 2},
                          Case{"endless with a ball in play", GameMode::Endless, true, false, 0},
                          Case{"classic", GameMode::Classic, false, false, 2}}) {
        // The mode is set before the bat and its rule are made; the logs are emptied because the
        // fixture keeps them across the cases.
        level.mode = c.mode;
        label.shown.clear();
        score.multiplierSet.clear();
        auto bat = ShieldedBat();
        auto rule = AddBrickRule(bat);
        std::shared_ptr<Ball> ball;
        if (c.ballInPlay)
            ball = ballsController->SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0, Vector3(0, 30, 0));
        // Three bricks away from the bat, at x 0, 10 and 20, show that the clearing reaches bricks
        // that the bat never touched.
        for (int i = 0; i < 3; ++i)
            Controller().SpawnBrick(Entry(BrickType::Node_Brick_001, Vector3(i * 10.0f, 20, 0)));
        // The two amounts add up to 1000, the sum expected when nothing is cleared; both players
        // must lose theirs for the sum to be zero.
        power.SetPower(0, 700);
        power.SetPower(1, 300);
        auto resting = Controller().SpawnBrick(Entry(BrickType::Node_Brick_001));
        // A brick this tough cannot die from the bat's two hits, so an empty controller at the end
        // can come only from the clearing.
        resting->SetInitialHp(1e6f);
        resting->SetCurrentHp(1e6f);

        Touch(bat, resting);
        // This outlasts the one-second pause between stuns, so the second touch stuns again; a
        // shorter wait would leave the hit count at 1.
        Seconds(1.5);
        Touch(bat, resting);  // a second stun while the bricks are still clearing
        Seconds(2.0);

        EXPECT_EQ(Controller().SpawnedCount() == 0, c.clears) << c.name;
        // A single entry after two stuns shows that the second one did not start the sequence
        // again.
        EXPECT_EQ(label.shown, c.clears ? std::vector<std::string>{"ENDSCREEN_WORLD_BLOCKAGE"}
                                        : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(score.multiplierSet, c.clears ? std::vector<int>{0} : std::vector<int>{}) << c.name;
        EXPECT_EQ(power.GetPower(0) + power.GetPower(1), c.clears ? 0.0f : 1000.0f) << c.name;
        EXPECT_EQ(rule->BatHitCount(), c.hitCount) << c.name;

        if (ball) ball->Destroy(false);
        // The bat goes before the brick controller because its rule holds that controller's
        // address. After the reset, the next case gets a new controller from Controller(), with no
        // bricks left over from the resting ones in the cases that clear nothing.
        bat->Destroy(false);
        Controller().Destroy();
        controller.reset();
    }
}

// The same bat meets one fragment with the shield up and one with it down, so the counters after
// the second touch also prove what the first did not add.
TEST_F(BatRulesWorld, AFragmentOnAShieldedBatBecomesAShardAndOtherwisePowersEveryPlayer) {
    ShardFactory factory;
    factory.shards = &Shards();
    auto bat = ShieldedBat();
    bat->AddBehaviour(std::make_shared<EntityBehaviourCollisionBatFragment>(
        bat, &level, &power, &score, &factory, effectsController.get(), &achievements));

    shield->raised = true;
    auto fragment = Fragments().SpawnFragment(InFront(*bat, 4, 6));
    SetVelocity(*fragment, Vector3(30, -40, 0));
    Touch(bat, fragment);
    // The test must stop here when no shard was made, since the first element is read next.
    ASSERT_EQ(factory.made.size(), 1u);
    const auto& shard = factory.made[0];
    EXPECT_EQ(shard->Owner(), bat);
    EXPECT_EQ(shard->DamageAmount(), 2);
    EXPECT_NEAR(VelocityOf(*shard).magnitude(), 200.0f, 1e-3f);
    EXPECT_GT(Vector3::Dot(VelocityOf(*shard), bat->FacingDirection()), 0.0f) << "fired away from the bat";
    // The shard starts 2 units from the fragment along the bat's facing, not at the bat's centre.
    const Vector3 start = fragment->WorldPosition() + bat->FacingDirection() * 2.0f;
    EXPECT_NEAR(Vector3::Distance(shard->WorldPosition(), start), 0.0f, 1e-3f);
    // A fragment turned into a shard pays no power.
    EXPECT_EQ(power.GetPower(0), 0.0f);
    EXPECT_TRUE(fragment->HasPaddleCollision());

    shield->raised = false;
    auto collected = Fragments().SpawnFragment(InFront(*bat, 4, 0));
    Touch(bat, collected);
    EXPECT_EQ(factory.made.size(), 1u) << "no shard without the shield";
    // The fragment's power is split between two players. Player 1 gets a share although this test
    // spawns no bat for that player.
    const float share = static_cast<float>(collected->PowerAmount() / 2);
    EXPECT_EQ(power.GetPower(0), share);
    EXPECT_EQ(power.GetPower(1), share);
    // The count is 1 after two touches, so the fragment that became a shard is not counted as
    // collected.
    EXPECT_EQ(achievements.fragmentsCollected, 1);
    EXPECT_EQ(score.Count(GameStatistics::Counted::FRAGMENTS_COLLECTED), 1);
    // Both touches raised the multiplier by a tenth.
    EXPECT_EQ(score.multiplierChanges, (std::vector<std::pair<float, float>>{{0.1f, 0.0f}, {0.1f, 0.0f}}));
}

// The same pickup works in two ways: in Endless it is stored as the level's active power-up and
// the factor stays, while in Classic it adds 1 to the factor at once and announces the new value.
TEST_F(BatRulesWorld, TheFragmentMultiplierIsTheModifierInEndlessAndRaisesTheFactorInClassic) {
    struct Case {
        GameMode mode;
        float factorGain;
        bool modifierSet;
    };
    std::vector<float> raised;
    Fragments().FragmensChanged.Add([&raised](float f) { raised.push_back(f); });
    for (const Case c : {Case{GameMode::Endless, 0.0f, true}, Case{GameMode::Classic, 1.0f, false}}) {
        level.mode = c.mode;
        // The power-up set by the Endless case has to be cleared, or the Classic case would find
        // it still there.
        level.powerup.reset();
        raised.clear();
        auto bat = Bats().SpawnBat(BatEntry());
        bat->AddBehaviour(std::make_shared<EntityBehaviourCollisionBatPowerup>(
            bat, &level, &power, &score, &Fragments(), &lives, ballsController.get(), effectsController.get(),
            nullptr, &rumble));
        // The factor is read anew for each case because one fragments controller serves both and
        // keeps its value.
        const float factor = Fragments().FragmentPowerupFactor();
        auto powerup = Powerups().DoSpawnPowerup(PowerupType::Node_PUOMGBEES_001, InFront(*bat, 4, 0));
        Touch(bat, powerup);
        EXPECT_FLOAT_EQ(Fragments().FragmentPowerupFactor(), factor + c.factorGain) << static_cast<int>(c.mode);
        // The event carries the factor after the change, so Classic expects one entry of factor +
        // 1 and Endless none.
        EXPECT_EQ(raised, c.modifierSet ? std::vector<float>{} : std::vector<float>{factor + 1.0f})
            << static_cast<int>(c.mode);
        EXPECT_EQ(level.powerup.has_value(), c.modifierSet) << static_cast<int>(c.mode);
        EXPECT_TRUE(powerup->IsDestroying());
        bat->Destroy(false);
    }
}

// One bat and one ball go through all the pickups, so each round first puts power, lives, ball
// type and logs back. A pickup that touched something outside its own effect would then show up in
// the other columns.
TEST_F(BatRulesWorld, EachPickupAppliesItsOwnEffectAndSound) {
    using Vitrel::Audio::AudioId;
    auto bat = Bats().SpawnBat(BatEntry());
    bat->AddBehaviour(std::make_shared<EntityBehaviourCollisionBatPowerup>(
        bat, &level, &power, &score, &Fragments(), &lives, ballsController.get(), effectsController.get(), nullptr,
        &rumble));
    auto ball = ballsController->SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0, Vector3(0, 30, 0));
    // The multiplier pickup expects a change of 3.0, equal to the multiplier set here.
    score.multiplier = 3;
    struct Case {
        PowerupType type;
        AudioId sound;
        float power;  // player 0's afterwards
        int lives;
        BallType ball;
        std::vector<std::pair<float, float>> multiplierChanges;
    };
    const std::vector<Case> cases = {
        {PowerupType::Node_PUPower_001, AudioId::IngamePickupPowerBlast, 500, 3, BallType::Node_Ball_001, {}},
        {PowerupType::Node_PUExtra_001, AudioId::IngamePickupExtra, 0, 4, BallType::Node_Ball_001, {}},
        {PowerupType::Node_PUMultiplier_001, AudioId::IngamePickupMultiplier, 0, 3, BallType::Node_Ball_001,
         {{3.0f, 0.0f}}},
        {PowerupType::Node_PUSharded_001, AudioId::IngamePickupLighter, 0, 3, BallType::Node_LightBall_001, {}},
        {PowerupType::Node_PUUltimate_001, AudioId::IngamePickupRealUltimatePower, 0, 3, BallType::Node_HeavyBall_001,
         {}},
    };
    std::vector<std::pair<int, int>> collected;
    // This list is not cleared between the cases, so the last check covers all the pickups
    // together.
    power.FragmentCollected.Add([&collected](int player, int count, bool) { collected.emplace_back(player, count); });
    for (const Case& c : cases) {
        const int name = static_cast<int>(c.type);
        power.SetPower(0, 0);
        // The call takes a difference and not a total: after the extra life the count is 4, so -1
        // brings it back to 3.
        lives.ChangeCurrentLives(3 - lives.CurrentLivesAmount());
        // The light and heavy pickups change this same ball in place, so it is turned back to the
        // default type before the next pickup.
        ball->ReplaceBall(BallType::Node_Ball_001, true);
        score.multiplierChanges.clear();
        sound.sounds.clear();
        rumble.started.clear();
        auto powerup = Powerups().DoSpawnPowerup(c.type, InFront(*bat, 4, 0));
        Touch(bat, powerup);
        EXPECT_EQ(sound.Played(c.sound), 1) << name;
        EXPECT_EQ(power.GetPower(0), c.power) << name;
        EXPECT_EQ(lives.CurrentLivesAmount(), c.lives) << name;
        EXPECT_EQ(ball->CurrentType(), c.ball) << name;
        EXPECT_EQ(score.multiplierChanges, c.multiplierChanges) << name;
        EXPECT_TRUE(powerup->IsDestroying()) << name;
        // The whole log is compared, so a second rumble or one for another player fails as well.
        EXPECT_EQ(rumble.started, (std::vector<std::pair<int, RumblePattern>>{{0, RumblePattern::BatPickupCollision}}))
            << name;
    }
    // Only the power blast counts as collected fragments: 20 for the bat's player.
    EXPECT_EQ(collected, (std::vector<std::pair<int, int>>{{0, 20}}));
}

}  // namespace
}  // namespace BrickTest
