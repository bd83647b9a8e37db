// The collision rules of balls, pits, walls and shards over real entities
// from the game's content; contacts are raised on the entity's own event, as
// the physics step raises them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/ObjectPoolScope.h"
#include "gameplay/data/EntityTypeNames.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/FragmentsController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PitController.h"
#include "gameplay/entities/PowerupsController.h"
#include "gameplay/entities/ShardsController.h"
#include "gameplay/entities/WallController.h"
#include "gameplay/entities/behaviours/EffectsWorld.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBallRules.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionDeath.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionPitAny.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionShardStormAny.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionWallAny.h"

namespace BrickTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;

// A started level whose pit type the test picks.
struct PitLevel final : LevelController {
    // Levels here begin in play, so the pit's rule acts on contacts. A test that wants the time
    // before the start must call SetStarted(false) itself.
    PitLevel() { m_isLevelStarted = true; }
    Vitrel::Gameplay::GameMode GameMode() const override { return Vitrel::Gameplay::GameMode::Classic; }
    Vitrel::Gameplay::PitType PitType() const override { return pit; }
    bool ShowBossBar() const override { return false; }
    void SetStarted(bool v) { m_isLevelStarted = v; }
    // The pit's rule holds a pointer to this level and reads the type at each contact, so a test
    // may change this field between contacts without building a new rule.
    Vitrel::Gameplay::PitType pit = Vitrel::Gameplay::PitType::Node_Pit_001;
};

// Adds to the effects world one pit with its rule attached, plus the controllers that spawn the
// entities to collide. The other rules are attached by the tests that need them, so a contact
// raised on a fresh ball, wall or shard is judged only by what that test added and what the entity
// was spawned with.
class CollisionRulesWorld : public EffectsWorld {
public:
    CollisionRulesWorld() {
        // Must come before the pit's rule, which takes the raw pointer of this controller. The
        // other arguments come from the base world or from members with initialisers, and these
        // exist before this body runs.
        ballsController = std::make_unique<BallsController>(nullptr, &pitLevel, entities, nullptr, &score.timer,
                                                            &achievements, nullptr, GameMode::Classic, hub,
                                                            entitiesRoot);
        pit = pits.SpawnPit(BatEntry());
        pitRule = std::make_shared<EntityBehaviourCollisionPitAny>(pit, &pitLevel, effectsController.get(), &score,
                                                                   ballsController.get(), &rumble);
        pit->AddBehaviour(pitRule);
    }
    // Destroys the spawned entities while the resources, hub and root of the base world still
    // exist, because this body runs before the members and the base are torn down. The three
    // controllers made on demand may be null, hence the checks.
    ~CollisionRulesWorld() override {
        if (shards_) shards_->Destroy();
        if (powerups_) powerups_->Destroy();
        if (fragments_) fragments_->Destroy();
        ballsController->Destroy();
        pits.Destroy();
        walls.Destroy();
    }

