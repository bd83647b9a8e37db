/*
 * Turns a slot counter into the pose of a clock hand and into bricks laid around the face. Init
 * must come first, since it supplies the joint and the slot count that SetSlot needs. After that
 * Update gathers time and moves the counter, and SetSlot turns the counter into joint limits.
 * UpdateHandSound and SpawnAtSlot work from the same slot numbering.
 */
#include "gameplay/bosses/EntityBehaviourClockBossHand.h"

#include <cmath>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Mathf.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/EntityBehaviourClockShakable.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntitiesFactory.h"
#include "gameplay/entities/GameEntityMono.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

// What the hands lay, and how hard each dealer hits it.
constexpr float kBrickBallDamage = 1.0f;
constexpr float kBrickShardDamage = 0.5f;
constexpr float kBrickShardStormDamage = 0.5f;
constexpr float kBrickSpawnTime = 1.0f;

}  // namespace

EntityBehaviourClockBossHand::EntityBehaviourClockBossHand(std::shared_ptr<GameEntity> gameEntity,
                                                           Gameplay::EntitiesFactory* entitiesFactory,
                                                           std::shared_ptr<EntityBehaviourClockShakable> shakableBeh)
    : EntityBehaviour(std::move(gameEntity)), _shakeBeh(std::move(shakableBeh)), _entitiesFactory(entitiesFactory) {}

void EntityBehaviourClockBossHand::Init(float angleOffset, int numberOfSlots, Engine::HingeJoint2D* joint,
                                        Engine::Transform* face) {
    _angleOffset = angleOffset;
    _numSlots = numberOfSlots;
    _joint = joint;
    _face = face;
    // The values above are stored even when the hand stays unset; this return also guards the
    // joint, which is dereferenced next.
    if (!Initialised()) return;
    Slot = GetSlotFromAngle(joint->jointAngle() + _angleOffset, _numSlots);
    SetSlot(Slot);
    SpawnedAtSlotAlready = false;
    // The hand turns about the face's centre, not about its own middle.
    if (Engine::Rigidbody2D* body = gameEntity().Rigidbody2D(); body && face)
        if (Engine::Transform* own = body->transform()) {
            // The centre of mass is given in the body's own space, so the face's world position is
            // converted first.
            const Engine::Vector3 local = own->InverseTransformPoint(face->position());
            body->SetCenterOfMass(Engine::Vector2(local.x, local.y));
        }
}

// With 12 slots, 100 degrees gives 3.33 and so slot 3, while -95 degrees gives -3.17 and so slot
// -3; the result is not wrapped.
int EntityBehaviourClockBossHand::GetSlotFromAngle(float angle, int numSlots) {
    return Engine::Mathf::RoundToInt(static_cast<float>(numSlots) * angle / 360.0f);
}

float EntityBehaviourClockBossHand::GetAngleFromSlot(int slot) const {
    return _numSlots > 0 ? static_cast<float>(slot) * 360.0f / static_cast<float>(_numSlots) : 0.0f;
}

// With an offset of 90 and 12 slots, slot 2 gives a = 90 - 60 = 30 and limits of 29.75 to 30.25.
// Because slots are not wrapped, going from 11 to 12 moves the limits by one more 30 degrees
// instead of a jump back of 330.
void EntityBehaviourClockBossHand::SetSlot(int slot) {
    Engine::HingeJoint2D* joint = _joint.get();
    if (!joint || _numSlots <= 0) return;
    const float a = _angleOffset - GetAngleFromSlot(slot);
    joint->SetUseLimits(true);
    joint->SetLimits(Engine::JointAngleLimits2D{a - kSlotHold, a + kSlotHold});
}

void EntityBehaviourClockBossHand::Update(float deltaTime) {
    _timer += deltaTime;
    if (_timer < Speed) return;
    SpawnedAtSlotAlready = false;
    // Subtracting keeps the remainder, so steps do not drift: at Speed 0.5, a timer of 0.45 plus a
    // frame of 0.1 steps once and leaves 0.05.
    _timer -= Speed;
    Slot += Step;
    SetSlot(Slot);
}

void EntityBehaviourClockBossHand::UpdateHandSound() {
    if (Slot == _previousSlot) return;
    // The bit test also works for negative slots: -3 & 1 is 1, whereas -3 % 2 would be -1.
    const Audio::AudioEventId sound =
        (Slot & 1) == 0 ? Audio::AudioEventId::BossesClockTick : Audio::AudioEventId::BossesClockTock;
    if (GameEntityMono* mono = gameEntity().gameEntityMono())
        if (Audio::IAudioController* audio = mono->AudioController()) audio->PlayEvent(sound, false, 1.0f);
    _previousSlot = Slot;
}

std::shared_ptr<Brick> EntityBehaviourClockBossHand::SpawnAtSlot(int moddedSlot, Engine::Vector2 centre, float radius) {
    // Set before anything can fail, so a slot where no brick could be made still counts as used
    // until the next step.
    SpawnedAtSlotAlready = true;
    if (!_entitiesFactory) return nullptr;
    // Sine goes to x and cosine to y, which puts slot 0 on top. With 12 slots and radius 4, slot 3
    // has theta 90, lies at centre + (4, 0) and is rotated by -90 about z.
    const float theta = GetAngleFromSlot(moddedSlot);
    const float rad = theta * Engine::Mathf::Deg2Rad;
    const LevelBrickData record(
        Engine::Vector3(centre.x + radius * std::sin(rad), centre.y + radius * std::cos(rad), 0.0f),
        Engine::Vector3(0.0f, 0.0f, -theta), Engine::Vector3(1.0f, 1.0f, 1.0f), _attackBrickType, -1,
        kBrickSpawnTime, "", true);
    auto brick = std::dynamic_pointer_cast<Brick>(_entitiesFactory->CreateEntity(record));
    if (!brick) return nullptr;
    brick->SetDamageModifierBall(kBrickBallDamage);
    brick->SetDamageModifierShard(kBrickShardDamage);
    brick->SetDamageModifierShardStorm(kBrickShardStormDamage);
    return brick;
}

}  // namespace Vitrel::Gameplay::Behaviours
