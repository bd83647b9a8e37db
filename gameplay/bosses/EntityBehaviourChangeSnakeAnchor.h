#pragma once
// Once the level is built, draws the snake's first segment in to the head:
// the head's hinge keeps its own anchor and halves its connected one. The
// head greets the player with its initial sound either way.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class Brick;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourChangeSnakeAnchor final : public EntityBehaviour {
public:
    // `levelController` may be null (the anchor is never fixed).
    EntityBehaviourChangeSnakeAnchor(std::shared_ptr<Brick> brick, WorldProgressController* levelController);
    void Destroy() override;

    // Halves the head hinge's connected anchor; a head without a hinge logs
    // an error and keeps its anchors.
    void FixJointAnchor();

private:
    std::shared_ptr<Brick> _brick;
    WorldProgressController* _levelController;
};

}  // namespace Vitrel::Gameplay::Behaviours
