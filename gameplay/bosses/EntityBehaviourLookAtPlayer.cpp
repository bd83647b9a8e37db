/*
 * Steers a body toward the first player's bat on every fixed update and triggers its beam when the
 * aim and the health allow it. The constructor looks up the face and its beam behaviour and
 * subscribes OnFixedUpdate. That step turns the bat's direction and the body's rotation into
 * comparable headings through TargetAngle and CurrentAngle, may ask for a beam, then applies
 * torque. Destroy ends the subscription.
 */
#include "gameplay/bosses/EntityBehaviourLookAtPlayer.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/ElectricAvenueRig.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenueFireBeam.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

// The tuning's own constants: a quarter turn written as 1.5707, and the
// single-precision pi and degree factors.
constexpr float kQuarterTurn = 1.5707f;
constexpr float kPi = 3.1415927f;
constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;

}  // namespace

EntityBehaviourLookAtPlayer::EntityBehaviourLookAtPlayer(std::shared_ptr<Brick> brick, BatsController* batsController,
                                                         BricksController* bricksController,
                                                         Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(brick),
      _brick(*brick),
      _batsController(batsController),
      _bricksController(bricksController),
      _updateProvider(updateProvider) {
    if (_bricksController)
        if (std::shared_ptr<Brick> face = ElectricAvenueRig::FindBody(*_bricksController)) {
            // Both are kept as weak pointers, so this behaviour does not prolong the life of the
            // face or its beam, and each use has to lock them.
            _face = face;
            _faceFireBeam = face->GetBehaviour<EntityBehaviourElectricAvenueFireBeam>();
        }
    if (_updateProvider)
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourLookAtPlayer::OnFixedUpdate));
}

float EntityBehaviourLookAtPlayer::TargetAngle(float dx, float dy) {
    // Both headings carry the same half turn, and the quarter turn makes rotation 0 mean facing
    // down. A bat straight below gives -90 + 90 + 180 = 180, and CurrentAngle(0) is 180 too; a bat
    // to the right gives about 270, matching a rotation of 90.
    return (std::atan2(dy, dx) + kQuarterTurn + kPi) * kRadToDeg;
}

float EntityBehaviourLookAtPlayer::CurrentAngle(float localEulerZ) {
    // A rotation of 200 degrees becomes 380 and is brought back to 20.
    float current = (localEulerZ * kDegToRad + kPi) * kRadToDeg;
    while (current > 360.0f) current -= 360.0f;
    return current;
}

void EntityBehaviourLookAtPlayer::OnFixedUpdate() {
    const std::shared_ptr<EntityBehaviourElectricAvenueFireBeam> fireBeam = _faceFireBeam.lock();
    // No torque is added while the beam is on, though speed the body already has is left alone.
    if (fireBeam && !fireBeam->IsDestroyed() && fireBeam->IsShooting()) return;
    if (!_batsController) return;
    // Slot 0 is read before the null check, so the list must have that slot, while the pointer in
    // it may be empty.
    const std::shared_ptr<Bat>& bat = _batsController->PlayerBats()[0];
    Engine::Rigidbody2D* body = _brick.Rigidbody2D();
    Engine::Transform* transform = _brick.TransformRef();
    if (!bat || !body || !transform) return;
    const Engine::Vector3 batPosition = bat->WorldPosition();
    const Engine::Vector3 own = _brick.WorldPosition();
    const float target = TargetAngle(batPosition.x - own.x, batPosition.y - own.y);
    const float current = CurrentAngle(transform->localEulerAngles().z);
    if (std::abs(target - current) < AimTolerance && fireBeam && !fireBeam->IsDestroyed()) {
        if (const std::shared_ptr<Brick> face = _face.lock()) {
            const float h = face->CurrentHp();
            const float H = face->InitialHp();
            // The band runs from above one third up to and including three quarters of the initial
            // health: with 300 at the start, above 100 and up to 225.
            if (h > H / 3.0f && h <= H * 3.0f * 0.25f) fireBeam->ElectricAvenueFireBeam();
        }
    }
    // The torque has one fixed size and only its sign follows the error. It is applied when aimed
    // as well, including the step that asks for a beam.
    body->AddTorque(target - current >= 0.0f ? Torque : -Torque);
}

void EntityBehaviourLookAtPlayer::Destroy() {
    if (_updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourLookAtPlayer::OnFixedUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