    // One contact as `owner` hears it.
    static void Touch(const std::shared_ptr<GameEntity>& owner, const std::shared_ptr<GameEntity>& other,
                      Vector3 position = {}, Vector3 normal = {0, 1, 0}) {
        // Only the owner's event is raised, and the other entity hears nothing. The order of
        // arguments therefore picks the rule under test: Touch(pit, ball) runs the pit's rule,
        // Touch(ball, brick) the ball's. The handlers run inside this call, so a test can look at
        // the results on the next line unless the rule defers its work.
        owner->Collided.Invoke(CollisionInfo(owner, other, position, normal, true));
    }
    // The active child of `parent` (the world root unless given) that
    // `spawn` added or woke from the pool, or null.
    template <typename F>
    Engine::GameObject* Spawned(F&& spawn, Engine::Transform* parent = nullptr) {
        if (!parent) parent = worldRoot;
        // Only active children are noted. A pooled object that sat inactive under the parent and
        // is woken by `spawn` is therefore missing from this list and counts as new.
        std::vector<Engine::GameObject*> before;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->activeSelf()) before.push_back(parent->GetChild(i)->gameObject());
        spawn();
        for (int i = 0; i < parent->childCount(); ++i) {
            Engine::GameObject* child = parent->GetChild(i)->gameObject();
            // The first new child in child order is returned, and further ones go unnoticed, so
            // this fits actions that should show one object at most.
            if (child->activeSelf() && std::find(before.begin(), before.end(), child) == before.end()) return child;
        }
        return nullptr;
    }
    // The name the pool gives the copies of an effect's template.
    std::string PooledName(EffectsResourceType type) const {
        // The name is built from the instance id of the template's root object, so comparing it
        // with an object's name tells which template the object was copied from. An effect type
        // without an entry makes `at` throw.
        return Corvane::Core::ObjectPoolScope::TemplateName(
            effectsResources->ResourceDictionary.at(type)->root()->GetInstanceID());
    }
    // Built on first use and kept, so tests without fragments never make the controller and
    // repeated calls within a test share one.
    FragmentsController& Fragments() {
        if (!fragments_)
            fragments_ = std::make_unique<FragmentsController>(GameMode::Classic, PitType::Node_Pit_001, hub, entities,
                                                               entitiesRoot, nullptr, &achievements);
        return *fragments_;
    }
    PowerupsController& Powerups() {
        if (!powerups_) {
            // The lives come first because the power-ups controller is given their raw pointer.
            // Keeping them in a member declared before `powerups_` also makes them outlive it,
            // since members are destroyed in reverse order.
            lives_ = std::make_unique<LivesController>(3, 1);
            powerups_ = std::make_unique<PowerupsController>(false, false, entities->PowerupsResources, lives_.get(),
                                                             &power, hub, entitiesRoot);
        }
        return *powerups_;
    }
    ShardsController& Shards() {
        if (!shards_)
            shards_ = std::make_unique<ShardsController>(nullptr, hub, entitiesRoot, entities, &score, &achievements);
        return *shards_;
    }

    // The order of declaration matters from here on: the balls controller and the pit's rule point
    // at this level, so it is declared before them and destroyed after them.
    PitLevel pitLevel;
    // Left empty until the constructor body, unlike the pit and wall controllers below, which are
    // built by their initialisers.
    std::unique_ptr<BallsController> ballsController;
    PitController pits{entities->WallsPitsResources, hub, entitiesRoot};
    WallController walls{entities->WallsPitsResources, hub, entitiesRoot};
    std::shared_ptr<Pit> pit;
    std::shared_ptr<EntityBehaviourCollisionPitAny> pitRule;
    std::unique_ptr<FragmentsController> fragments_;
    std::unique_ptr<LivesController> lives_;
    std::unique_ptr<PowerupsController> powerups_;
    std::unique_ptr<ShardsController> shards_;
};

// Each contact takes one from PitHits, and the ball dies when the number falls below zero.
// Starting from 2 the contacts leave 1, 0 and -1, so a ball with n hits survives n contacts and is
// lost on the next one.
TEST_F(CollisionRulesWorld, ABadBallSurvivesItsPitHitsAndDiesOnTheNextContact) {
    // The controller hands back the base ball type; the cast relies on this ball type being made
    // as a BadBall, which is where PitHits lives.
    auto ball = std::static_pointer_cast<BadBall>(
        ballsController->SpawnBall(BallType::Node_BadBat_004, PitType::Node_Pit_001, -1, Vector3(), Vector3()));
    ball->PitHits = 2;
    struct Step {
        int pitHits;
        bool destroyed;
    };
    // The steps build on each other, since the same ball is touched three times and nothing is
    // reset in between.
    for (const Step expected : {Step{1, false}, Step{0, false}, Step{-1, true}}) {
        Touch(pit, ball);
        EXPECT_EQ(ball->PitHits, expected.pitHits);
        EXPECT_EQ(ball->IsDestroying(), expected.destroyed) << "pit hits " << expected.pitHits;
    }
    // Three contacts but one sound: it belongs to the loss, and the two survived contacts are
    // silent.
    EXPECT_EQ(sound.Played(Vitrel::Audio::AudioId::IngameBrickLost), 1);
}

TEST_F(CollisionRulesWorld, AFragmentABatTouchedInTheSameStepIsSpared) {
    for (const bool touchedByBat : {true, false}) {
        auto fragment = Fragments().SpawnFragment(Vector3());
        // No bat takes part here. The flag is set by hand to stand for a bat contact, and the
        // pit's rule reads it when the fragment touches the pit.
        fragment->SetHasPaddleCollision(touchedByBat);
        Touch(pit, fragment);
        EXPECT_EQ(fragment->IsDestroying(), !touchedByBat) << "touched by the bat: " << touchedByBat;
    }
}

