#pragma once
// Builds a level's entities from their level records. So far it holds the
// one operation play calls while a level runs: one entity from one record,
// with the kind's default behaviours attached. The level builder of game
// flow derives from it.
#include <memory>

namespace Vitrel::Gameplay {

class GameEntity;
class LevelEntityData;

class EntitiesFactory {
public:
    virtual ~EntitiesFactory() = default;
    // The entity made from `entry` (null for records that make none, such as
    // fragments, which come as a group).
    virtual std::shared_ptr<GameEntity> CreateEntity(const LevelEntityData& entry) = 0;
};

}  // namespace Vitrel::Gameplay
