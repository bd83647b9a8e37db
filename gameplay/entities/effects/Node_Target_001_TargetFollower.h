#pragma once
// The endless mode's target marker: sits on its entity every frame and goes
// when the entity does.
#include <memory>

#include "engine/runtime/Component.h"
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay {

class Node_Target_001_TargetFollower : public Engine::Cloneable<Node_Target_001_TargetFollower> {
public:
    Node_Target_001_TargetFollower() = default;
    Node_Target_001_TargetFollower(const Node_Target_001_TargetFollower& other)
        : Engine::Cloneable<Node_Target_001_TargetFollower>(other) {}

    void Init(const std::shared_ptr<GameEntity>& target);
    // The entity's Destroyed handler: stops listening and removes the marker.
    void TargetDestroyed(IDestroyable* entity, bool isInGame);

    void Update() override;
    void OnDestroy() override;

private:
    std::weak_ptr<GameEntity> m_target;
};

}  // namespace Vitrel::Gameplay