TEST_F(CollisionRulesWorld, NothingIsLostBeforeTheLevelStarts) {
    // The fragment has no bat contact, so in a started level this same touch would destroy it, as
    // the test above shows. The level's flag is the only thing that saves it.
    pitLevel.SetStarted(false);
    auto fragment = Fragments().SpawnFragment(Vector3());
    Touch(pit, fragment);
    EXPECT_FALSE(fragment->IsDestroying());
}

TEST_F(CollisionRulesWorld, APowerupsPitParticlesPointAsThePitTypeSays) {
    // A unit vector (0.36 + 0.64 = 1) that lies on neither axis, so a result taken from the normal
    // can't be mistaken for one of the two fixed directions.
    const Vector3 normal = Vector3(0.6f, 0.8f, 0);
    struct Case {
        PitType pit;
        Vector3 right;
    };
    // The first type turns the particles' right axis straight up and the second leaves it along x,
    // both whatever the normal is. The third takes the contact's normal itself.
    for (const Case c : {Case{PitType::Node_Pit_001, Vector3(0, 1, 0)}, Case{PitType::Node_Pit_002, Vector3(1, 0, 0)},
                         Case{PitType::Node_Pit_004, normal}}) {
        // The type is changed on the level, while the pit entity and its rule stay the same for
        // all three cases.
        pitLevel.pit = c.pit;
        auto powerup = Powerups().DoSpawnPowerup(PowerupType::Node_PUPower_001, Vector3());
        // The particles are looked for under the world root, and only those that appear during the
        // contact count, so what an earlier case left active is not picked up.
        Engine::GameObject* particles = Spawned([&] { Touch(pit, powerup, Vector3(3, -40, 0), normal); });
        ASSERT_NE(particles, nullptr) << static_cast<int>(c.pit);
        const Vector3 right = particles->transform()->right();
        EXPECT_NEAR(right.x, c.right.x, 1e-4f) << static_cast<int>(c.pit);
        EXPECT_NEAR(right.y, c.right.y, 1e-4f) << static_cast<int>(c.pit);
        EXPECT_TRUE(powerup->IsDestroying());
    }
}

// The count that decides still includes the ball being lost. With 3 live BALLS_MAX stops and
// BALLS_2_PLUS goes on, with 1 it is the other way round, and with 4 neither stops.
TEST_F(CollisionRulesWorld, LosingABallStopsTheStopwatchOfTheCountItLeaves) {
    struct Case {
        int live;
        bool twoPlusRunning, maxRunning;
    };
    // Both stopwatches run; the lost ball (still counted) picks the one to stop.
    for (const Case c : {Case{4, true, true}, Case{3, true, false}, Case{1, false, true}}) {
        std::vector<std::shared_ptr<Ball>> live;
        for (int i = 0; i < c.live; ++i)
            live.push_back(ballsController->SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0,
                                                      Vector3(static_cast<float>(i) * 5, 0, 0)));
        // Both are started anew in each case, because the case before may have stopped one of
        // them.
        score.timer.Start(StatTimer::Type::BALLS_2_PLUS);
        score.timer.Start(StatTimer::Type::BALLS_MAX);
        Touch(pit, live[0]);
        EXPECT_TRUE(live[0]->IsDestroying());
        EXPECT_EQ(score.timer.IsRunning(StatTimer::Type::BALLS_2_PLUS), c.twoPlusRunning) << c.live << " live";
        EXPECT_EQ(score.timer.IsRunning(StatTimer::Type::BALLS_MAX), c.maxRunning) << c.live << " live";
        // The next case must count only its own balls, so the remaining ones are destroyed, the
        // player's count is put back to zero and one step lets the removal finish.
        for (auto& ball : live) ball->Destroy(false);
        ballsController->SetPlayerBallsCount(0);
        Steps(1);
    }
    // One loss for each case. Of the 4 + 3 + 1 = 8 balls spawned, the five cleared away with
    // Destroy(false) are not counted, only the three that touched the pit.
    EXPECT_EQ(score.Count(GameStatistics::Counted::BALLS_LOST), 3);
    ASSERT_FALSE(rumble.started.empty());
    EXPECT_EQ(rumble.started.back(), std::make_pair(-1, RumblePattern::BallLost));
}

