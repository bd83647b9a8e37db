/*
 * Turns hits on a cannon into steps of the fight with the ship. OnCollided either answers with a
 * clink or disarms the cannon, and the hit that leaves no cannon armed goes on to OpenFace. The
 * armed state sits in each cannon's own controller and the open state in the face's controller, so
 * the behaviours on different cannons work together without knowing each other. OpenFace starts
 * the lever, gust, laser and hull behaviours through the factory and leaves the return of the
 * cannons to a delayed task.
 */
#include "gameplay/bosses/EntityBehaviourPlanetoidCannonCollision.h"

#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/EntityBehaviourXenonCannonController.h"
#include "gameplay/bosses/EntityBehaviourXenonFaceController.h"
#include "gameplay/bosses/XenonMothership.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/MovableCameras.h"
#include "gameplay/entities/ShardStorm.h"
#include "gameplay/entities/behaviours/EntityBehaviourSetTargetVisual.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"

namespace Vitrel::Gameplay::Behaviours {

using T = EntityBehaviourType;

EntityBehaviourPlanetoidCannonCollision::EntityBehaviourPlanetoidCannonCollision(
    std::shared_ptr<Brick> cannon, const BricksController* bricksController,
    std::shared_ptr<EntityBehavioursFactory> behavioursFactory, MovableCameras* movableCameras)
    : EntityBehaviour(cannon),
      _cannon(std::move(cannon)),
      _bricksController(bricksController),
      _behavioursFactory(std::move(behavioursFactory)),
      _movableCameras(movableCameras) {
    _cannon->Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourPlanetoidCannonCollision::OnCollided));
}

void EntityBehaviourPlanetoidCannonCollision::OnCollided(const CollisionInfo& collision) {
    if (!_bricksController) return;
    const std::shared_ptr<Brick> face = XenonMothership::FindFace(*_bricksController);
    const auto faceController = face ? face->GetBehaviour<EntityBehaviourXenonFaceController>() : nullptr;
    const auto controller = _cannon->GetBehaviour<EntityBehaviourXenonCannonController>();
    const IRigidbody* other = collision.Right.get();
    const bool byBall = dynamic_cast<const Ball*>(other) || dynamic_cast<const ShardStorm*>(other);
    // A missing face counts as closed, so the cannon can still be knocked out. A cannon without a
    // controller, or with a disarmed one, only clinks, which keeps one knock-out from being
    // counted twice.
    if (!byBall || (faceController && faceController->Vulnerable()) || !controller || !controller->Enabled()) {
        _cannon->PlaySoundEvent(Audio::AudioEventId::BossesXenonGlassHit);
        return;
    }
    // The steps below may take this behaviour off its cannon.
    const std::shared_ptr<Brick> cannon = _cannon;
    // Disarmed before the check below, which would otherwise find this very cannon still armed and
    // never open the face.
    controller->SetEnabled(false);
    if (_movableCameras) _movableCameras->AddShake(HitShake, true);
    Bosses::PlayState(*cannon, "Damaged", XenonMothership::StatesLayer);
    cannon->RemoveBehaviour<EntityBehaviourSetTargetVisual>();
    cannon->PlaySoundEvent(Audio::AudioEventId::BossesXenonGunTurretHit);

    // Any cannon still armed ends the hit here, so only the last one to fall opens the face.
    const std::vector<std::shared_ptr<Brick>> cannons = XenonMothership::Cannons(*_bricksController);
    for (const auto& each : cannons)
        if (auto armed = each->GetBehaviour<EntityBehaviourXenonCannonController>(); armed && armed->Enabled()) return;
    if (face) OpenFace(*face, cannons);
    cannon->PlaySoundEvent(Audio::AudioEventId::BossesXenonGunsDestroyed);
}

void EntityBehaviourPlanetoidCannonCollision::OpenFace(Brick& face, const std::vector<std::shared_ptr<Brick>>& cannons) {
    if (!_behavioursFactory) return;
    const std::shared_ptr<EntityBehavioursFactory> factory = _behavioursFactory;
    const std::shared_ptr<GameEntity> faceEntity = face.shared_from_this();
    factory->AddBehaviour(_cannon, T::ReverseLevers, {});
    factory->AddBehaviour(faceEntity, T::XenonAlienGustTimeout, {});
    const auto faceController = face.GetBehaviour<EntityBehaviourXenonFaceController>();
    // From now on OnCollided answers every hit with a clink, even on a cannon armed again, until
    // the face is closed.
    if (faceController) faceController->SetVulnerable(true);
    factory->AddBehaviour(faceEntity, T::SetTargetVisual, {});

    // A face without a controller counts as phase 0, which brings neither extra. Phase 3 brings
    // only the cannons back, phase 5 only the laser, and phase 7 both.
    const int phase = faceController ? faceController->Phase() : 0;
    if (LaserInPhase(phase)) SetAlienBeam(face);
    if (CannonsBackInPhase(phase)) {
        std::vector<std::weak_ptr<EntityBehaviourXenonCannonController>> controllers;
        for (const auto& each : cannons) controllers.push_back(each->GetBehaviour<EntityBehaviourXenonCannonController>());
        SetCannonsEnabled(std::move(controllers));
    }

    // The ship heads for its post and then follows the bat.
    if (const std::shared_ptr<Brick> hull = XenonMothership::FindHull(*_bricksController)) {
        // Stripped first, so that whatever drove the hull before does not run alongside the new
        // move.
        hull->RemoveAllBehaviours();
        for (const auto& made : factory->AddBehaviour(hull, T::XenonMoveState1, {}))
            if (auto mover = std::dynamic_pointer_cast<EntityBehaviourSnakeMove>(made)) mover->SetNextBeh(T::XenonFollowPlayer);
    }
}

void EntityBehaviourPlanetoidCannonCollision::SetAlienBeam(Brick& face) {
    if (_behavioursFactory) _behavioursFactory->AddBehaviour(face.shared_from_this(), T::XenonLaserAttack, {});
}

Base::Task<void> EntityBehaviourPlanetoidCannonCollision::SetCannonsEnabled(
    std::vector<std::weak_ptr<EntityBehaviourXenonCannonController>> controllers) {
    // The list was passed by value and no member is used, so the wait may outlast the behaviour
    // that began it. The pointers are weak and are locked only after the delay, so the wait keeps
    // no controller alive.
    co_await Base::Task<>::Delay(ReenableMilliseconds);
    for (const auto& weak : controllers)
        if (const auto controller = weak.lock(); controller && !controller->IsDestroyed()) controller->SetEnabled(true);
}

void EntityBehaviourPlanetoidCannonCollision::Destroy() {
    // The handler holds a plain pointer to this behaviour, so it has to leave the cannon's event
    // before the behaviour goes.
    _cannon->Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourPlanetoidCannonCollision::OnCollided));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
