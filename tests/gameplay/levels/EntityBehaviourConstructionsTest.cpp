// The level's behaviour factory with the game's constructions, over the real
// kind controllers, effects, lives, time and music effects: which types it
// builds and on which kinds, what the multi-behaviour types return, the
// arguments it reads and the mistakes it refuses.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/Pit.h"
#include "gameplay/entities/Wall.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/behaviours/EntityBehaviourBomb.h"
#include "gameplay/entities/behaviours/EntityBehaviourEndlessMovementLeft.h"
#include "gameplay/entities/behaviours/EntityBehaviourRocketFlyCollide.h"
#include "gameplay/entities/behaviours/EntityBehaviourShakeCamera.h"
#include "gameplay/entities/behaviours/EntityBehaviourShardStorm.h"
#include "gameplay/entities/behaviours/EntityBehaviourSpawnInstanceBrick.h"
#include "gameplay/entities/effects/EffectsContentTypes.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/levels/LevelBuildWorld.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "shell/audio/AudioEffectsController.h"
#include "shell/visuals/TimingContentTypes.h"

namespace LevelBuildTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;
using T = EntityBehaviourType;

// A level that is not an endless one.
struct ClassicLevel final : Vitrel::Gameplay::LevelController {
    // The endless movement test hands this level to a factory of its own as the level service that
    // the construction must refuse.
    Vitrel::Gameplay::GameMode GameMode() const override { return Vitrel::Gameplay::GameMode::Classic; }
    Vitrel::Gameplay::PitType PitType() const override { return Vitrel::Gameplay::PitType::Node_Pit_001; }
    bool ShowBossBar() const override { return false; }
};

// Fixture that gives the level's own behaviour factory a full set of real services, so a type is
// built with what it would find in play. Tests take their entities from the Bare helpers, which
// strip them, so anything found on an entity afterwards came from the call under test.
class Constructions : public LevelBuildWorld {
public:
    // The order matters: content types are registered before the effects table is loaded, the
    // camera and the table exist before the effects controller that takes them, and Use comes last
    // because it passes that controller on.
    Constructions() {
        Vitrel::RegisterTimingContentTypes();
        RegisterEffectsContentTypes();
        // The storm count is static, so storms left over from an earlier test in the same process
        // would otherwise be counted in this one.
        EntityBehaviourShardStorm::ResetNumInstances();
        progress.level = &buildLevel;
        camera = Engine::GameObject::Create("Camera")->transform();
        effectsResources = Engine::Resources::Load<EffectsResources>("Gameplay/Resources/Effects");
        // ADD_FAILURE stands here because googletest's fatal assertions return from the function
        // and cannot be used in a constructor. The log text is added so that a broken content file
        // can be told from a missing one.
        if (!effectsResources) ADD_FAILURE() << "the effects table did not load:\n" << log.Text();
        worldEffects = std::make_unique<EffectsController>(Engine::GameObject::Create("World")->transform(), hub,
                                                           effectsResources, camera, camera);
        Use(GameMode::Classic);
    }
    // The level's entities go first, while the services they were given by raw pointer still
    // exist. levelEntities belongs to the base class, so left to itself it would be destroyed
    // after worldEffects, lives and music, which are members of this class.
    ~Constructions() override {
        if (levelEntities) levelEntities->Destroy();
        levelEntities.reset();
        // The time scale is static, so a slowed clock left by one test would carry over into the
        // next.
        Engine::Time::SetTimeScale(1.0f);
    }

