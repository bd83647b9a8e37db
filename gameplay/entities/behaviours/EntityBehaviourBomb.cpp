/*
 * Waits for its entity to be destroyed and then hits the neighbouring bricks, acting as the damage
 * dealer itself. Create builds the bomb and attaches it to the entity's event; OnDestroyed
 * detaches it and passes in-game deaths on to BlowUpBomb. That method places the effect first and
 * then walks the spawned bricks once.
 */
#include "gameplay/entities/behaviours/EntityBehaviourBomb.h"

#include <cmath>

#include "engine/runtime/Transform.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/IEntityEffects.h"
#include "gameplay/entities/behaviours/DestroyedListener.h"

namespace Vitrel::Gameplay::Behaviours {

// An entity without a player index leaves the pointer null, and PlayerIndex then answers -1.
EntityBehaviourBomb::EntityBehaviourBomb(std::shared_ptr<GameEntity> entity, BricksController* bricksController,
                                         int radius, IEntityEffects* effectsController)
    : EntityBehaviour(std::move(entity)),
      _bricksController(bricksController),
      _radius(radius),
      _effectsController(effectsController),
      _havePlayerIndex(dynamic_cast<const Interface::IHavePlayerIndex*>(&gameEntity())) {}

std::shared_ptr<EntityBehaviourBomb> EntityBehaviourBomb::Create(std::shared_ptr<GameEntity> entity,
                                                                 BricksController* bricksController, int radius,
                                                                 IEntityEffects* effectsController) {
    std::shared_ptr<EntityBehaviourBomb> bomb(
        new EntityBehaviourBomb(std::move(entity), bricksController, radius, effectsController));
    // The listener needs a shared pointer to the bomb, which does not exist until construction is
    // over, so this cannot move into the constructor.
    bomb->m_onDestroyed = ListenToDestroyed(bomb, &EntityBehaviourBomb::OnDestroyed);
    return bomb;
}

void EntityBehaviourBomb::OnDestroyed(IDestroyable*, bool isIngame) {
    // The event's snapshot keeps this bomb alive to the end of the call.
    StopListening(gameEntity(), m_onDestroyed);
    if (isIngame) BlowUpBomb();
}

void EntityBehaviourBomb::BlowUpBomb() {
    GameEntity& self = gameEntity();
    const Engine::Vector3 position = self.WorldPosition();
    if (_effectsController) {
        Engine::Transform* transform = self.TransformRef();
        _effectsController->SpawnBombExplosion(position, transform ? transform->forward() : Engine::Vector3::forward());
    }
    if (!_bricksController) return;
    const float radius = static_cast<float>(_radius);
    for (const std::shared_ptr<GameEntity>& entity : _bricksController->SpawnedReadonly()) {
        auto* brick = dynamic_cast<Brick*>(entity.get());
        if (!brick || entity.get() == &self) continue;
        // This comes before the distance test, so it reaches such bricks anywhere in the level,
        // and before HitBrick, so one in range is already breakable when hit.
        if (brick->Type() == BrickType::Node_Brick_019 && brick->IsIndestructible()) brick->SetIsIndestructible(false);
        const Engine::Vector3 other = brick->WorldPosition();
        const float dx = other.x - position.x, dy = other.y - position.y;
        // Distance runs between centres in x and y only; z is ignored and the edge counts. With
        // radius 2, offset (2, 0) is hit, while (2, 1) at about 2.24 is not.
        if (std::sqrt(dx * dx + dy * dy) <= radius) brick->HitBrick(this);
    }
}

}  // namespace Vitrel::Gameplay::Behaviours
