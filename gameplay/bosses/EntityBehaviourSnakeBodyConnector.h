#pragma once
// Closes the snake's chain around a body segment broken in game: the
// segment's neighbour toward the head is hinged straight to its neighbour
// toward the tail (the hinge keeps its anchors). A segment at an end of the
// chain, or one destroyed outside play, bridges nothing.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class IDestroyable;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourSnakeBodyConnector final : public EntityBehaviour {
public:
    explicit EntityBehaviourSnakeBodyConnector(std::shared_ptr<GameEntity> entity);
    void Destroy() override;

private:
    void OnPreDestroy(IDestroyable* destroyable, bool isIngame);
    void Unsubscribe();
};

}  // namespace Vitrel::Gameplay::Behaviours
