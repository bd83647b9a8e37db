/*
 * Applies a radial pull to nearby entities on every physics step. The constructor subscribes
 * OnFixedUpdate to the update provider, and Destroy unsubscribes it with an action built from the
 * same object and method. Each step walks the level's live entities, filters them through IsTarget
 * and hands the rest to Pull, which adds force to their rigid bodies.
 */
#include "gameplay/entities/behaviours/EntityBehaviourVortexer.h"

#include "engine/content/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/Fragment.h"
#include "gameplay/entities/behaviours/LiveEntities.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {
namespace {

constexpr float BallForceFactor = 6.0f;

bool IsTarget(const GameEntity& entity) {
    // Bricks that carry this behaviour are left out, so two vortexers never drag each other.
    if (entity.ContainsBehaviour<EntityBehaviourVortexer>()) return false;
    return dynamic_cast<const BadBall*>(&entity) || dynamic_cast<const BallDefault*>(&entity) ||
           dynamic_cast<const Brick*>(&entity) || dynamic_cast<const Fragment*>(&entity);
}

}  // namespace

EntityBehaviourVortexer::EntityBehaviourVortexer(std::shared_ptr<Brick> brick,
                                                 Mirel::Common::IUpdateProvider* updateProvider,
                                                 LevelEntitiesController* levelEntitiesController,
                                                 EntityTemplate fxTemplate, float force, float maxRadius)
    : EntityBehaviour(brick),
      _levelEntitiesController(levelEntitiesController),
      _updateProvider(updateProvider),
      _force(force * 0.005f * 10.0f),
      _maxRadius(maxRadius),
      _fxTemplate(std::move(fxTemplate)),
      _brick(brick.get()) {
    if (_updateProvider)
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourVortexer::OnFixedUpdate));
}

void EntityBehaviourVortexer::OnFixedUpdate() {
    if (!_brick->gameEntityMono() || !_brick->IsSpawnAnimPlayed) return;
    Engine::Transform* visual = _brick->Visual();
    // Tried again on each step until an instance exists, so a visual that appears late still gets
    // its effect.
    if (!fxInstance && _fxTemplate && visual) {
        if (Engine::GameObject* fx = _fxTemplate->Instantiate(visual)) {
            fx->transform()->SetLocalPosition(Engine::Vector3());
            fx->transform()->SetEulerAngles(visual->eulerAngles());
            fxInstance = fx->transform();
        }
    }
    // Checked after the effect is made: without a controller the whirl still shows but nothing is
    // pulled.
    if (!_levelEntitiesController) return;
    ForEachLiveEntity(*_levelEntitiesController, [&](const std::shared_ptr<GameEntity>& target) {
        if (target.get() != _brick && IsTarget(*target)) Pull(*target);
    });
}

void EntityBehaviourVortexer::Pull(GameEntity& target) const {
    Engine::Rigidbody2D* body = target.Rigidbody2D();
    if (!body) return;
    const Engine::Vector3 offset = target.WorldPosition() - _brick->WorldPosition();
    const float d = offset.magnitude();
    // The lower bound avoids dividing by a near-zero distance. Passing both tests also means the
    // radius is above zero, so the falloff's division is sound.
    if (d > _maxRadius || d < 0.0001f) return;
    const float f = dynamic_cast<const BallDefault*>(&target) ? _force * BallForceFactor : _force;
    // offset / d is the unit vector away from the brick, and the minus turns it inward. With
    // _force 5, radius 4 and distance 1 the pull is 5 * (1 - 0.25) = 3.75, or 22.5 for a
    // BallDefault.
    const Engine::Vector3 pull = offset / d * (-f * (1.0f - d / _maxRadius));
    body->AddForce(Engine::Vector2(pull.x, pull.y), Engine::ForceMode2D::Force);
}

void EntityBehaviourVortexer::Destroy() {
    if (IsDestroyed()) return;
    if (_updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourVortexer::OnFixedUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
