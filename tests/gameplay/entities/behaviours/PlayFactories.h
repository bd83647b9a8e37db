/*
 * Turns level records into live entities in two stages. The behaviour factory keeps a table from
 * behaviour type to builder, and asking it for a type runs the builder and attaches the results to
 * the entity. The entity factory spawns each record through the matching controller, then asks for
 * the kind's default types one after another, skipping those without a builder. The behaviour
 * factory must be constructed first; the entity factory's constructor then enters itself into the
 * services of both, which builders read only when they run.
 */
#pragma once
// What builds a level for play tests until the level builder exists: a
// behaviour factory for the behaviours written so far and an entity factory
// that makes each record's entity through the level's kind controllers,
// attaches the kind's default behaviours in the builder's order and joins
// the hinged pairs. Default behaviours the behaviour factory cannot build
// yet (the boss fights' and the bad ball's) are left out; asking it for one
// of them directly still throws.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EndlessLevelController.h"
#include "gameplay/entities/EntitiesFactory.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/behaviours/EntityBehaviourAchievementOverkill.h"
#include "gameplay/entities/behaviours/EntityBehaviourApplyGustVisualEffect.h"
#include "gameplay/entities/behaviours/EntityBehaviourApplyThrust.h"
#include "gameplay/entities/behaviours/EntityBehaviourBallCollisionCreateShockwave.h"
#include "gameplay/entities/behaviours/EntityBehaviourBallReturnOnRetrieval.h"
#include "gameplay/entities/behaviours/EntityBehaviourBomb.h"
#include "gameplay/entities/behaviours/EntityBehaviourBrickRemoveCameraTracking.h"
#include "gameplay/entities/behaviours/EntityBehaviourChancedCreatePowerupOnDestroy.h"
#include "gameplay/entities/behaviours/EntityBehaviourCreateFragmentsOnDestroy.h"
#include "gameplay/entities/behaviours/EntityBehaviourCreatePowerupOnDestroy.h"
#include "gameplay/entities/behaviours/EntityBehaviourDestroyOnOutOfGameField.h"
#include "gameplay/entities/behaviours/EntityBehaviourDoubleBall.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatGravityApplyer.h"
#include "gameplay/entities/behaviours/EntityBehaviourEndlessMovementLeft.h"
#include "gameplay/entities/behaviours/EntityBehaviourGuster.h"
#include "gameplay/entities/behaviours/EntityBehaviourVortexer.h"
#include "gameplay/entities/behaviours/EntityBehaviourFragmentDestroyer.h"
#include "gameplay/entities/behaviours/EntityBehaviourPlanetoid.h"
#include "gameplay/entities/behaviours/EntityBehaviourRemoveGustVortexEffect.h"
#include "gameplay/entities/behaviours/EntityBehaviourRocketCollide.h"
#include "gameplay/entities/behaviours/EntityBehaviourRocketFlyCollide.h"
#include "gameplay/entities/behaviours/EntityBehaviourSetTargetVisual.h"
#include "gameplay/entities/behaviours/EntityBehaviourShakeCamera.h"
#include "gameplay/entities/behaviours/EntityBehaviourSpawnEffectOnDestroy.h"
#include "gameplay/entities/behaviours/EntityBehaviourSpawnInstanceBrick.h"
#include "gameplay/entities/behaviours/EntityBehaviourTimeoutBubble.h"
#include "gameplay/entities/behaviours/EntityBehaviourUnstoppable.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatBallLaunch.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatControl.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatPowerConsumption.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShardStorm.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShield.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShuffle.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBallRules.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatBall.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatBrick.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatFragment.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatPowerup.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionDeath.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionPitAny.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionShardStormAny.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionWallAny.h"
#include "gameplay/entities/behaviours/EntityBehaviourShardStorm.h"
#include "gameplay/entities/behaviours/EntityBehaviourVortexGust.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/behaviours/EntityBehaviourContinuousCameraShake.h"
#include "gameplay/entities/behaviours/EntityBehaviourFixJointAngleLimits.h"
#include "gameplay/entities/behaviours/EntityBehaviourJointSpeedUp.h"
#include "gameplay/entities/behaviours/EntityBehaviourReverseMotorSpeed.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "gameplay/entities/behaviours/EntityBehaviourUseJointMotor.h"
#include "gameplay/entities/MovableCameras.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "shell/audio/AudioEffectsController.h"
#include "shell/startup/ITimeController.h"
#include "shell/visuals/LinearSeeker.h"

