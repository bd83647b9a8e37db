#pragma once
// Keeps the snake's length: when a body segment inside the chain is broken
// in game, a fresh segment grows behind the tail, 15 units along the
// tail's own -x and hinged to it at the midpoint. A tail hanging at an
// angle grows its segment turned 15 degrees back toward straight. An end of
// the chain, or a segment destroyed outside play, is not replaced.
#include <memory>

#include "engine/runtime/Vector3.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class IDestroyable;
}
namespace Vitrel::Gameplay::Levels {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourSnakeBodyRespawner final : public EntityBehaviour {
public:
    static inline const Engine::Vector3 BASE_SPAWN_POS{-15.0f, 0.0f, 0.0f};
    static constexpr float PI_IN_DEG = 180.0f;
    static constexpr float TAIL_INCLINE_ANGLE = 15.0f;

    // Where the new segment goes for a tail turned `z` degrees (0 to 360):
    // its offset in the tail's space and its own z rotation.
    struct Placement {
        Engine::Vector3 offset;
        float z;
    };
    static Placement PlacementFor(float z);

    // `entitiesFactory` may be null (nothing is replaced).
    EntityBehaviourSnakeBodyRespawner(std::shared_ptr<GameEntity> entity, Levels::EntitiesFactory* entitiesFactory);
    void Destroy() override;

private:
    void OnPreDestroy(IDestroyable* destroyable, bool isIngame);
    void GrowAtTail(GameEntity& tail);
    void Unsubscribe();

    Levels::EntitiesFactory* _entitiesFactory;
};

}  // namespace Vitrel::Gameplay::Behaviours
