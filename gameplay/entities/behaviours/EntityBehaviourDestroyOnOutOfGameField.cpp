/*
 * Checks the entity's position on each update and runs a small timer while it is outside.
 * _needDestruction tells whether the timer is armed, and any update that finds the entity inside
 * disarms it.
 */
#include "gameplay/entities/behaviours/EntityBehaviourDestroyOnOutOfGameField.h"

#include "engine/runtime/Time.h"
#include "gameplay/entities/Pit.h"
#include "gameplay/entities/Wall.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourDestroyOnOutOfGameField::EntityBehaviourDestroyOnOutOfGameField(
    std::shared_ptr<GameEntity> entity, std::shared_ptr<Wall> wall, Mirel::Common::IUpdateProvider* updateProvider,
    PitType pitType)
    : EntityBehaviour(std::move(entity)), _wall(wall), _updateProvider(updateProvider), _pitType(pitType) {
    if (_updateProvider)
        _updateProvider->SubscribeUpdate(Base::Action(this, &EntityBehaviourDestroyOnOutOfGameField::OnUpdate));
}

void EntityBehaviourDestroyOnOutOfGameField::OnUpdate() {
    // The wall is held weakly, so once it is gone the check simply stops and the timer stays where
    // it was.
    std::shared_ptr<Wall> wall = _wall.lock();
    if (!wall || !gameEntity().gameEntityMono()) return;
    const Engine::Vector3 position = gameEntity().WorldPosition();
    const bool inside = PitTypeExtensions::IsHorizontal(_pitType) ? wall->IsInsideHorizontalPit(position)
                                                                  : wall->IsInsideVerticalPit(position);
    if (inside) {
        _needDestruction = false;
        return;
    }
    // The first update outside only arms the timer; its own frame time is not counted. At 0.1 s a
    // frame the delay then reads 0.1, 0.2, 0.3 and 0.4, so removal comes on the fifth update
    // outside.
    if (!_needDestruction) {
        _needDestruction = true;
        _currentDestructionDelay = 0.0f;
        return;
    }
    _currentDestructionDelay += Engine::Time::deltaTime();
    if (_currentDestructionDelay < DESTRUCTION_DELAY) return;
    // This local owner keeps the entity alive until its Destroy() returns, even if that call drops
    // the other owners.
    const std::shared_ptr<GameEntity> entity = GameEntityPtr();
    entity->Destroy(false);
}

void EntityBehaviourDestroyOnOutOfGameField::Destroy() {
    if (_updateProvider)
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourDestroyOnOutOfGameField::OnUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
