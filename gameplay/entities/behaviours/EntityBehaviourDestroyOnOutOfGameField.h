#pragma once
// Removes a brick that has left the playfield: once it has stayed outside
// the pit's side of the wall for 0.33 s it is destroyed as a cleanup (no
// drops, no score). Coming back inside in time cancels the removal.
#include <memory>

#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Wall;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourDestroyOnOutOfGameField final : public EntityBehaviour {
public:
    static constexpr float DESTRUCTION_DELAY = 0.33f;

    // `pitType` is the current level's pit; without a wall nothing is removed.
    EntityBehaviourDestroyOnOutOfGameField(std::shared_ptr<GameEntity> entity, std::shared_ptr<Wall> wall,
                                           Mirel::Common::IUpdateProvider* updateProvider, PitType pitType);
    void Destroy() override;

private:
    void OnUpdate();

    std::weak_ptr<Wall> _wall;
    Mirel::Common::IUpdateProvider* _updateProvider;
    bool _needDestruction = false;
    float _currentDestructionDelay = 0.0f;
    PitType _pitType;
};

}  // namespace Vitrel::Gameplay::Behaviours