    // The level's factories for `mode` with every service of a world.
    void Use(GameMode mode) {
        // The mode is kept in three places, the level, the progress world and the entities
        // controller's argument, and all of them are set together here so that they agree.
        buildLevel.mode = mode;
        progress.world._gameMode = mode;
        levelEntities = std::make_unique<LevelEntitiesController>(
            &buildLevel, &score, hub, entities, entitiesRoot, &players, worldEffects.get(), nullptr, &lives, &power,
            &progress, &achievements, &rumble, mode);
        // buildLevel must point at the new entities controller before CreateFactories is given
        // buildLevel.
        buildLevel.entities = levelEntities.get();
        creator->CreateFactories(*SmallLevel(), buildLevel, WorldServices());
        // The wall is made once here, because the wall case reads it back from the wall controller
        // instead of creating one.
        Factory().CreateEntity(*SmallLevel()->LevelWall);
    }
    // The pointers are borrowed from the fixture's members, so a factory holding these services
    // must not be used after the fixture is gone. The level controller is not filled in here;
    // buildLevel goes to CreateFactories as an argument of its own.
    Levels::EntityBehavioursFactory::Services WorldServices() {
        Levels::EntityBehavioursFactory::Services services;
        services.effectsController = worldEffects.get();
        services.scoreController = &score;
        services.powerController = &power;
        services.livesController = &lives;
        services.movableCameras = &cameras;
        services.worldProgressController = &progress;
        services.achievementsController = &achievements;
        services.audioEffectsController = &music;
        return services;
    }
    Levels::EntityBehavioursFactory& Behaviours() { return *creator->EntityBehavioursFactory(); }

    // Entities of each kind with nothing on them.
    template <class E>
    std::shared_ptr<E> Bare(std::shared_ptr<E> entity) {
        // The factory puts a kind's own behaviours on a new entity; they are removed so that the
        // tests can count from zero. A null entity is reported and handed back as null, so callers
        // still have to check it.
        if (!entity) ADD_FAILURE() << log.Text();
        else entity->RemoveAllBehaviours();
        return entity;
    }
    // The id is raised before use, so the first brick of a test has id 1, the next 2, and no two
    // bricks made through this helper share one.
    std::shared_ptr<Brick> BareBrick(BrickType type = BrickType::Node_Brick_001, Vector3 at = Vector3(0, 10, 0)) {
        return Bare(Factory().CreateEntity<Brick>(*BrickRecord(type, ++m_id, at)));
    }
    // Player one's bat, made once (a level holds two at most).
    std::shared_ptr<Bat> BareBat() {
        // Later calls return the same bat, stripped again, so behaviours from an earlier case do
        // not reach the next one.
        if (!m_bat) m_bat = Factory().CreateEntity<Bat>(LevelBatData(*SmallLevel()->LevelPit, 0));
        return Bare(m_bat);
    }
    std::shared_ptr<Ball> BareBall() {
        return Bare(Factory().CreateEntity<Ball>(LevelBallData(Vector3(0, -30, 0), Vector3(), Vector3(1, 1, 1),
                                                               BallType::Node_Ball_001, PitType::Node_Pit_001, 0)));
    }

    Vitrel::Gameplay::TimeControllerTimeScale time{*hub};
    // Declared before music, which takes it in its initializer; members are constructed in the
    // order of their declaration.
    Base::Event<> levelCreated;
    Vitrel::Audio::AudioEffectsController music{&sound, levelCreated};
    LivesController lives{3, 1};
    Engine::Transform* camera = nullptr;
    std::shared_ptr<EffectsResources> effectsResources;
    // Built in the constructor body and not in an initializer, since it needs the camera and the
    // loaded effects table.
    std::unique_ptr<EffectsController> worldEffects;

private:
    int m_id = 0;
    std::shared_ptr<Bat> m_bat;
};

// A dynamic_cast, so a class derived from B also passes and a null behaviour gives false.
template <class B>
bool Is(const std::shared_ptr<EntityBehaviour>& behaviour) {
    return dynamic_cast<B*>(behaviour.get()) != nullptr;
}

// -- what is built --------------------------------------------------------------

enum class Kind { Brick, Bat, Ball, Pit, Wall };

