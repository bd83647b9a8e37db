/*
 * Creates beam bricks on a reload timer and tracks the latest one. The frame update counts the
 * timer down and, for an automatic spawner, calls the same firing method that others may call by
 * hand. Each new beam is attached to the body and watched through its Destroyed event, so the
 * stored pointer is cleared when the beam dies. Firing again or destroying the spawner drops that
 * watch first.
 */
#include "gameplay/bosses/EntityBehaviourElectricAvenueFireBeam.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/EntityBehaviourBeamWeapon.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

// The second Bad Bat's beam is drawn along its own x axis, a quarter turn
// off the body's.
constexpr float kBadBatBeamTurn = -90.0f;

}  // namespace

// The timer starts full, so the first shot also has to wait for a whole reload.
EntityBehaviourElectricAvenueFireBeam::EntityBehaviourElectricAvenueFireBeam(
    std::shared_ptr<Brick> brick, Levels::EntitiesFactory* entitiesFactory, Mirel::Common::IUpdateProvider* updateProvider,
    BrickType brickType, float reloadTimerFull, bool isAutoShooting)
    : EntityBehaviour(brick),
      _brick(*brick),
      _entitiesFactory(entitiesFactory),
      _updateProvider(updateProvider),
      _brickType(brickType),
      _isAutoShooting(isAutoShooting),
      _reloadTimer(reloadTimerFull),
      _reloadTimerFull(reloadTimerFull) {
    if (_updateProvider) _updateProvider->SubscribeUpdate(Base::Action(this, &EntityBehaviourElectricAvenueFireBeam::OnUpdate));
}

void EntityBehaviourElectricAvenueFireBeam::OnUpdate() {
    _reloadTimer -= Engine::Time::deltaTime();
    // A manual spawner's timer keeps falling below zero, which leaves it ready until someone asks
    // for a shot.
    if (_reloadTimer > 0.0f || !_isAutoShooting) return;
    ElectricAvenueFireBeam();
    _reloadTimer = _reloadTimerFull;
}

void EntityBehaviourElectricAvenueFireBeam::ElectricAvenueFireBeam() {
    if (_reloadTimer > 0.0f) return;
    // The reload restarts at its full length and any overshoot is dropped: with 3 seconds, a timer
    // at -0.02 goes back to 3, not 2.98. It is spent even if no beam can be created below.
    _reloadTimer = _reloadTimerFull;
    // A beam still live is left to finish on its own.
    ForgetWeapon();
    Engine::Transform* body = _brick.TransformRef();
    if (!_entitiesFactory || !body) return;
    Engine::Vector3 rotation = body->localEulerAngles();
    // This turns a local copy, so the body itself does not move: a body at 30 degrees gives a beam
    // at -60.
    if (_brickType == BrickType::Node_BadBat_006) rotation.z += kBadBatBeamTurn;
    const LevelBrickData data(_brick.WorldPosition(), rotation, Engine::Vector3(1.0f, 1.0f, 1.0f), _brickType, -1, 0.0f,
                              "weapon", true);
    std::shared_ptr<Brick> weapon = _entitiesFactory->CreateEntity<Brick>(data);
    if (!weapon) return;
    m_weapon = weapon;
    // A kinematic body is not driven by forces or gravity, so the beam follows its parent instead
    // of falling away from it.
    if (Engine::Rigidbody2D* rigidbody = weapon->Rigidbody2D()) rigidbody->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    if (Engine::Transform* transform = weapon->TransformRef()) transform->SetParent(body);
    weapon->Destroyed.Add(IDestroyable::DestroyHandler(this, &EntityBehaviourElectricAvenueFireBeam::OnWeaponDestroyed));
    _brick.PlaySoundEvent(Audio::AudioEventId::BossesElectricAvenuePrepAttack);
}

void EntityBehaviourElectricAvenueFireBeam::EndWeapon() {
    // The pointer is not cleared here; OnWeaponDestroyed does that once the beam is really gone.
    if (!m_weapon) return;
    // Ending may destroy the beam at once, which forgets it here.
    const std::shared_ptr<Brick> weapon = m_weapon;
    if (auto beam = weapon->GetBehaviour<EntityBehaviourBeamWeapon>()) beam->End();
}

void EntityBehaviourElectricAvenueFireBeam::OnWeaponDestroyed(IDestroyable*, bool) { ForgetWeapon(); }

// Lets go of the beam without ending it. The handler is removed before the pointer is reset, since
// the pointer is the way to reach the event.
void EntityBehaviourElectricAvenueFireBeam::ForgetWeapon() {
    if (!m_weapon) return;
    m_weapon->Destroyed.Remove(IDestroyable::DestroyHandler(this, &EntityBehaviourElectricAvenueFireBeam::OnWeaponDestroyed));
    m_weapon.reset();
}

void EntityBehaviourElectricAvenueFireBeam::Destroy() {
    if (_updateProvider)
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourElectricAvenueFireBeam::OnUpdate));
    // The local pointer keeps the beam reachable after it is forgotten. With the handler gone,
    // ending the beam cannot call back into this half-destroyed spawner.
    const std::shared_ptr<Brick> weapon = m_weapon;
    ForgetWeapon();
    if (weapon)
        if (auto beam = weapon->GetBehaviour<EntityBehaviourBeamWeapon>()) beam->End();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