namespace PlayTest {

using namespace Vitrel::Gameplay;
using namespace Vitrel::Gameplay::Behaviours;
using Engine::Vector3;

// The services a level's behaviours are built with.
struct PlayServices {
    // The plain pointers here are borrowed: their owner must keep the services alive for as long
    // as the factories and the behaviours made from them use them. A null is handed on as it is by
    // most builders, but those that go through level, entities or resources need them set.
    LevelController* level = nullptr;
    LevelEntitiesController* entities = nullptr;
    EffectsController* effects = nullptr;
    IScoreController* score = nullptr;
    IRumbleController* rumble = nullptr;
    WorldProgressController* progress = nullptr;
    LivesController* lives = nullptr;
    PowerController* power = nullptr;
    // May be left null by whoever fills this struct, since the constructor of PlayEntitiesFactory
    // sets it in its own copy and in the behaviour factory's.
    EntitiesFactory* entitiesFactory = nullptr;
    Mirel::Common::IUpdateProvider* hub = nullptr;
    // The one service held by shared pointer. The vortex and target-mark builders and the shard
    // creation read templates from it.
    std::shared_ptr<GameEntitiesResources> resources;
    MovableCameras* cameras = nullptr;
    // The level's shared power-up cooldown; none: no brick drops a power-up.
    Vitrel::LinearSeeker* powerupCooldown = nullptr;
    IAchievementsController* achievements = nullptr;
    // What a running shard storm slows and muffles.
    Vitrel::ITimeController* time = nullptr;
    Vitrel::Audio::AudioEffectsController* music = nullptr;
};

// A lookup table of builders. Supporting a new behaviour type means registering a builder; the
// default lists of PlayEntitiesFactory then start attaching it without a change, because they ask
// Builds first.
class PlayBehavioursFactory final : public EntityBehavioursFactory {
public:
    using Builder = std::function<Behaviours(const std::shared_ptr<GameEntity>&, const std::vector<std::any>&)>;