// The push is 5 units along the normal, and it is given only when the normal has a positive part
// in the direction from the contact to the wall's centre. A normal pointing away, one at a right
// angle and a zero one all leave the power-up where it is.
TEST_F(CollisionRulesWorld, TheWallNudgesAPowerupInwardOnlyWhenTheNormalPointsToItsCentre) {
    auto wall = walls.SpawnWall(WallType::Node_Wall_001, Vector3(), Vector3(1, 1, 1));
    wall->AddBehaviour(std::make_shared<EntityBehaviourCollisionWallAny>(wall));
    struct Case {
        Vector3 normal;
        Vector3 moved;
    };
    // The contact at the bottom edge, 50 below the wall's centre.
    for (const Case c : {Case{Vector3(0, 1, 0), Vector3(0, 5, 0)}, Case{Vector3(0, -1, 0), Vector3()},
                         Case{Vector3(1, 0, 0), Vector3()}, Case{Vector3(), Vector3()}}) {
        auto powerup = Powerups().DoSpawnPowerup(PowerupType::Node_PUPower_001, Vector3(10, -49, 0));
        // Read after the spawn, so the difference below holds only what the contact did.
        const Vector3 before = powerup->WorldPosition();
        Touch(wall, powerup, Vector3(0, -50, 0), c.normal);
        const Vector3 moved = powerup->WorldPosition() - before;
        EXPECT_NEAR(moved.x, c.moved.x, 1e-4f) << c.normal.x << ", " << c.normal.y;
        EXPECT_NEAR(moved.y, c.moved.y, 1e-4f) << c.normal.x << ", " << c.normal.y;
        powerup->Destroy(false);
    }
}

// The death rule only marks the shard on contact and carries the destruction out when the frame
// ends. That is why two contacts in one frame give a single Destroyed event, and why removing the
// rule in between calls the death off.
TEST_F(CollisionRulesWorld, AShardDiesOnceAtTheEndOfTheFrameButNotOnTheBat) {
    auto wall = walls.SpawnWall(WallType::Node_Wall_001, Vector3(), Vector3(1, 1, 1));
    auto brick = MakeBrick(BrickType::Node_Brick_001);
    auto bat = Bats().SpawnBat(BatEntry());
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<GameEntity>> others;
        bool removeRuleFirst;
        int destroyed;
    };
    // The first case touches two entities within one frame to show that the death isn't repeated.
    // The bat case shows that its contact is ignored altogether.
    for (const Case& c : {Case{"brick and wall", {brick, wall}, false, 1}, Case{"bat", {bat}, false, 0},
                          Case{"rule removed before the frame ends", {brick}, true, 0}}) {
        auto shard = Shards().SpawnShard(Vector3(0, 20, 0), Vector3(), 5);
        auto rule = std::make_shared<EntityBehaviourCollisionDeath>(shard, hub);
        shard->AddBehaviour(rule);
        int destroyed = 0;
        // Counts the events rather than asking IsDestroying, because a second destruction would
        // not show in a flag.
        shard->Destroyed.Add([&destroyed](IDestroyable*, bool) { ++destroyed; });
        for (const auto& other : c.others) Touch(shard, other);
        EXPECT_FALSE(shard->IsDestroying()) << c.name;  // not before the frame ends
        // The contact has already been heard at this point, so this checks that the waiting death
        // goes away with its rule.
        if (c.removeRuleFirst) shard->RemoveBehaviour(rule);
        Steps(1);
        EXPECT_EQ(destroyed, c.destroyed) << c.name;
        // A shard that survived is cleared here, inside the loop body, while the counter its
        // handler refers to still exists.
        if (!destroyed) shard->Destroy(false);
    }
}

