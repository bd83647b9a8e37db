/*
 * Eases the follower towards a point near its target while the bat exists, and holds still
 * otherwise. Callers move the target; Update does the travelling.
 */
#include "gameplay/entities/effects/VortexFollower.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/Bat.h"

namespace Vitrel::Gameplay {

void VortexFollower::Update() {
    const std::shared_ptr<Gameplay::Bat> bat = Bat.lock();
    if (!bat) {
        // Said once, so a follower left without its bat does not flood the log.
        if (!m_reportedNoBat) Engine::Debug::LogError("VortexFollower has no bat to follow", this);
        m_reportedNoBat = true;
        return;
    }
    m_reportedNoBat = false;
    Engine::Transform* t = transform();
    // A frame of 0.02 at speed 5 closes 0.1 of the gap. A frame of 0.5 would give 2.5; the clamp
    // makes it land on the goal instead of overshooting.
    const float share = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * _speed);
    const Engine::Vector3 position = t->position();
    const Engine::Vector3 towards = TargetPos - position;
    // A zero vector has no direction, so the rotation is kept when already at the target.
    if (towards.sqrMagnitude() > 0.0f) t->SetRight(towards);
    const Engine::Vector3 goal = TargetPos + bat->FacingDirection() * Offset;
    t->SetPosition(position + (goal - position) * share);
}

void VortexFollower::SetImmidiateTargetPos(Engine::Vector3 position) {
    transform()->SetPosition(position);
    TargetPos = position;
}

void VortexFollower::AddNewVortex(Engine::Transform* vortex) {
    if (vortex) vortex->SetParent(transform(), true);
}

int VortexFollower::Count() const { return transform()->childCount(); }

}  // namespace Vitrel::Gameplay