    explicit PlayBehavioursFactory(PlayServices services) : m_services(std::move(services)) {
        // The builders read the services when they run: the entity factory
        // joins after construction.
        const PlayServices& s = m_services;
        // Refers to the member and not to the parameter, which has been moved from and ends with
        // the constructor. The builders keep this reference, so a service changed later is seen by
        // the next behaviour built.
        One(EntityBehaviourType::CollisionBallBrick, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourCollisionBallBrick>(e, s.level, s.rumble, s.effects);
        });
        One(EntityBehaviourType::CollisionBallWall, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourCollisionBallWall>(e, s.effects, s.score);
        });
        One(EntityBehaviourType::CollisionBallBall,
            [&s](const auto& e) { return std::make_shared<EntityBehaviourCollisionBallBall>(e, s.effects); });
        // The controllers are fetched through the level's entities when the builder runs, so
        // entities must be set by then but not necessarily when the factory is constructed.
        One(EntityBehaviourType::CollisionBallCreateShockwave, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourBallCollisionCreateShockwave>(e, &s.entities->BricksController(),
                                                                                 s.effects, 15.0f);
        });
        // The cast yields null for an entity that is not a ball. Nothing here checks that, so the
        // type should be requested for balls only, as BallBehaviours does.
        One(EntityBehaviourType::BallReturnOnRetrieval, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourBallReturnOnRetrieval>(std::dynamic_pointer_cast<Ball>(e), s.lives);
        });
        One(EntityBehaviourType::Unstoppable, [](const auto& e) { return std::make_shared<EntityBehaviourUnstoppable>(e); });
        One(EntityBehaviourType::DoubleBall, [](const auto& e) { return std::make_shared<EntityBehaviourDoubleBall>(e); });
        // The order of these registrations has no effect, as the types go into a map. Registering
        // a type twice would silently replace the first builder.
        AddBrickSpecials();
        AddDrops();
        AddMoversAndJoints();
        One(EntityBehaviourType::CollisionPitAny, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourCollisionPitAny>(std::dynamic_pointer_cast<Pit>(e), s.level,
                                                                    s.effects, s.score,
                                                                    &s.entities->BallsController(), s.rumble);
        });
        One(EntityBehaviourType::CollisionWallAny, [](const auto& e) {
            return std::make_shared<EntityBehaviourCollisionWallAny>(std::dynamic_pointer_cast<Wall>(e));
        });
        One(EntityBehaviourType::CollisionDeath,
            [&s](const auto& e) { return std::make_shared<EntityBehaviourCollisionDeath>(e, s.hub); });
        // Written without One because it takes an argument. The first argument must hold exactly
        // an Engine::GameObject*, even when that pointer is null; std::any_cast throws for another
        // type. Without arguments the impact is null.
        m_builders[EntityBehaviourType::CollisionShardStormAny] = [](const auto& e, const std::vector<std::any>& a) {
            auto* impact = a.empty() ? nullptr : std::any_cast<Engine::GameObject*>(a[0]);
            return Behaviours{std::make_shared<EntityBehaviourCollisionShardStormAny>(e, impact)};
        };
        // Needs a bat: the cast result is dereferenced at once for its input. The behaviour also
        // receives this factory, so the factory has to outlive it.
        One(EntityBehaviourType::BatShardStorm, [this, &s](const auto& e) {
            auto bat = std::dynamic_pointer_cast<Bat>(e);
            return std::make_shared<EntityBehaviourBatShardStorm>(this, bat, bat->GameplayInput(), s.power, s.progress);
        });
        // The power must be passed as a float. An int or a double in the std::any would make the
        // cast throw, as std::any_cast does not convert. Without arguments the power is 0.
        m_builders[EntityBehaviourType::ShardStorm] = [&s](const auto& e, const std::vector<std::any>& a) {
            const float power = a.empty() ? 0.0f : std::any_cast<float>(a[0]);
            return Behaviours{std::make_shared<EntityBehaviourShardStorm>(s.hub, s.time, s.entitiesFactory, s.progress,
                                                                          std::dynamic_pointer_cast<Bat>(e), s.music,
                                                                          s.rumble, power, s.score)};
        };
        One(EntityBehaviourType::BatBallLaunch, [&s](const auto& e) {
            auto bat = std::dynamic_pointer_cast<Bat>(e);
            // The game mode is read from the level at this moment and handed over as a value of
            // that time, so the level's mode should be settled before bats are created.
            return std::make_shared<EntityBehaviourBatBallLaunch>(
                s.level->GameMode(), bat, bat->GameplayInput(), &s.entities->BallsController(), s.level, s.hub,
                s.entitiesFactory, 0.5f, s.score, s.progress, s.lives, &s.entities->BatsController(), s.rumble);
        });
        One(EntityBehaviourType::VortexGust, [&s](const auto& e) {
            auto bat = std::dynamic_pointer_cast<Bat>(e);
            return std::make_shared<EntityBehaviourVortexGust>(bat, bat->GameplayInput(), s.hub,
                                                               s.entities->ControllersAsReadonly(), s.level,
                                                               s.progress, nullptr);
        });
        AddForceFields();
        One(EntityBehaviourType::BatShield, [&s](const auto& e) {
            auto bat = std::dynamic_pointer_cast<Bat>(e);
            return std::make_shared<EntityBehaviourBatShield>(bat, bat->GameplayInput(), s.power, s.level, s.progress);
        });
        One(EntityBehaviourType::BatPowerConsumption, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourBatPowerConsumption>(std::dynamic_pointer_cast<Bat>(e), s.hub,
                                                                        s.power, s.level);
        });
        One(EntityBehaviourType::EntityBehaviourBatControl, [&s](const auto& e) {
            auto bat = std::dynamic_pointer_cast<Bat>(e);
            return std::make_shared<EntityBehaviourBatControl>(bat, bat->GameplayInput(), s.hub);
        });
        One(EntityBehaviourType::CollisionBatBall, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourCollisionBatBall>(std::dynamic_pointer_cast<Bat>(e), s.score,
                                                                     s.power, s.rumble, s.effects, s.level);
        });
        // One request yields two behaviours, the contact rule and the camera shake for the same
        // contact. Callers that remove by the returned list must therefore take off both.
        m_builders[EntityBehaviourType::CollisionBatBrick] = [&s](const auto& e, const std::vector<std::any>&) {
            auto bat = std::dynamic_pointer_cast<Bat>(e);
            return Behaviours{std::make_shared<EntityBehaviourCollisionBatBrick>(
                                  bat, s.level, &s.entities->BallsController(), &s.entities->BricksController(),
                                  s.lives, s.score, s.power, s.effects, nullptr, s.rumble, s.hub),
                              std::make_shared<EntityBehaviourShakeCameraOnCollisionBatBrick>(bat, s.cameras, 60.0f)};
        };
        One(EntityBehaviourType::CollisionBatFragment, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourCollisionBatFragment>(
                std::dynamic_pointer_cast<Bat>(e), s.level, s.power, s.score, s.entitiesFactory, s.effects,
                s.entities->AchievementsController());
        });
        One(EntityBehaviourType::CollisionBatPowerup, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourCollisionBatPowerup>(
                std::dynamic_pointer_cast<Bat>(e), s.level, s.power, s.score, &s.entities->FragmentsController(),
                s.lives, &s.entities->BallsController(), s.effects, nullptr, s.rumble);
        });
        One(EntityBehaviourType::BatShuffle, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourBatShuffle>(std::dynamic_pointer_cast<Bat>(e),
                                                               &s.entities->BatsController());
        });
    }

    // Copying is forbidden because the builders hold a reference to this object's services and,
    // for some types, its address. A copy's table would go on using the original.
    PlayBehavioursFactory(const PlayBehavioursFactory&) = delete;
    PlayBehavioursFactory& operator=(const PlayBehavioursFactory&) = delete;

    // Completes the services once the entity factory exists. The builders look the pointer up on
    // each run, so the change affects the behaviours built from now on.
    void SetEntitiesFactory(EntitiesFactory* factory) { m_services.entitiesFactory = factory; }
    // Lets the entity factory filter its default lists. CollisionBatBadBall, for example, stands
    // in the bat's list but has no builder, and requesting it through AddBehaviour would throw.
    bool Builds(EntityBehaviourType type) const { return m_builders.count(type) != 0; }

    Behaviours AddBehaviour(const std::shared_ptr<GameEntity>& entity, EntityBehaviourType type,
                            const std::vector<std::any>& args) override {
        // An unknown type throws before the entity is touched, so a failed request leaves the
        // entity's behaviours as they were.
        auto found = m_builders.find(type);
        if (found == m_builders.end())
            throw Base::ArgumentException(Base::Format("Unhandled behaviour type {0}", ToString(type)));
        // The builder finishes before the first attachment. A builder may therefore clear the
        // entity, as the one for BlowupInSlowmo does, without removing what it is about to return.
        Behaviours made = found->second(entity, args);
        for (const auto& behaviour : made) entity->AddBehaviour(behaviour);
        // The made behaviours are returned so that a caller can subscribe to their events or
        // remove them later; the blast tests do the former and the shake test the latter.
        return made;
    }