// One request to the factory: the type, the kind of entity it goes on, how many behaviours must
// come back, and the arguments handed over unchanged.
struct BuildCase {
    T type;
    Kind kind;
    size_t count;
    std::vector<std::any> args;
};

// Each row is built on a bare entity and the returned list is compared with what the entity now
// holds. The set of types gathered on the way then serves to check Builds over the whole range of
// type values.
TEST_F(Constructions, EveryGenericTypeIsBuiltOnItsKindAndAttachedInTheOrderReturned) {
    // Kept as a plain GameObject pointer because std::any matches the stored type exactly; a smart
    // pointer or a const pointer put in its place would be another type to the construction that
    // reads it.
    auto* impact = Engine::GameObject::Create("Impact");
    const std::vector<BuildCase> cases = {
        {T::Bomb, Kind::Brick, 2, {}},
        {T::ApplyThrust, Kind::Brick, 1, {}},
        {T::RocketCollide, Kind::Brick, 1, {}},
        {T::RocketFlyCollide, Kind::Brick, 3, {}},
        {T::BatBallLaunch, Kind::Bat, 1, {}},
        {T::VortexGust, Kind::Bat, 1, {}},
        {T::SpawnerOfBubbles, Kind::Brick, 2, {}},
        {T::Vortexer, Kind::Brick, 2, {}},
        {T::Guster, Kind::Brick, 1, {}},
        {T::TimeoutBubble, Kind::Brick, 1, {}},
        {T::FragmentDestroyer, Kind::Bat, 1, {}},
        {T::CollisionBallBrick, Kind::Ball, 1, {}},
        {T::CollisionPitAny, Kind::Pit, 1, {}},
        {T::CollisionBatBall, Kind::Bat, 1, {}},
        {T::CollisionBatBrick, Kind::Bat, 2, {}},
        {T::CollisionBatPowerup, Kind::Bat, 1, {}},
        {T::CollisionWallAny, Kind::Wall, 1, {}},
        {T::CollisionBatFragment, Kind::Bat, 1, {}},
        {T::Unstoppable, Kind::Ball, 1, {}},
        {T::DoubleBall, Kind::Ball, 1, {}},
        {T::Planetoid, Kind::Brick, 1, {}},
        {T::ShardStorm, Kind::Bat, 1, {std::any(500.0f)}},
        {T::SpawnFragmentsOnDestroy, Kind::Brick, 1, {std::any(4)}},
        {T::ChancedSpawnedPowerupOnDestroy, Kind::Brick, 1, {}},
        {T::CollisionDeath, Kind::Brick, 1, {}},
        {T::BatShardStorm, Kind::Bat, 1, {}},
        {T::BatPowerConsumption, Kind::Bat, 1, {}},
        {T::BatShield, Kind::Bat, 1, {}},
        {T::SpawnEffectAfterDestroy, Kind::Brick, 1, {std::any(impact)}},
        {T::ApplyGravityToBat, Kind::Brick, 1, {}},
        {T::CollisionBallWall, Kind::Ball, 1, {}},
        {T::SetTargetVisual, Kind::Brick, 1, {}},
        {T::CollisionBallCreateShockwave, Kind::Ball, 1, {}},
        {T::EndlessMovement, Kind::Brick, 1, {}},
        {T::CollisionBallBall, Kind::Ball, 1, {}},
        {T::EntityBehaviourBatControl, Kind::Bat, 1, {}},
        {T::UseJointMotor, Kind::Brick, 1, {}},
        {T::BallReturnOnRetrieval, Kind::Ball, 1, {}},
        {T::SpawnPowerupOnDestroy, Kind::Brick, 1, {}},
        {T::AchievementOverkill, Kind::Brick, 1, {}},
        {T::BatShuffle, Kind::Bat, 1, {}},
        {T::BlowupInSlowmo, Kind::Brick, 1, {}},
        {T::ApplyGustVisualEffect, Kind::Brick, 1, {}},
        {T::DisableCameraTracking, Kind::Brick, 1, {}},
        {T::SpeedUpJointMotor, Kind::Brick, 1, {}},
        {T::FixJointAngleLimits, Kind::Brick, 1, {}},
        {T::RemoveGustVortexEffect, Kind::Brick, 1, {}},
        {T::DestroyOnOutOfGameField, Kind::Brick, 1, {}},
        {T::CollisionShardStormAny, Kind::Brick, 1, {std::any(impact)}},
    };
    // Filled from the table as the cases run and compared with Builds at the end.
    std::set<int> generic;
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        generic.insert(static_cast<int>(c.type));
        std::shared_ptr<GameEntity> entity;
        // Bricks, balls and pits are made anew for each case, while the bat and the wall are the
        // same objects each time and are only stripped.
        switch (c.kind) {
            case Kind::Brick: entity = BareBrick(); break;
            case Kind::Bat: entity = BareBat(); break;
            case Kind::Ball: entity = BareBall(); break;
            case Kind::Pit: entity = Bare(Factory().CreateEntity<Pit>(*SmallLevel()->LevelPit)); break;
            case Kind::Wall: entity = Bare(Level().WallController().Wall()); break;
        }
        ASSERT_NE(entity, nullptr);
        auto made = Behaviours().AddBehaviour(entity, c.type, c.args);
        // Both sizes are asserted before the loop below, which indexes both vectors up to count.
        ASSERT_EQ(made.size(), c.count);
        ASSERT_EQ(entity->Behaviours().size(), c.count);
        // The shared pointers themselves are compared, so the entity must hold the very objects
        // returned and not equal ones, at the same positions.
        for (size_t i = 0; i < c.count; ++i) EXPECT_EQ(entity->Behaviours()[i], made[i]) << i;
        // The entity stays in the level after its case; stripped, it has no behaviours left to act
        // while later cases run.
        entity->RemoveAllBehaviours();
    }
    // The boss fights' types (and 50) are not built yet.
    for (int value = 0; value < kEntityBehaviourTypeCount; ++value) {
        const bool built = value == static_cast<int>(T::ShardStorm) || generic.count(value) > 0;
        EXPECT_EQ(Behaviours().Builds(static_cast<T>(value)), built) << ToString(static_cast<T>(value));
    }
}

