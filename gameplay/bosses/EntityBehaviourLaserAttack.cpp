/*
 * Carries one laser attack from construction to its own removal. The constructor starts a
 * coroutine that creates the beam as a child of the face, lets it burn and expire, then puts the
 * next behaviour on the face. The beam is held by a weak reference, so one that has gone in the
 * meantime is skipped. Destroy can cut in at any of the waits and cleans up by that reference and
 * the burning flag.
 */
#include "gameplay/bosses/EntityBehaviourLaserAttack.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/XenonMothership.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

// The beam leaves the face along its up axis, turned a quarter.
const Engine::Vector3 kLaserRotation(0.0f, 0.0f, 90.0f);

}  // namespace

EntityBehaviourLaserAttack::EntityBehaviourLaserAttack(std::shared_ptr<Brick> face,
                                                       Levels::EntitiesFactory* entitiesFactory,
                                                       std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                                       Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(face),
      _face(std::move(face)),
      _entitiesFactory(entitiesFactory),
      _behavioursFactory(std::move(behavioursFactory)),
      _updateProvider(updateProvider) {
    Attack();
}

void EntityBehaviourLaserAttack::Attack() {
    if (_updateProvider) m_routine = _updateProvider->StartCoroutine(LaserRoutine());
}

void EntityBehaviourLaserAttack::CreateLaser() {
    Engine::Transform* faceTransform = _face->TransformRef();
    // Without a factory or a face transform there is no beam, but the routine still runs through
    // its sounds and waits.
    if (!_entitiesFactory || !faceTransform) return;
    const LevelBrickData data(_face->WorldPosition(), kLaserRotation, faceTransform->localScale(), XenonMothership::Laser,
                              -1, SpawnAnimTime, "", true);
    std::shared_ptr<Brick> laser = _entitiesFactory->CreateEntity<Brick>(data);
    if (!laser) return;
    m_laser = laser;
    if (Engine::Transform* transform = laser->TransformRef()) transform->SetParent(faceTransform);
    // Keeps the beam from being destroyed while it is in use; RemoveLaser lifts this before its
    // own Destroy call.
    laser->SetIsIndestructible(true);
    // A kinematic body is not moved by forces, so the beam follows the face as its child.
    if (Engine::Rigidbody2D* body = laser->Rigidbody2D()) body->SetIsKinematic(true);
}

Base::Routine EntityBehaviourLaserAttack::LaserRoutine() {
    co_yield Base::WaitForSeconds(DelayTime);
    CreateLaser();
    _face->PlaySoundEvent(Audio::AudioEventId::BossesXenonLaserPrepare);
    co_yield Base::WaitForSeconds(SpawnAnimTime);
    _face->PlaySoundEvent(Audio::AudioEventId::BossesXenonLaserStart);
    if (Audio::IAudioController* audio = XenonMothership::AudioOf(*_face))
        audio->PlayEvent(Audio::AudioEventId::BossesXenonLaserAttack, true, 1.0f);
    // No wait lies between starting the looping sound and setting the flag, so Destroy cannot find
    // the sound running with the flag still false.
    m_burning = true;
    co_yield Base::WaitForSeconds(LaserAttackTime);
    if (const std::shared_ptr<Brick> laser = m_laser.lock())
        Bosses::PlayState(*laser, "Expire", XenonMothership::StatesLayer);
    StopLaserSound();
    _face->PlaySoundEvent(Audio::AudioEventId::BossesXenonLaserEnd);
    m_burning = false;
    // The beam stays for the length of its expiry animation, although its sound has already
    // stopped.
    co_yield Base::WaitForSeconds(ExpireAnimTime);
    RemoveLaser();
    co_yield Base::WaitForSeconds(AfterLaserTime);
    // Cleared first so that, if the removal below leads to Destroy, it does not try to stop the
    // coroutine it is being called from.
    m_routine = {};
    // Local copies keep the face and the factory alive should the removal release this object, and
    // no member is used after it.
    const std::shared_ptr<Brick> face = _face;
    const std::shared_ptr<EntityBehavioursFactory> factory = _behavioursFactory;
    // The next behaviour goes on before this one comes off. Without a factory this one is still
    // removed.
    if (factory) factory->AddBehaviour(face, EntityBehaviourType::XenonPrepareAttack, {});
    face->RemoveBehaviour(this);
}

void EntityBehaviourLaserAttack::StopLaserSound() const {
    if (Audio::IAudioController* audio = XenonMothership::AudioOf(*_face))
        audio->StopEvent(Audio::AudioEventId::BossesXenonLaserAttack, 0.0f);
}

void EntityBehaviourLaserAttack::RemoveLaser() {
    m_burning = false;
    const std::shared_ptr<Brick> laser = m_laser.lock();
    // Dropping the reference makes a second call harmless, as when Destroy follows a finished
    // routine.
    m_laser.reset();
    if (!laser || laser->IsDestroying()) return;
    laser->SetIsIndestructible(false);
    laser->Destroy(false);
}

void EntityBehaviourLaserAttack::Destroy() {
    // The routine is stopped before the cleanup, so it cannot resume and create a beam afterwards.
    if (m_routine && _updateProvider) _updateProvider->StopCoroutineObj(m_routine);
    m_routine = {};
    // Ended early, it leaves no beam and no burning sound behind.
    if (m_burning) StopLaserSound();
    RemoveLaser();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