private:
    // The rocket, bomb, planetoid and bubbles, with their tuning.
    void AddBrickSpecials() {
        // Each of these helpers takes its own reference to the member for its builders to capture.
        // It names the same services as the constructor's.
        const PlayServices& s = m_services;
        One(EntityBehaviourType::RocketCollide,
            [&s](const auto& e) { return std::make_shared<EntityBehaviourRocketCollide>(e, s.hub); });
        One(EntityBehaviourType::ApplyThrust, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourApplyThrust>(e, s.hub, WallType::Node_Wall_001);
        });
        // Not part of a default list below; a rocket brick starts with RocketCollide, and this set
        // has to be requested by type. It joins the bomb, the contact rule for the flight and the
        // camera shake on destruction, attached in that order.
        m_builders[EntityBehaviourType::RocketFlyCollide] = [&s](const auto& e, const std::vector<std::any>&) {
            return Behaviours{EntityBehaviourBomb::Create(e, &s.entities->BricksController(), 20, s.effects),
                              std::make_shared<EntityBehaviourRocketFlyCollide>(std::dynamic_pointer_cast<Brick>(e)),
                              EntityBehaviourShakeCameraOnDestroy::Create(e, s.cameras, 90.0f)};
        };
        // The same bomb and shake, with the same values, as a flying rocket gets, but without the
        // flight's contact rule.
        m_builders[EntityBehaviourType::Bomb] = [&s](const auto& e, const std::vector<std::any>&) {
            return Behaviours{EntityBehaviourBomb::Create(e, &s.entities->BricksController(), 20, s.effects),
                              EntityBehaviourShakeCameraOnDestroy::Create(e, s.cameras, 90.0f)};
        };
        One(EntityBehaviourType::Planetoid,
            [&s](const auto& e) { return std::make_shared<EntityBehaviourPlanetoid>(e, s.entitiesFactory); });
        m_builders[EntityBehaviourType::SpawnerOfBubbles] = [&s](const auto& e, const std::vector<std::any>&) {
            auto brick = std::dynamic_pointer_cast<Brick>(e);
            // Both spawners are alike except for interval and amount. The lambda captures by
            // reference, which works because it is called only inside this builder, while brick is
            // still in scope.
            auto spawner = [&](float interval, int amount) {
                return std::make_shared<EntityBehaviourSpawnInstanceBrick>(
                    brick, s.hub, interval, 0.8f, BrickType::Node_Brick_002, s.level, s.entitiesFactory, amount);
            };
            // Two spawners sit on the same brick: one with interval 0 and amount 1, the other with
            // interval 2.2 and amount -1. Both name Node_Brick_002, the type to which
            // SpecialBehaviours gives the TimeoutBubble behaviour.
            return Behaviours{spawner(0.0f, 1), spawner(2.2f, -1)};
        };
        One(EntityBehaviourType::TimeoutBubble, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourTimeoutBubble>(std::dynamic_pointer_cast<Brick>(e), s.level, s.hub,
                                                                  20.0f, 1.0f);
        });
        // As with the storm's impact, the argument must be an Engine::GameObject*, and a missing
        // one counts as null. CreateShard passes the shard's impact object here.
        m_builders[EntityBehaviourType::SpawnEffectAfterDestroy] = [](const auto& e, const std::vector<std::any>& a) {
            auto* effect = a.empty() ? nullptr : std::any_cast<Engine::GameObject*>(a[0]);
            return Behaviours{std::make_shared<EntityBehaviourSpawnEffectOnDestroy>(e, effect)};
        };
    }

    // The blowing and sucking bricks, the pull toward the first player's pit
    // and the endless modes' drift.
    void AddForceFields() {
        const PlayServices& s = m_services;
        One(EntityBehaviourType::Guster, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourGuster>(std::dynamic_pointer_cast<Brick>(e), s.hub, s.entities,
                                                           5000.0f, 40.0f, 80.0f, 1.0f);
        });
        m_builders[EntityBehaviourType::Vortexer] = [&s](const auto& e, const std::vector<std::any>&) {
            // The vortex template comes from the resources at this point, so they have to be set
            // before the first brick of this kind is made.
            const EntityTemplate& vortex = s.resources->BricksResources->GetVortex();
            // The fragment destroyer comes with the vortexer as part of one request, which is why
            // SpecialBehaviours lists just Vortexer for this brick.
            return Behaviours{std::make_shared<EntityBehaviourVortexer>(std::dynamic_pointer_cast<Brick>(e), s.hub,
                                                                        s.entities, vortex, 7500.0f, 30.0f),
                              std::make_shared<EntityBehaviourFragmentDestroyer>(e, s.effects)};
        };
        One(EntityBehaviourType::ApplyGravityToBat, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourBatGravityApplyer>(e, &s.entities->BatsController(), s.hub);
        });
        One(EntityBehaviourType::EndlessMovement, [&s](const auto& e) {
            // The cast gives null when the level is not an endless one. AttachBrick requests this
            // type only in the endless and time attack modes, so a level in one of those modes
            // should be an EndlessLevelController.
            return std::make_shared<EntityBehaviourEndlessMovementLeft>(dynamic_cast<EndlessLevelController*>(s.level),
                                                                        s.hub, e);
        });
    }

    // What bricks drop, the clean-up rules and the markers.
    void AddDrops() {
        const PlayServices& s = m_services;
        m_builders[EntityBehaviourType::SpawnFragmentsOnDestroy] = [&s](const auto& e, const std::vector<std::any>& a) {
            // The amount must be stored as an int, which is why AttachBrick casts the fragment
            // count before wrapping it. Without arguments the behaviour gets 0.
            const int amount = a.empty() ? 0 : std::any_cast<int>(a[0]);
            return Behaviours{std::make_shared<EntityBehaviourCreateFragmentsOnDestroy>(
                s.level, s.score, s.entitiesFactory, amount, std::dynamic_pointer_cast<Brick>(e))};
        };
        One(EntityBehaviourType::ChancedSpawnedPowerupOnDestroy, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourChancedCreatePowerupOnDestroy>(
                s.lives, &s.entities->PowerupsController(), s.powerupCooldown, s.entitiesFactory,
                std::dynamic_pointer_cast<Brick>(e));
        });
        One(EntityBehaviourType::SpawnPowerupOnDestroy, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourCreatePowerupOnDestroy>(e, s.entitiesFactory);
        });
        One(EntityBehaviourType::FragmentDestroyer,
            [&s](const auto& e) { return std::make_shared<EntityBehaviourFragmentDestroyer>(e, s.effects); });
        One(EntityBehaviourType::DestroyOnOutOfGameField, [&s](const auto& e) {
            // The wall and the pit type are read while the behaviour is built. Build therefore
            // lays the wall before the bricks, and a brick of this kind created on its own needs
            // the wall spawned first.
            return std::make_shared<EntityBehaviourDestroyOnOutOfGameField>(e, s.entities->WallController().Wall(),
                                                                            s.hub, s.level->PitType());
        });
        One(EntityBehaviourType::DisableCameraTracking, [](const auto& e) {
            return std::make_shared<EntityBehaviourBrickRemoveCameraTracking>(std::dynamic_pointer_cast<Brick>(e));
        });
        // The two target marks use one class and differ in the last flag alone: false for this
        // type and true for BadBatVisualTarget.
        One(EntityBehaviourType::SetTargetVisual, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourSetTargetVisual>(e, s.resources->BricksResources, false);
        });
        One(EntityBehaviourType::BadBatVisualTarget, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourSetTargetVisual>(e, s.resources->BricksResources, true);
        });
        One(EntityBehaviourType::ApplyGustVisualEffect, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourApplyGustVisualEffect>(e, s.hub, s.effects);
        });
        One(EntityBehaviourType::RemoveGustVortexEffect, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourRemoveGustVortexEffect>(std::dynamic_pointer_cast<Brick>(e),
                                                                           s.progress);
        });
        One(EntityBehaviourType::AchievementOverkill, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourAchievementOverkill>(
                std::dynamic_pointer_cast<Brick>(e), &s.entities->BricksController(), s.achievements);
        });
    }

    // The boss fights' movers, blasts and shakes, and the jointed bricks'.
    void AddMoversAndJoints() {
        const PlayServices& s = m_services;
        using T = EntityBehaviourType;
        // Registers one leg of a mover chain. The target and the next type are captured by value,
        // since they are parameters that end when this helper returns, while the services are
        // captured by reference because they live in the factory.
        auto mover = [this, &s](T type, Vector3 target, std::optional<T> next) {
            One(type, [&s, target, next](const auto& e) {
                // The hand-over uses the entity's own behaviour factory, read here. It must
                // already be set on the entity when a mover is added; CreateEntity sets it last,
                // after the defaults, and no default list contains a mover.
                return std::make_shared<EntityBehaviourSnakeMove>(e, target, s.hub, Vector3(2000, 3000, 0), 3500000.0f,
                                                                  e->BehavioursFactory(), next);
            });
        };
        // The two legs name each other, so a brick swings between y = 30 and y = -30 until the
        // chain is broken from outside. By the push rule the mover tests check, a full 60 units
        // gives 3000 × 0.005 × 3600 = 54000; the minimum, 3500000 × 0.005 = 17500, takes over
        // within about 34 units.
        mover(T::MoveState1, Vector3(0, 30, 0), T::MoveState2);
        mover(T::MoveState2, Vector3(0, -30, 0), T::MoveState1);
        m_builders[T::BlowupInSlowmo] = [&s](const auto& e, const std::vector<std::any>&) {
            // Clears the boss before the blast exists. AddBehaviour attaches the blast after this
            // builder returns; clearing at a later point would take the blast off as well.
            e->RemoveAllBehaviours();
            return Behaviours{std::make_shared<EntityBehaviourBlowUpInSlowmotion>(
                std::dynamic_pointer_cast<Brick>(e), s.effects, s.time, s.hub, s.music, Vector3())};
        };
        // Unlike BlowupInSlowmo this keeps the entity's other behaviours, and it passes (0, 70, 0)
        // where the other passes a zero vector.
        One(T::BadBatBlowUpWithSlowMo, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourBlowUpInSlowmotion>(std::dynamic_pointer_cast<Brick>(e), s.effects,
                                                                       s.time, s.hub, s.music, Vector3(0, 70, 0));
        });
        // One builder serves both shakes. The strength is captured by value because the loop
        // variable is gone when the builder runs. It is a rate per second: 160 gives 3.2 in a
        // frame of 0.02 s.
        for (auto [type, shake] :
             {std::pair{T::FreezeBossEntranceShake, 150.0f}, std::pair{T::SnakeDeathCameraShake, 160.0f}})
            One(type, [&s, shake](const auto& e) {
                return std::make_shared<EntityBehaviourContinuousCameraShake>(e, s.cameras, s.hub, shake);
            });
        // Request this after the entity has its tentacle controller: a writhe that finds none
        // takes itself off again during the request, though it is still in the returned list.
        One(T::Oscillate,
            [&s](const auto& e) { return std::make_shared<EntityBehaviourReverseMotorSpeed>(e, s.hub, s.progress); });
        One(T::UseJointMotor,
            [&s](const auto& e) { return std::make_shared<EntityBehaviourUseJointMotor>(e, s.level, s.hub); });
        One(T::FixJointAngleLimits, [&s](const auto& e) {
            return std::make_shared<EntityBehaviourFixJointAngleLimits>(std::dynamic_pointer_cast<Brick>(e), s.progress,
                                                                        s.hub);
        });
        // The tuning comes from the constants of the behaviour's own class, so they are not
        // repeated here and a change there reaches this factory too.
        One(T::SpeedUpJointMotor, [&s](const auto& e) {
            using J = EntityBehaviourJointSpeedUp;
            return std::make_shared<J>(std::dynamic_pointer_cast<Brick>(e), s.level, s.hub,
                                       &s.entities->BatsController(), J::FactorySpeed, J::FactoryMaxClampPercent,
                                       J::FactoryStartUpSpeedDelta, J::FactoryVgSpeedMultiplier);
        });
    }

    // Wraps a function that makes one behaviour into a builder returning a list of one. Arguments
    // given with the request are dropped without notice, so types that read arguments, or that
    // yield several behaviours, are entered into m_builders directly.
    template <typename F>
    void One(EntityBehaviourType type, F make) {
        m_builders[type] = [make](const std::shared_ptr<GameEntity>& e, const std::vector<std::any>&) {
            return Behaviours{make(e)};
        };
    }

    // The builders refer to this object, so its address must stay the same for the factory's whole
    // life.
    PlayServices m_services;
    // A type absent from this table is unsupported: Builds reports false and AddBehaviour throws.
    std::map<EntityBehaviourType, Builder> m_builders;
};