TEST_F(CollisionRulesWorld, ABossWeakPointRumblesForADefaultBallAndIgnoresABadBall) {
    // The weak point is made of two parts: the level says it is a boss level, and the brick is
    // marked below as a level objective.
    level.boss = true;
    struct Case {
        BallType type;
        bool rumbles, damaged;
    };
    for (const Case c : {Case{BallType::Node_Ball_001, true, true}, Case{BallType::Node_BadBat_004, false, false}}) {
        // The recorder is shared by both cases; without this the first ball's rumble would be
        // taken for the bad ball's.
        rumble.started.clear();
        auto brick = MakeBrick(BrickType::Node_Brick_001);
        brick->SetIsLevelObjective(true);
        // Read before the contact, so that the damage can be told from the difference whatever
        // health the brick starts with.
        const float hp = brick->CurrentHp();
        auto ball = ballsController->SpawnBall(c.type, PitType::Node_Pit_001, 0, Vector3(0, 30, 0), Vector3());
        // The brick rule belongs to the ball, so the contact below is raised on the ball. It is
        // given the base world's `level`, where the boss flag was set, and not `pitLevel`.
        ball->AddBehaviour(
            std::make_shared<EntityBehaviourCollisionBallBrick>(ball, &level, &rumble, effectsController.get()));
        Touch(ball, brick);
        EXPECT_EQ(!rumble.started.empty(), c.rumbles) << static_cast<int>(c.type);
        if (c.rumbles) {
            EXPECT_EQ(rumble.started[0], std::make_pair(0, RumblePattern::BossDamage));
        }
        // Either sign of damage is accepted, since one hit may lower the health or finish the
        // brick.
        EXPECT_EQ(brick->CurrentHp() < hp || brick->IsDestroying(), c.damaged) << static_cast<int>(c.type);
        ball->Destroy(false);
    }
}

TEST_F(CollisionRulesWorld, ABallShowsTheImpactAndPlaysTheSoundOfWhatItTouched) {
    auto wall = walls.SpawnWall(WallType::Node_Wall_001, Vector3(), Vector3(1, 1, 1));
    // A unit vector off both axes. The ball effects are expected along its reverse, (-0.6, 0.8),
    // and the wall's ripple along the normal itself, so a wrong sign shows up in both components.
    const Vector3 normal(0.6f, -0.8f, 0);
    struct Case {
        const char* name;
        BallType owner;
        bool touchesWall;
        EffectsResourceType effect;
        Vector3 effectRight;
        // A contact is heard in one of two ways: balls play a sound by id, the wall raises an
        // audio event. The empty id and Event::None mark the way that must stay silent.
        Vitrel::Audio::AudioId sound;
        Vitrel::Audio::AudioEventId soundEvent;
    };
    using Id = Vitrel::Audio::AudioId;
    using Event = Vitrel::Audio::AudioEventId;
    for (const Case& c :
         {Case{"ball on ball", BallType::Node_Ball_001, false, EffectsResourceType::Node_BallOnBall_Impact_001, -normal,
               Id::IngameBallHitBall, Event::None},
          Case{"bonus ball on ball", BallType::Node_BonusBall_001, false, EffectsResourceType::Node_BallOnBall_Impact_001, -normal,
               Id::IngameBonusBallHitBall, Event::None},
          Case{"ball on wall", BallType::Node_Ball_001, true, EffectsResourceType::WallRipple, normal, Id{}, Event::IngameBallHitWall}}) {
        // All three recorders keep what earlier cases left, and the counts below expect exactly
        // one entry or none.
        sound.sounds.clear();
        sound.events.clear();
        score.counted.clear();
        auto ball = ballsController->SpawnBall(c.owner, PitType::Node_Pit_001, 0, Vector3(0, -10, 0), Vector3());
        auto other = ballsController->SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0, Vector3(0, -20, 0));
        // Both rules are on the ball in every case, so each case also checks that the rule for the
        // other kind of contact keeps quiet.
        ball->AddBehaviour(std::make_shared<EntityBehaviourCollisionBallBall>(ball, effectsController.get()));
        ball->AddBehaviour(std::make_shared<EntityBehaviourCollisionBallWall>(ball, effectsController.get(), &score));
        std::shared_ptr<GameEntity> touched = c.touchesWall ? std::shared_ptr<GameEntity>(wall) : other;
        // The contact lies halfway between the two balls, at y -15 between -10 and -20. Its x of 4
        // differs from the zero of both balls and the wall, so the position check proves that the
        // effect sits at the contact.
        Engine::GameObject* effect = Spawned([&] { Touch(ball, touched, Vector3(4, -15, 0), normal); });
        ASSERT_NE(effect, nullptr) << c.name;
        EXPECT_EQ(effect->name(), PooledName(c.effect)) << c.name;
        EXPECT_NEAR(effect->transform()->position().x, 4, 1e-4f) << c.name;
        EXPECT_NEAR(effect->transform()->right().x, c.effectRight.x, 1e-4f) << c.name;
        EXPECT_NEAR(effect->transform()->right().y, c.effectRight.y, 1e-4f) << c.name;
        // The sum covers both ball sounds. Together with the check below it means that the
        // expected one played once and the other not at all.
        EXPECT_EQ(sound.Played(Id::IngameBallHitBall) + sound.Played(Id::IngameBonusBallHitBall),
                  c.sound == Id{} ? 0 : 1)
            << c.name;
        if (c.sound != Id{}) {
            EXPECT_EQ(sound.Played(c.sound), 1) << c.name;
        }
        EXPECT_EQ(std::count(sound.events.begin(), sound.events.end(), Event::IngameBallHitWall),
                  c.soundEvent == Event::None ? 0 : 1)
            << c.name;
        EXPECT_EQ(score.Count(GameStatistics::Counted::BALL_TOUCHED_WALL), c.touchesWall ? 1 : 0) << c.name;
        ball->Destroy(false);
        other->Destroy(false);
    }
}

