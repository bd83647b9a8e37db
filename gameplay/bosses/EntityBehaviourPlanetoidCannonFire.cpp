/*
 * Shoots planetoid bricks from a cannon on a repeating timer. Construction starts the loop through
 * SetEnable, and switching off or destroying the behaviour stops it. Each turn waits until the
 * cannon is inside the wall before it calls Fire, which creates the brick, sets it moving and
 * plays the cannon's animation and sound.
 */
#include "gameplay/bosses/EntityBehaviourPlanetoidCannonFire.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/XenonMothership.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/Wall.h"
#include "gameplay/entities/WallController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

const Engine::Vector3 EntityBehaviourPlanetoidCannonFire::AimDirection(5.0f, 0.0f, 0.0f);

EntityBehaviourPlanetoidCannonFire::EntityBehaviourPlanetoidCannonFire(std::shared_ptr<Brick> cannon,
                                                                       Levels::EntitiesFactory* entitiesFactory,
                                                                       const WallController* wall,
                                                                       Mirel::Common::IUpdateProvider* updateProvider,
                                                                       float delay)
    : EntityBehaviour(cannon),
      _cannon(*cannon),
      _entitiesFactory(entitiesFactory),
      _wall(wall),
      _updateProvider(updateProvider),
      _delay(delay) {
    SetEnable(true);
}

void EntityBehaviourPlanetoidCannonFire::SetEnable(bool on) {
    // Any earlier loop is stopped first, so two never run together; enabling again starts over
    // with the initial delay.
    Stop();
    if (on && _updateProvider && !IsDestroyed()) m_fire = _updateProvider->StartCoroutine(FireRoutine());
}

void EntityBehaviourPlanetoidCannonFire::Stop() {
    if (m_fire && _updateProvider) _updateProvider->StopCoroutineObj(m_fire);
    m_fire = {};
}

bool EntityBehaviourPlanetoidCannonFire::InsideWall() const {
    // With no wall the answer is false, so the loop keeps waiting and does not fire.
    const Wall* wall = _wall ? _wall->Wall().get() : nullptr;
    return wall && wall->IsInsideWall(_cannon.WorldPosition());
}

Base::Routine EntityBehaviourPlanetoidCannonFire::FireRoutine() {
    // The first shot comes no sooner than _delay plus one FirePeriod. A cannon outside the wall
    // when a shot falls due holds it and fires on the first frame it is found inside.
    co_yield Base::WaitForSeconds(_delay);
    while (!InsideWall()) co_yield Base::NextFrame{};
    for (;;) {
        co_yield Base::WaitForSeconds(FirePeriod);
        while (!InsideWall()) co_yield Base::NextFrame{};
        Fire();
    }
}

std::shared_ptr<Brick> EntityBehaviourPlanetoidCannonFire::Fire() {
    Engine::Transform* transform = _cannon.TransformRef();
    if (!_entitiesFactory || !transform) return nullptr;
    // The same vector gives both the spawn offset and the flight direction. An unrotated cannon at
    // scale 1 gets (5, 0, 0); at scale 2 the offset shrinks to (2.5, 0, 0).
    const Engine::Vector3 aim = transform->InverseTransformVector(AimDirection);
    const LevelBrickData data(_cannon.WorldPosition() + aim, transform->localEulerAngles(), transform->localScale(),
                              BrickType::Node_Brick_025, -1, PlanetoidSpawnTime, "", true);
    std::shared_ptr<Brick> planetoid = _entitiesFactory->CreateEntity<Brick>(data);
    if (planetoid) {
        // Dividing by the length keeps the speed independent of the cannon's scale. A vector too
        // short to give a direction leaves the brick at rest instead of dividing by almost zero.
        const float length = std::sqrt(aim.x * aim.x + aim.y * aim.y + aim.z * aim.z);
        if (Engine::Rigidbody2D* body = planetoid->Rigidbody2D())
            body->SetVelocity(length > 1e-5f ? Engine::Vector2(aim.x / length * FireVelocity, aim.y / length * FireVelocity)
                                             : Engine::Vector2(0.0f, 0.0f));
        planetoid->DisableVortexGust();
    }
    // Played even when the factory returned no brick; the caller then gets null.
    Bosses::PlayState(_cannon, "Fire", XenonMothership::StatesLayer);
    _cannon.PlaySoundEvent(Audio::AudioEventId::BossesXenonSpawnBirth);
    return planetoid;
}

void EntityBehaviourPlanetoidCannonFire::Destroy() {
    // The routine reads this object's members, so it must be stopped before the object goes.
    Stop();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