// Pairs the spawning done by the level's controllers with the default behaviours of each kind. It
// shares ownership of the behaviour factory, which each entity made by CreateEntity also receives.
class PlayEntitiesFactory final : public EntitiesFactory {
public:
    PlayEntitiesFactory(PlayServices services, std::shared_ptr<PlayBehavioursFactory> behaviours)
        : m_services(std::move(services)), m_behaviours(std::move(behaviours)) {
        // There are two copies of the services, one here and one in the behaviour factory, so both
        // need the pointer. The behaviour factory keeps it unowned: this object must stay alive
        // while builders that use it can still run.
        m_services.entitiesFactory = this;
        m_behaviours->SetEntitiesFactory(this);
    }

    // The entity of one record, with its kind's default behaviours and this
    // factory's behaviour factory; null for fragments (they come as a
    // group). A record of a kind without an entity throws
    // Base::ArgumentOutOfRangeException.
    std::shared_ptr<GameEntity> CreateEntity(const LevelEntityData& entry) override {
        LevelEntitiesController& level = *m_services.entities;
        std::shared_ptr<GameEntity> made;
        // The record's dynamic type selects the branch and the first match wins. A new kind of
        // record needs a branch of its own, or it ends in the exception at the bottom.
        if (auto* brick = dynamic_cast<const LevelBrickData*>(&entry)) {
            auto spawned = level.BricksController().SpawnBrick(*brick);
            // A brick that was not spawned is passed over here and returned as null, so callers
            // have to expect null for bricks too and not just for fragments.
            if (spawned) AttachBrick(*spawned, *brick);
            made = spawned;
        } else if (auto* ball = dynamic_cast<const LevelBallData*>(&entry)) {
            made = level.BallsController().SpawnBall(ball->BallType(), ball->PitType(), ball->PlayerIndex(),
                                                     ball->Position(), ball->Rotation());
            Attach(made, BallBehaviours(ball->BallType()));
        } else if (auto* bat = dynamic_cast<const LevelBatData*>(&entry)) {
            made = level.BatsController().SpawnBat(*bat);
            // The bat is tested before its list is built. The list depends on the record: a bonus
            // level's bat goes without shard storm, launch, vortex, shield and power consumption.
            if (made) Attach(made, BatBehaviours(bat->IsBonusLevel()));
        } else if (auto* pit = dynamic_cast<const LevelPitData*>(&entry)) {
            made = level.PitController().SpawnPit(*pit);
            Attach(made, {EntityBehaviourType::CollisionPitAny});
        } else if (auto* wall = dynamic_cast<const LevelWallData*>(&entry)) {
            made = level.WallController().SpawnWall(wall->WallType(), wall->Position(), wall->Scale());
            Attach(made, {EntityBehaviourType::CollisionWallAny});
        } else if (auto* shard = dynamic_cast<const LevelShardData*>(&entry)) {
            made = CreateShard(*shard);
        } else if (auto* fragments = dynamic_cast<const LevelFragmentData*>(&entry)) {
            // Returns early because there is no single entity to give behaviours or a factory to;
            // the group lives in its controller.
            level.FragmentsController().SpawnFragments(fragments->Position(), fragments->Amount);
            return nullptr;
        } else if (auto* powerup = dynamic_cast<const LevelPowerupData*>(&entry)) {
            made = level.PowerupsController().SpawnPowerup(powerup->Position(), powerup->OwnerIndex,
                                                          level.BatsController().GetNumActivePlayers());
            Attach(made, {EntityBehaviourType::ApplyGravityToBat});
        } else {
            throw Base::ArgumentOutOfRangeException("entry");
        }
        // Set after the defaults are attached, so a default builder that reads the entity's
        // factory would not find this one yet. Behaviours that hand over later, such as the
        // movers, get it from the entity.
        if (made) made->SetBehavioursFactory(m_behaviours);
        return made;
    }