// The ball that hears the contact takes over the velocity of its other half, so (0, 20) becomes
// (-7, 3). The impact and the sound that two ordinary balls would give are left out.
TEST_F(CollisionRulesWorld, TheHalvesOfADoubleBallShareVelocityAndShowNothing) {
    auto ball = ballsController->SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0, Vector3(0, -10, 0));
    auto other = ballsController->SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0, Vector3(3, -10, 0));
    ball->AddBehaviour(std::make_shared<EntityBehaviourCollisionBallBall>(ball, effectsController.get()));
    // Both halves carry the mark; without it this contact would be an ordinary ball on ball one,
    // as in the test above.
    ball->SetIsDoubleBall(true);
    other->SetIsDoubleBall(true);
    // The two velocities differ in both components, so a copy of just one of them would fail.
    ball->Rigidbody2D()->SetVelocity({0, 20});
    other->Rigidbody2D()->SetVelocity({-7, 3});
    Engine::GameObject* effect = Spawned([&] { Touch(ball, other); });
    EXPECT_EQ(effect, nullptr);
    EXPECT_FLOAT_EQ(ball->Rigidbody2D()->velocity().x, -7);
    EXPECT_FLOAT_EQ(ball->Rigidbody2D()->velocity().y, 3);
    EXPECT_EQ(sound.Played(Vitrel::Audio::AudioId::IngameBallHitBall), 0);
}

