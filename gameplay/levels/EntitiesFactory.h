#pragma once
// The one place where a level record becomes a game entity. The level
// creator makes one per level; the creator, endless waves and many
// behaviours call it while the level runs. Each kind is spawned through the
// level's matching entity controller, gets its first behaviours from the
// level's behaviour factory and then that factory itself. It also builds the
// hinges that tie bricks together.
#include <any>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Exceptions.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/entities/EntitiesFactory.h"
#include "gameplay/entities/EntityBehaviourType.h"
#include "gameplay/entities/GameEntity.h"

namespace Engine {
class HingeJoint2D;
}

namespace Vitrel::Gameplay {
class Ball;
class Bat;
class Brick;
class Pit;
class Powerup;
class Shard;
class ShardStorm;
class Wall;
class EntityBehavioursFactory;
class GameEntitiesResources;
class LevelEntitiesController;
class LevelBallData;
class LevelBatData;
class LevelBrickData;
class LevelFragmentData;
class LevelPitData;
class LevelPowerupData;
class LevelRevoluteJointData;
class LevelShardData;
class LevelWallData;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Levels {

class EntitiesFactory final : public Gameplay::EntitiesFactory {
public:
    // The behaviour factory stays empty until set (the level creator sets it
    // right after making both factories).
    EntitiesFactory(Gameplay::GameMode gameMode, LevelEntitiesController* entitiesController,
                    std::shared_ptr<GameEntitiesResources> entitiesResources);

    // The entity of one record, dispatched on the record's exact kind (a pit
    // record of any kind not matched before makes a pit). Null for fragments,
    // which come as a group, and for power-ups while the tutorial disables
    // them. A record of a kind without an entity throws
    // Base::ArgumentOutOfRangeException; nothing is spawned.
    std::shared_ptr<GameEntity> CreateEntity(const LevelEntityData& entityData) override;
    // As above; no record throws Base::ArgumentOutOfRangeException.
    std::shared_ptr<GameEntity> CreateEntity(const LevelEntityData* entityData);

    // What a record makes, by its kind alone (the order CreateEntity tests).
    enum class EntityKind { Unknown, Fragments, Brick, Bat, Pit, Wall, Ball, Shard, ShardStorm, Powerup };
    static EntityKind KindOf(const LevelEntityData& entityData);

    // The entity as a T (Brick, Bat, Pit, Wall, Ball, Shard, ShardStorm,
    // Powerup, or any GameEntity); no entity stays null. A record that makes
    // another kind throws Base::InvalidCastException before anything is
    // spawned, so the level keeps no stray entity.
    template <class T>
    std::shared_ptr<T> CreateEntity(const LevelEntityData& entityData) {
        const EntityKind kind = KindOf(entityData);
        if (kind != EntityKind::Unknown && kind != EntityKind::Fragments && !Makes<T>(kind))
            throw Base::InvalidCastException();
        std::shared_ptr<GameEntity> made = CreateEntity(entityData);
        if (!made) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(made);
        if (!typed) throw Base::InvalidCastException();
        return typed;
    }

    // A hinge on the first entity's body connected to the second's, about
    // the record's anchor (level-editor coordinates when
    // `anchorInEditorCoords`, as level files keep them; world coordinates
    // for joints remade in play). Limits are taken relative to the bodies'
    // present angle. Null when either entity has no body. It reads nothing
    // of the factory, so play code that rejoints parts may call it alone.
    static Engine::HingeJoint2D* SpawnHingeJoint(GameEntity& first, GameEntity& second,
                                                 const LevelRevoluteJointData& revoluteJointData,
                                                 bool anchorInEditorCoords);

    const std::shared_ptr<Gameplay::EntityBehavioursFactory>& BehavioursFactory() const { return m_behavioursFactory; }
    void SetBehavioursFactory(std::shared_ptr<Gameplay::EntityBehavioursFactory> factory) {
        m_behavioursFactory = std::move(factory);
    }
    Gameplay::GameMode GameMode() const { return _gameMode; }

private:
    template <class T>
    static constexpr bool Makes(EntityKind kind) {
        if constexpr (std::is_same_v<T, GameEntity>) return true;
        else if constexpr (std::is_same_v<T, Brick>) return kind == EntityKind::Brick;
        else if constexpr (std::is_same_v<T, Bat>) return kind == EntityKind::Bat;
        else if constexpr (std::is_same_v<T, Pit>) return kind == EntityKind::Pit;
        else if constexpr (std::is_same_v<T, Wall>) return kind == EntityKind::Wall;
        else if constexpr (std::is_same_v<T, Ball>) return kind == EntityKind::Ball;
        else if constexpr (std::is_same_v<T, Shard>) return kind == EntityKind::Shard;
        else if constexpr (std::is_same_v<T, ShardStorm>) return kind == EntityKind::ShardStorm;
        else if constexpr (std::is_same_v<T, Powerup>) return kind == EntityKind::Powerup;
        else static_assert(std::is_same_v<T, GameEntity>, "CreateEntity<T> knows no record kind that makes this T");
        return false;
    }

    std::shared_ptr<GameEntity> CreateBrick(const LevelBrickData& entityData);
    std::shared_ptr<GameEntity> CreateBat(const LevelBatData& entityData);
    std::shared_ptr<GameEntity> CreatePit(const LevelPitData& entityData);
    std::shared_ptr<GameEntity> CreateWall(const LevelWallData& entityData);
    std::shared_ptr<GameEntity> CreateBall(const LevelBallData& entityData);
    void CreateFragments(const LevelFragmentData& entityData);
    std::shared_ptr<GameEntity> CreateShardStorm(const LevelShardData& entityData);
    std::shared_ptr<GameEntity> CreateShard(const LevelShardData& entityData);
    std::shared_ptr<GameEntity> CreatePowerup(const LevelPowerupData& entityData);

    // Where each kind's first behaviours (and a brick type's flags) are
    // attached through the behaviour factory, in the kind's order.
    void AddFirstBehaviours(const std::shared_ptr<GameEntity>& entity, const LevelEntityData& entityData);
    // A brick's row of the brick table, then the tail every brick shares.
    void AddBrickBehaviours(const std::shared_ptr<GameEntity>& entity, const LevelBrickData& entityData);
    // One type through the behaviour factory. A type the level's factory
    // has no construction for yet (the boss fights' as they come) is left
    // off with a warning, so a level with such a brick still plays; asking
    // the factory for it directly still throws.
    void Request(const std::shared_ptr<GameEntity>& entity, EntityBehaviourType type,
                 const std::vector<std::any>& args = {});

    LevelEntitiesController* _entitiesController;
    std::shared_ptr<GameEntitiesResources> _entitiesResources;
    std::shared_ptr<Gameplay::EntityBehavioursFactory> m_behavioursFactory;
    Gameplay::GameMode _gameMode;
};

}  // namespace Vitrel::Gameplay::Levels