    // The level builder's hinge.
    Engine::HingeJoint2D* SpawnHingeJoint(GameEntity& a, GameEntity& b, const LevelRevoluteJointData& record,
                                          bool editorCoordinates) {
        // Uses the level builder's own function, so hinges in these tests are made by the same
        // code as in the game's levels.
        return Vitrel::Gameplay::Levels::EntitiesFactory::SpawnHingeJoint(a, b, record, editorCoordinates);
    }

    // Wall, pit, the player's bat, bricks, balls and hinges, as the level
    // builder lays a level out.
    void Build(const LevelData& data) {
        // The wall comes first because some brick behaviours read it while they are built. Wall
        // and pit are optional in the level data, whereas the bat is created in every case.
        if (data.LevelWall) CreateEntity(*data.LevelWall);
        if (data.LevelPit) CreateEntity(*data.LevelPit);
        CreateEntity(data.LevelBat());
        // Joints name their bricks by id, so the bricks are remembered here until the joints are
        // made. If two bricks had the same id, the later one would take the place of the earlier.
        std::map<int, std::shared_ptr<GameEntity>> bricks;
        for (const auto& brick : data.Bricks) bricks[brick->Id] = CreateEntity(*brick);
        for (const auto& ball : data.Balls) CreateEntity(*ball);
        // Runs after the brick loop has finished, because a joint may name two bricks in either
        // order of creation.
        for (const auto& joint : data.RevoluteJoints) {
            auto a = bricks.find(joint->Instance1Id), b = bricks.find(joint->Instance2Id);
            // A joint is skipped when one of its ids is unknown or when that brick was not spawned
            // and stands in the map as null. The rest of the level is still built.
            if (a == bricks.end() || b == bricks.end() || !a->second || !b->second) continue;
            SpawnHingeJoint(*a->second, *b->second, *joint, true);
        }
    }