TEST_F(Constructions, ABubbleSpawnerIsAOneShotSpawnerThenATimedOne) {
    // Each brick keeps one of its two spawners, so each shows what it does.
    auto oneShot = BareBrick(BrickType::Node_Brick_004, Vector3(-30, 10, 0));
    // The two bricks stand 60 units apart and bubbles are matched to a spawner within 1 unit, so
    // neither count can pick up the other's bubbles.
    auto timed = BareBrick(BrickType::Node_Brick_004, Vector3(30, 10, 0));
    auto first = Behaviours().AddBehaviour(oneShot, T::SpawnerOfBubbles, {});
    auto second = Behaviours().AddBehaviour(timed, T::SpawnerOfBubbles, {});
    ASSERT_EQ(first.size(), 2u);
    // Both behaviours are of the same class, so their types cannot show which is the one-shot and
    // which the timed one; the rest of the test tells them apart by what they spawn.
    ASSERT_TRUE(Is<EntityBehaviourSpawnInstanceBrick>(first[0]) && Is<EntityBehaviourSpawnInstanceBrick>(first[1]));
    EXPECT_EQ(oneShot->Behaviours(), (std::vector<std::shared_ptr<EntityBehaviour>>{first[0], first[1]}));
    // Opposite halves are destroyed: the first brick keeps index 0, the one-shot spawner, and the
    // second keeps index 1, the timed one.
    first[1]->Destroy();
    second[0]->Destroy();
    // A bubble is matched by the position in its level record and not by where it is now, so one
    // that has drifted off is still credited to its spawner. The condition adds 1 or 0 for each
    // brick.
    auto bubblesNear = [&](const Brick& spawner) {
        int n = 0;
        for (const auto& b : Bricks())
            n += b->Type() == BrickType::Node_Brick_002 &&
                 (b->LevelBrickData().Position() - spawner.WorldPosition()).magnitude() < 1.0f;
        return n;
    };
    buildLevel.LevelStarted.Invoke();
    Steps(3);
    EXPECT_EQ(bubblesNear(*oneShot), 1) << "the first spawner fires at once";
    EXPECT_EQ(bubblesNear(*timed), 0) << "the second waits its interval";
    // At one bubble each 2.2 s the timed spawner fires at 2.2 s and 4.4 s and would next fire at
    // 6.6 s, so 4.5 s gives exactly two, with the margin on the near side being 0.1 s.
    Steps(static_cast<int>(4.5 / BrickTest::kStep));
    EXPECT_EQ(bubblesNear(*oneShot), 1) << "and the first never again";
    EXPECT_EQ(bubblesNear(*timed), 2) << "the second every 2.2 s";
}

