/*
 * Lets the emission shape lag behind the moving object. Awake must run first: it stores the
 * authored position in local space and its world copy, which FixedUpdate then drags along.
 */
#include "gameplay/entities/effects/DerirazizaVortexFX.h"

#include <cmath>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace Vitrel::Gameplay {

void DerirazizaVortexFX::Awake() {
    Engine::ParticleSystem* system = m_particleSystem.get();
    if (!system) {
        Engine::Debug::LogError("DerirazizaVortexFX has no particle system: the vortex emitter stays in place", this);
        return;
    }
    // The shape lives in the particle system's space.
    m_localTargetShapeOffset = system->shape().position;
    m_currWorldTargetShapeOffset = system->transform()->TransformPoint(m_localTargetShapeOffset);
}

void DerirazizaVortexFX::FixedUpdate() {
    Engine::ParticleSystem* system = m_particleSystem.get();
    if (!system) return;
    Engine::Transform* space = system->transform();
    const Engine::Vector3 target = space->TransformPoint(m_localTargetShapeOffset);
    // Closes a share of the gap in world space, so the object's motion opens it again: at a 0.02 s
    // step and drag 0.1 the share is 0.002, and a gap of 5 units shrinks by 0.01.
    m_currWorldTargetShapeOffset += (target - m_currWorldTargetShapeOffset) * (Engine::Time::fixedDeltaTime() * m_drag);
    const Engine::Vector3 local = space->InverseTransformPoint(m_currWorldTargetShapeOffset);
    Engine::ParticleShapeModule& shape = system->shape();
    shape.position = local;
    // Local (0, 1, 1) gives -45 degrees about x; the sideways part, local.x, plays no role.
    shape.rotation = Engine::Vector3(-std::atan2(local.y, local.z) * Engine::Mathf::Rad2Deg, 0.0f, 0.0f);
}

}  // namespace Vitrel::Gameplay