    // The default behaviours by kind, in the level builder's order.
    static std::vector<EntityBehaviourType> BallBehaviours(BallType type) {
        std::vector<EntityBehaviourType> list = {EntityBehaviourType::CollisionBallBrick,
                                                 EntityBehaviourType::CollisionBallWall,
                                                 EntityBehaviourType::CollisionBallBall};
        // A bonus ball stops at the three contact rules. Other balls get five types, and a heavy
        // ball a sixth, Unstoppable, attached last.
        if (type != BallType::Node_BonusBall_001) {
            list.push_back(EntityBehaviourType::CollisionBallCreateShockwave);
            list.push_back(EntityBehaviourType::BallReturnOnRetrieval);
        }
        if (type == BallType::Node_HeavyBall_001) list.push_back(EntityBehaviourType::Unstoppable);
        return list;
    }
    // Not static, unlike the ball's list, because it asks the level for its game mode. An ordinary
    // level gives twelve types and a bonus level seven, with BatShuffle added in co-op.
    std::vector<EntityBehaviourType> BatBehaviours(bool bonusLevel) const {
        using T = EntityBehaviourType;
        std::vector<T> list;
        if (!bonusLevel) list = {T::BatShardStorm, T::BatBallLaunch, T::VortexGust, T::BatShield, T::BatPowerConsumption};
        // The contact rules and the control are given to bats of both kinds of level.
        // CollisionBatBadBall keeps its place in the order although it has no builder here; Attach
        // passes over it.
        for (T type : {T::CollisionBatFragment, T::CollisionBatBall, T::CollisionBatBadBall, T::CollisionBatBrick,
                       T::FragmentDestroyer, T::CollisionBatPowerup, T::EntityBehaviourBatControl})
            list.push_back(type);
        if (GameModeExtensions::IsCoop(m_services.level->GameMode())) list.push_back(T::BatShuffle);
        return list;
    }

private:
    // Storm and plain shards share the death rule and, although they are not balls, the ball's
    // brick contact rule. They differ in the impact: a storm shard gets it for its contacts, a
    // plain one as an effect spawned when it is destroyed.
    std::shared_ptr<GameEntity> CreateShard(const LevelShardData& entry) {
        ShardsController& shards = m_services.entities->ShardsController();
        std::shared_ptr<GameEntity> made;
        if (entry.IsShardStorm) {
            made = shards.SpawnShardStorm(entry.Position(), entry.Rotation(), entry.DamageAmount);
            Attach(made, {EntityBehaviourType::CollisionDeath, EntityBehaviourType::CollisionBallBrick});
            const auto& impact = m_services.resources->FragmentsResources->ShardStormImpact();
            // The impact template may be missing. The pointer is then null but keeps the type
            // Engine::GameObject*, which the builder's std::any_cast requires.
            Engine::GameObject* impactObject = impact ? impact->root() : nullptr;
            // Attached last, and checked for null here because AddBehaviour, unlike Attach, does
            // not accept a missing entity.
            if (made) m_behaviours->AddBehaviour(made, EntityBehaviourType::CollisionShardStormAny, {impactObject});
        } else {
            made = shards.SpawnShard(entry.Position(), entry.Rotation(), entry.DamageAmount);
            Attach(made, {EntityBehaviourType::CollisionDeath, EntityBehaviourType::CollisionBallBrick});
            const auto& impact = m_services.resources->FragmentsResources->ShardImpact();
            Engine::GameObject* impactObject = impact ? impact->root() : nullptr;
            if (made) m_behaviours->AddBehaviour(made, EntityBehaviourType::SpawnEffectAfterDestroy, {impactObject});
        }
        return made;
    }