TEST_F(Constructions, ARocketInFlightIsABombThatFliesAndShakesTheCamerasAsItGoes) {
    auto made = Behaviours().AddBehaviour(BareBrick(BrickType::Node_Brick_019), T::RocketFlyCollide, {});
    // Asserted before the indexing below. The order of the three is part of what is checked, as it
    // is also the order in which they are attached.
    ASSERT_EQ(made.size(), 3u);
    EXPECT_TRUE(Is<EntityBehaviourBomb>(made[0]));
    EXPECT_TRUE(Is<EntityBehaviourRocketFlyCollide>(made[1]));
    EXPECT_TRUE(Is<EntityBehaviourShakeCameraOnDestroy>(made[2]));
}

TEST_F(Constructions, TheSlowMotionBlowUpReplacesEveryOtherBehaviour) {
    // Made through the factory directly and not with BareBrick, because here the brick has to keep
    // the behaviours of its kind.
    auto brick = Factory().CreateEntity<Brick>(*BrickRecord(BrickType::Node_Brick_020, 1, Vector3(0, 10, 0)));
    ASSERT_NE(brick, nullptr);
    // Without this check the test would also pass on a brick that had nothing to be cleared.
    ASSERT_GT(brick->Behaviours().size(), 2u) << "a bomb with its tail";
    auto made = Behaviours().AddBehaviour(brick, T::BlowupInSlowmo, {});
    ASSERT_EQ(made.size(), 1u);
    // One behaviour on the brick means that the earlier ones went and that the new one was
    // attached after the clearing, not before it.
    ASSERT_EQ(brick->Behaviours().size(), 1u);
    EXPECT_TRUE(Is<EntityBehaviourBlowUpInSlowmotion>(brick->Behaviours()[0]));
}

TEST_F(Constructions, AShardStormSpendsThePowerItWasGiven) {
    auto made = Behaviours().AddBehaviour(BareBat(), T::ShardStorm, {std::any(1234.0f)});
    ASSERT_EQ(made.size(), 1u);
    // The lifetime is read from the concrete class, so the cast comes first and also proves which
    // class was built.
    auto* storm = dynamic_cast<EntityBehaviourShardStorm*>(made[0].get());
    ASSERT_NE(storm, nullptr);
    // A thousandth of a second per point of power.
    EXPECT_FLOAT_EQ(storm->Lifetime(), 1.234f);
}

// -- mistakes -----------------------------------------------------------------

struct MistakeCase {
    // Used only for the trace, so that a failure names its row.
    std::string name;
    T type;
    // True puts the request on the bat, false on a bare brick.
    bool onBat;
    std::vector<std::any> args;
    // Compared in full, so a change of wording in the factory has to be made here too.
    std::string message;
};

