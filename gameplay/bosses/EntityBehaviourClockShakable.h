#pragma once
// A clock part that the face's shake moves about where it stood when the
// fight was built: the part's body is put at that spot plus the offset the
// face draws, and an offset of zero puts it back.
#include <memory>

#include "engine/runtime/Vector2.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourClockShakable final : public EntityBehaviour {
public:
    // The starting spot is the entity's world position now.
    explicit EntityBehaviourClockShakable(std::shared_ptr<GameEntity> gameEntity);

    void SetShake(Engine::Vector2 offset);
    Engine::Vector2 InitialPos() const { return _initialPos; }

private:
    Engine::Vector2 _initialPos;
};

}  // namespace Vitrel::Gameplay::Behaviours
