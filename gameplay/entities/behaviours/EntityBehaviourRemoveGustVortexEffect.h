#pragma once
// Marks a blowing brick the other blowing bricks leave alone (a guster
// never pushes a brick carrying it). It keeps its place only in the one
// level that needs it (brick 18 in world index 5, level index 2) and
// removes itself from every other brick when the level starts.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class Brick;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourRemoveGustVortexEffect : public EntityBehaviour {
public:
    // Without a progress controller the marker stays.
    EntityBehaviourRemoveGustVortexEffect(std::shared_ptr<Brick> brick,
                                          WorldProgressController* worldProgressController);
    void Destroy() override;

private:
    void OnLevelStarted();

    Brick* _brick;
    WorldProgressController* _worldProgressController;
};

}  // namespace Vitrel::Gameplay::Behaviours
