#pragma once
// The target marker on a boss's weak point: a copy of the bricks' marker
// template under the first TargetVisualPlace of the entity's scene object,
// shown or hidden at the start as asked. The boss fights show and hide it;
// it goes with the behaviour.
#include <memory>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourSetTargetVisual final : public EntityBehaviour {
public:
    // Without a template or a place there is no marker, and the operations
    // below do nothing.
    EntityBehaviourSetTargetVisual(std::shared_ptr<GameEntity> entity, std::shared_ptr<BricksResources> bricksResources,
                                   bool hideAtStart);

    void Hide();
    void Show();
    bool IsActive() const;
    // The marker's scene object; null when there is none.
    Engine::GameObject* Spawned() const { return m_spawned.get(); }

    void Destroy() override;

private:
    std::shared_ptr<BricksResources> _bricksResources;
    Engine::Ref<Engine::GameObject> m_spawned;
};

}  // namespace Vitrel::Gameplay::Behaviours