TEST_F(CollisionRulesWorld, ABrickPlaysItsHitSoundOnTheBallThatHitIt) {
    using Event = Vitrel::Audio::AudioEventId;
    struct Case {
        BrickType brick;
        BallType ball;
        // Used only when the spawned ball turns out to be a BadBall; the zeros in the rows of
        // ordinary balls have no effect.
        float lifetime;  // of a bad ball
        Event expected;
    };
    // The event depends on the type of the brick. Types with none, such as Node_Brick_001 and
    // Node_XenonMother_002, stay silent. The last two rows use the same brick and differ only in
    // lifetime: 0.4 is quiet and 0.6 is heard, so the limit lies between them.
    for (const Case c : {Case{BrickType::Node_Brick_008, BallType::Node_Ball_001, 0, Event::BossesSnakeBodyHit},
                         Case{BrickType::Node_Brick_009, BallType::Node_Ball_001, 0, Event::BossesSnakeHeadHit},
                         Case{BrickType::Node_Brick_026, BallType::Node_Ball_001, 0, Event::BossesSteamBrickSmash},
                         Case{BrickType::Node_Brick_027, BallType::Node_Ball_001, 0, Event::BossesFreezeBrickSmash},
                         Case{BrickType::Node_Octopus_004, BallType::Node_Ball_001, 0, Event::BossesOctopusHeadHit},
                         Case{BrickType::Node_Flower_005, BallType::Node_Ball_001, 0, Event::BossesFlowerGlassHit},
                         Case{BrickType::Node_SteamBoss_002, BallType::Node_Ball_001, 0, Event::BossesSteamGlassHit},
                         Case{BrickType::Node_XenonMother_001, BallType::Node_Ball_001, 0, Event::BossesXenonGlassHit},
                         Case{BrickType::Node_XenonMother_002, BallType::Node_Ball_001, 0, Event::None},
                         Case{BrickType::Node_FreezeBoss_003, BallType::Node_Ball_001, 0, Event::BossesFreezeGlassHit},
                         Case{BrickType::Node_BadBatFirst_001, BallType::Node_Ball_001, 0, Event::BossesBadBatShieldHit},
                         Case{BrickType::Node_Brick_001, BallType::Node_Ball_001, 0, Event::None},
                         // A bad ball just fired is quiet, an older one is heard.
                         Case{BrickType::Node_Brick_008, BallType::Node_BadBat_004, 0.4f, Event::None},
                         Case{BrickType::Node_Brick_008, BallType::Node_BadBat_004, 0.6f, Event::BossesSnakeBodyHit}}) {
        auto brick = MakeBrick(c.brick);
        auto ball = ballsController->SpawnBall(c.ball, PitType::Node_Pit_001, 0, Vector3(0, 30, 0), Vector3());
        if (auto bad = std::dynamic_pointer_cast<BadBall>(ball)) bad->Lifetime = c.lifetime;
        ball->AddBehaviour(
            std::make_shared<EntityBehaviourCollisionBallBrick>(ball, &level, &rumble, effectsController.get()));
        // Emptied after the spawning and just before the contact, so that only events raised by
        // the contact are compared.
        sound.events.clear();
        Touch(ball, brick);
        const std::vector<Event> expected =
            c.expected == Event::None ? std::vector<Event>{} : std::vector<Event>{c.expected};
        // The whole list is compared, so a second event or a repeated one fails as surely as a
        // missing one.
        EXPECT_EQ(sound.events, expected) << ToString(c.brick) << " by " << static_cast<int>(c.ball);
        ball->Destroy(false);
        brick->Destroy(false);
    }
}

TEST_F(CollisionRulesWorld, AStormPartLeavesAnImpactWhereItTouchedAnythingButABat) {
    auto wall = walls.SpawnWall(WallType::Node_Wall_001, Vector3(), Vector3(1, 1, 1));
    auto brick = MakeBrick(BrickType::Node_Brick_001, nullptr);
    auto bat = Bats().SpawnBat(BatEntry());
    // The rule is handed this template directly, so the impact doesn't come from the effects
    // dictionary as those of the balls do.
    Engine::GameObject* impactTemplate = entities->FragmentsResources->ShardStormImpact()->root();
    struct Case {
        const char* name;
        std::shared_ptr<GameEntity> other;
        bool impact;
    };
    for (const Case& c : {Case{"brick", brick, true}, Case{"wall", wall, true}, Case{"bat", bat, false}}) {
        auto part = Shards().SpawnShardStorm(Vector3(0, 20, 0), Vector3(0, 0, 30), 5);
        // A scale other than 1 makes it visible that the impact takes its size from the part.
        part->TransformRef()->SetLocalScale(Vector3(2, 2, 1));
        part->AddBehaviour(std::make_shared<EntityBehaviourCollisionShardStormAny>(part, impactTemplate));
        // The impact appears beside the part, under the part's own parent, so the search looks
        // there and not under the world root.
        Engine::GameObject* impact =
            Spawned([&] { Touch(part, c.other, Vector3(5, 18, 0)); }, part->TransformRef()->parent());
        EXPECT_EQ(impact != nullptr, c.impact) << c.name;
        if (impact) {
            EXPECT_NEAR(impact->transform()->position().x, 5, 1e-4f) << c.name;
            EXPECT_NEAR(impact->transform()->position().y, 18, 1e-4f) << c.name;
            // Compared with the part's current angle and not with a fixed number: the impact must
            // be turned as the part is.
            EXPECT_NEAR(impact->transform()->eulerAngles().z, part->TransformRef()->eulerAngles().z, 1e-3f) << c.name;
            EXPECT_NEAR(impact->transform()->localScale().x, 2, 1e-4f) << c.name;
        }
        part->Destroy(false);
    }
}

}  // namespace
}  // namespace BrickTest