TEST_F(Constructions, AMissingOrWronglyTypedArgumentOrEntityIsRefusedByTypeAndAttachesNothing) {
    // A missing argument reads "needs argument 0" and one of the wrong type "argument 0 is not".
    // std::any does not convert, so 10.0, a double, is refused where 10.0f is taken. The storm on
    // a brick carries a valid float, which leaves the entity's kind as the one thing wrong.
    const std::vector<MistakeCase> cases = {
        {"no power", T::ShardStorm, true, {}, "Behaviour type ShardStorm needs argument 0: the power, a float"},
        {"power as a double", T::ShardStorm, true, {std::any(10.0)},
         "Behaviour type ShardStorm argument 0 is not the power, a float"},
        {"a storm on a brick", T::ShardStorm, false, {std::any(10.0f)}, "Behaviour type ShardStorm needs a bat"},
        {"no fragment count", T::SpawnFragmentsOnDestroy, false, {},
         "Behaviour type SpawnFragmentsOnDestroy needs argument 0: the number of fragments, an int"},
        {"fragments as a float", T::SpawnFragmentsOnDestroy, false, {std::any(3.0f)},
         "Behaviour type SpawnFragmentsOnDestroy argument 0 is not the number of fragments, an int"},
        {"no effect", T::SpawnEffectAfterDestroy, false, {},
         "Behaviour type SpawnEffectAfterDestroy needs argument 0: the effect template object"},
        {"effect by name", T::SpawnEffectAfterDestroy, false, {std::any(std::string("Impact"))},
         "Behaviour type SpawnEffectAfterDestroy argument 0 is not the effect template object"},
        {"no impact", T::CollisionShardStormAny, false, {},
         "Behaviour type CollisionShardStormAny needs argument 0: the impact template object"},
        {"impact as a number", T::CollisionShardStormAny, false, {std::any(1)},
         "Behaviour type CollisionShardStormAny argument 0 is not the impact template object"},
        {"bat control on a brick", T::EntityBehaviourBatControl, false, {},
         "Behaviour type EntityBehaviourBatControl needs a bat"},
    };
    for (const MistakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The bat is converted to the base pointer by hand because the two branches, a Bat and a
        // Brick pointer, have no common type of their own.
        std::shared_ptr<GameEntity> entity = c.onBat ? std::shared_ptr<GameEntity>(BareBat()) : BareBrick();
        try {
            Behaviours().AddBehaviour(entity, c.type, c.args);
            ADD_FAILURE() << "no error";
        } catch (const Base::ArgumentException& e) {
            // Only ArgumentException is caught; anything else leaves the test body and is reported
            // by googletest as a failure.
            EXPECT_EQ(e.Message(), c.message);
        }
        // The entity was bare before the call, so an empty list shows that the refusal came before
        // anything was attached.
        EXPECT_TRUE(entity->Behaviours().empty());
    }
}

TEST_F(Constructions, EndlessMovementNeedsAnEndlessLevel) {
    // The fixture was set up with GameMode::Classic, yet the type must build here, so the mode
    // held by buildLevel is not what decides.
    auto made = Behaviours().AddBehaviour(BareBrick(), T::EndlessMovement, {});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(Is<EntityBehaviourEndlessMovementLeft>(made[0]));

    ClassicLevel classic;
    // A copy, so that swapping the level controller leaves the level's own factory as it was. The
    // other services stay the same, which makes the level the only difference between the two
    // factories.
    Levels::EntityBehavioursFactory::Services services = Behaviours().GetServices();
    services.levelController = &classic;
    Levels::EntityBehavioursFactory onClassic(services);
    auto brick = BareBrick();
    // An InvalidOperationException and not the ArgumentException of the cases above: entity, type
    // and arguments are all right, and it is the level that does not fit.
    EXPECT_THROW(onClassic.AddBehaviour(brick, T::EndlessMovement, {}), Base::InvalidOperationException);
    EXPECT_TRUE(brick->Behaviours().empty());
}

}  // namespace
}  // namespace LevelBuildTest
