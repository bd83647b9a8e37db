/*
 * Runs one swing of the levers as a coroutine that the constructor starts. Reverse flips the
 * motors, starts the sound and then polls the first lever's hinge frame by frame through AtLimit
 * until the swing is over. It finishes by taking the behaviour off its brick. Destroy fades the
 * sound and stops the routine if m_routine still holds it, so it also serves a removal in
 * mid-swing.
 */
#include "gameplay/bosses/EntityBehaviourReverseLevers.h"

#include <cmath>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/XenonMothership.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

// Null when the brick has no body or the body's object has no hinge; Reverse skips such levers.
Engine::HingeJoint2D* HingeOf(const Brick& brick) {
    Engine::Rigidbody2D* body = brick.Rigidbody2D();
    return body ? body->gameObject()->GetComponent<Engine::HingeJoint2D>() : nullptr;
}

}  // namespace

EntityBehaviourReverseLevers::EntityBehaviourReverseLevers(std::shared_ptr<Brick> brick,
                                                           const BricksController* bricksController,
                                                           Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(brick), _brick(std::move(brick)), _bricksController(bricksController), _updateProvider(updateProvider) {
    if (_updateProvider) m_routine = _updateProvider->StartCoroutine(Reverse());
}

// With limits of -45 and 45 and an angle of 44, the distance to the upper limit is exactly 1: the
// inclusive test says yes, the strict one no. Reverse waits to leave with the first and to arrive
// with the second, so a lever resting exactly on the tolerance has neither left nor arrived.
bool EntityBehaviourReverseLevers::AtLimit(const Engine::HingeJoint2D& hinge, bool inclusive) {
    const float angle = hinge.jointAngle();
    const Engine::JointAngleLimits2D limits = hinge.limits();
    const float toLower = std::abs(angle - limits.min);
    const float toUpper = std::abs(angle - limits.max);
    return inclusive ? (toLower <= LimitTolerance || toUpper <= LimitTolerance)
                     : (toLower < LimitTolerance || toUpper < LimitTolerance);
}

Base::Routine EntityBehaviourReverseLevers::Reverse() {
    const std::vector<std::shared_ptr<Brick>> levers =
        _bricksController ? XenonMothership::Levers(*_bricksController) : std::vector<std::shared_ptr<Brick>>{};
    for (const auto& lever : levers)
        if (Engine::HingeJoint2D* hinge = HingeOf(*lever)) {
            // This is a copy of the hinge's motor, so the turned speed has to be written back with
            // SetMotor.
            Engine::JointMotor2D motor = hinge->motor();
            motor.motorSpeed = -motor.motorSpeed;
            hinge->SetMotor(motor);
        }
    if (Audio::IAudioController* audio = XenonMothership::AudioOf(*_brick))
        audio->PlayEvent(Audio::AudioEventId::BossesXenonBodyOpen, true, 1.0f);
    // The watched lever is held weakly: the level's clean-up may take it.
    const std::weak_ptr<Brick> watched = levers.empty() ? nullptr : levers.front();
    // A missing hinge is logged but doesn't stop the routine: both waits below fall through and
    // the behaviour goes after one frame.
    if (levers.empty() || !HingeOf(*levers.front())) Bosses::LogCantFind("the first lever's hinge joint");
    co_yield Base::NextFrame{};
    // The hinge is looked up anew at each call, because the lever may go between frames; null ends
    // either wait.
    auto hinge = [watched]() -> Engine::HingeJoint2D* {
        const std::shared_ptr<Brick> lever = watched.lock();
        return lever && !lever->IsDestroying() ? HingeOf(*lever) : nullptr;
    };
    while (hinge() && AtLimit(*hinge(), true)) co_yield Base::NextFrame{};
    while (hinge() && !AtLimit(*hinge(), false)) co_yield Base::NextFrame{};
    // Cleared before the removal, so that a Destroy it brings about doesn't ask the provider to
    // stop the routine that is still running here.
    m_routine = {};
    _brick->RemoveBehaviour(this);
}

void EntityBehaviourReverseLevers::Destroy() {
    if (IsDestroyed()) return;
    if (Audio::IAudioController* audio = XenonMothership::AudioOf(*_brick))
        audio->StopEvent(Audio::AudioEventId::BossesXenonBodyOpen, SoundFade);
    if (m_routine && _updateProvider) _updateProvider->StopCoroutineObj(m_routine);
    m_routine = {};
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