    // The special kinds' own behaviours first, then every ordinary brick's.
    void AttachBrick(Brick& brick, const LevelBrickData& entry) {
        using T = EntityBehaviourType;
        const GameMode mode = m_services.level->GameMode();
        // Types are gathered together with their arguments and attached in one pass below, so the
        // order of this list is the order of attachment. Node_Brick_018 in Classic mode gives
        // Guster, RemoveGustVortexEffect, SpawnFragmentsOnDestroy, AchievementOverkill and
        // ChancedSpawnedPowerupOnDestroy.
        std::vector<std::pair<T, std::vector<std::any>>> list;
        for (T special : SpecialBehaviours(brick.Type())) list.push_back({special, {}});
        // The cast to int is required: the builder reads the count with std::any_cast<int>, which
        // throws for a count stored in another type.
        list.push_back({T::SpawnFragmentsOnDestroy, {std::any(static_cast<int>(brick.BrickData().FragmentsCount))}});
        if (mode == GameMode::Classic) list.push_back({T::AchievementOverkill, {}});
        // Decided by the record and not by the brick's type, so a level can put a motor on one
        // brick and leave another of the same type without it.
        if (entry.UseJointMotor) list.push_back({T::UseJointMotor, {}});
        // Either the drift or the chance of a power-up, never both: in the endless and time attack
        // modes bricks move and carry no chanced drop.
        list.push_back({GameModeExtensions::IsEndlessOrTimeAttack(mode) ? T::EndlessMovement
                                                                        : T::ChancedSpawnedPowerupOnDestroy,
                        {}});
        // AddBehaviour wants a shared pointer. shared_from_this works because the brick handed in
        // by CreateEntity is already owned by one.
        const auto self = brick.shared_from_this();
        for (const auto& [type, args] : list)
            if (m_behaviours->Builds(type)) m_behaviours->AddBehaviour(self, type, args);
    }

    // The behaviours that belong to a brick's type alone. A type without a case gets an empty list
    // and still receives the ordinary bricks' behaviours from AttachBrick.
    static std::vector<EntityBehaviourType> SpecialBehaviours(BrickType type) {
        using T = EntityBehaviourType;
        switch (type) {
            case BrickType::Node_Brick_019: return {T::RocketCollide};
            case BrickType::Node_Brick_020: return {T::Bomb};
            case BrickType::Node_Brick_003: return {T::Planetoid};
            case BrickType::Node_Brick_004: return {T::SpawnerOfBubbles};
            case BrickType::Node_Brick_002: return {T::TimeoutBubble};
            case BrickType::Node_Brick_018: return {T::Guster, T::RemoveGustVortexEffect};
            case BrickType::Node_Brick_021: return {T::Vortexer};
            case BrickType::Node_Brick_025:
            case BrickType::Node_Brick_026:
            case BrickType::Node_Brick_027: return {T::DestroyOnOutOfGameField};
            // Two types are attached in the order written: first the pull toward the bat, then the
            // end of camera tracking.
            case BrickType::Node_Brick_008: return {T::ApplyGravityToBat, T::DisableCameraTracking};
            case BrickType::Node_Brick_007: return {T::SpeedUpJointMotor};
            case BrickType::Node_Brick_024: return {T::FixJointAngleLimits, T::ApplyGravityToBat};
            default: return {};
        }
    }

    // Attaches types that take no arguments, in list order. A null entity is ignored, so most
    // branches of CreateEntity can pass on a spawn result unchecked, and types without a builder
    // are left out instead of throwing.
    void Attach(const std::shared_ptr<GameEntity>& entity, const std::vector<EntityBehaviourType>& types) {
        if (!entity) return;
        for (EntityBehaviourType type : types)
            if (m_behaviours->Builds(type)) m_behaviours->AddBehaviour(entity, type, {});
    }

    // A copy separate from the behaviour factory's. Apart from the entity factory pointer, which
    // the constructor sets in both, a service changed in one is not seen by the other.
    PlayServices m_services;
    std::shared_ptr<PlayBehavioursFactory> m_behaviours;
};

}  // namespace PlayTest
