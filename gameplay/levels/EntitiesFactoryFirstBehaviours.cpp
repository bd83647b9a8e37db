// The first behaviours of each entity kind, in the order the kind asks for
// them, and the brick table's flags. Kept apart from the spawning: this is
// the part that says what each kind is in play.
#include <typeinfo>

#include "base/Format.h"
#include "engine/content/Template.h"
#include "engine/runtime/Debug.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/levels/BrickBehaviourTable.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "gameplay/levels/EntityBehavioursFactory.h"

namespace Vitrel::Gameplay::Levels {

namespace {

using T = EntityBehaviourType;

// The template's scene object that impact effects are cloned from; none
// when the content has no such template.
Engine::GameObject* TemplateObject(const EntityTemplate& effect) { return effect ? effect->root() : nullptr; }

void SetFlags(Brick& brick, const BrickBehaviourRow& row) {
    if (row.isIndestructible) brick.SetIsIndestructible(*row.isIndestructible);
    if (row.isMonoAutoDestroy) brick.SetIsMonoAutoDestroy(*row.isMonoAutoDestroy);
    if (row.destroyImmediate) brick.DestroyImmediate = *row.destroyImmediate;
}

}  // namespace

void EntitiesFactory::Request(const std::shared_ptr<GameEntity>& entity, EntityBehaviourType type,
                              const std::vector<std::any>& args) {
    if (!m_behavioursFactory) return;
    // The game installs every fight before any level is built; a factory
    // without them (the levels and HUD below the fights, tested alone)
    // makes the entity without the fight's behaviour instead of failing.
    if (auto* level = dynamic_cast<Levels::EntityBehavioursFactory*>(m_behavioursFactory.get());
        level && !level->Builds(type)) {
        Engine::Debug::LogWarning(
            Base::Format("Behaviour type {0} cannot be built yet; the entity is made without it", ToString(type)));
        return;
    }
    m_behavioursFactory->AddBehaviour(entity, type, args);
}

void EntitiesFactory::AddFirstBehaviours(const std::shared_ptr<GameEntity>& entity, const LevelEntityData& entityData) {
    if (!entity) return;
    const std::type_info& kind = typeid(entityData);
    if (kind == typeid(LevelBrickData)) {
        AddBrickBehaviours(entity, static_cast<const LevelBrickData&>(entityData));
    } else if (kind == typeid(LevelBatData)) {
        // A bonus level's bat only catches: no storm, launch, air, shield
        // or power drain.
        if (!static_cast<const LevelBatData&>(entityData).IsBonusLevel())
            for (T type : {T::BatShardStorm, T::BatBallLaunch, T::VortexGust, T::BatShield, T::BatPowerConsumption})
                Request(entity, type);
        for (T type : {T::CollisionBatFragment, T::CollisionBatBall, T::CollisionBatBadBall, T::CollisionBatBrick,
                       T::FragmentDestroyer, T::CollisionBatPowerup, T::EntityBehaviourBatControl})
            Request(entity, type);
        if (GameModeExtensions::IsCoop(_gameMode)) Request(entity, T::BatShuffle);
    } else if (dynamic_cast<const LevelPitData*>(&entityData)) {
        Request(entity, T::CollisionPitAny);
    } else if (kind == typeid(LevelWallData)) {
        Request(entity, T::CollisionWallAny);
    } else if (kind == typeid(LevelBallData)) {
        for (T type : {T::CollisionBallBrick, T::CollisionBallWall, T::CollisionBallBall}) Request(entity, type);
        const BallType ballType = static_cast<const LevelBallData&>(entityData).BallType();
        if (ballType == BallType::Node_BonusBall_001) return;
        Request(entity, T::CollisionBallCreateShockwave);
        Request(entity, T::BallReturnOnRetrieval);
        if (ballType == BallType::Node_HeavyBall_001) Request(entity, T::Unstoppable);
    } else if (kind == typeid(LevelShardData)) {
        Request(entity, T::CollisionDeath);
        Request(entity, T::CollisionBallBrick);
        const FragmentsResources* fragments =
            _entitiesResources ? _entitiesResources->FragmentsResources.get() : nullptr;
        if (static_cast<const LevelShardData&>(entityData).IsShardStorm)
            Request(entity, T::CollisionShardStormAny,
                    {std::any(fragments ? TemplateObject(fragments->ShardStormImpact()) : nullptr)});
        else
            Request(entity, T::SpawnEffectAfterDestroy,
                    {std::any(fragments ? TemplateObject(fragments->ShardImpact()) : nullptr)});
    } else if (kind == typeid(LevelPowerupData)) {
        Request(entity, T::ApplyGravityToBat);
    }
}

void EntitiesFactory::AddBrickBehaviours(const std::shared_ptr<GameEntity>& entity, const LevelBrickData& entityData) {
    auto* brick = dynamic_cast<Brick*>(entity.get());
    if (!brick) return;
    const BrickBehaviourRow& row = BrickBehaviours(brick->Type());
    if (row.flagsFirst) SetFlags(*brick, row);
    for (T type : row.types) Request(entity, type);
    if (!row.flagsFirst) SetFlags(*brick, row);

    Request(entity, T::SpawnFragmentsOnDestroy, {std::any(static_cast<int>(brick->BrickData().FragmentsCount))});
    if (_gameMode == Gameplay::GameMode::Classic) Request(entity, T::AchievementOverkill);
    if (entityData.UseJointMotor) Request(entity, T::UseJointMotor);
    Request(entity, GameModeExtensions::IsEndlessOrTimeAttack(_gameMode) ? T::EndlessMovement
                                                                          : T::ChancedSpawnedPowerupOnDestroy);
    if (row.disableVortexGust) brick->DisableVortexGust();
}

}  // namespace Vitrel::Gameplay::Levels
