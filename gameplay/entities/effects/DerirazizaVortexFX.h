#pragma once
// Makes the vortex emitter trail behind a moving bat: every physics step the
// emission shape's position chases the point it was authored at (carried
// along with the object) by a share of the gap, step time × drag, and the
// shape tilts so it keeps pointing from the object towards where it is.
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector3.h"

namespace Vitrel::Gameplay {

class DerirazizaVortexFX final : public Engine::Cloneable<DerirazizaVortexFX> {
public:
    // Authored.
    Engine::Ref<Engine::ParticleSystem> m_particleSystem;
    float m_drag = 0.1f;

    void Awake() override;
    void FixedUpdate() override;

    // The shape's authored position, in the particle system's space.
    Engine::Vector3 LocalTargetShapeOffset() const { return m_localTargetShapeOffset; }
    // Where the emitter is now, in world space.
    Engine::Vector3 CurrentWorldTargetShapeOffset() const { return m_currWorldTargetShapeOffset; }

private:
    Engine::Vector3 m_localTargetShapeOffset;
    Engine::Vector3 m_currWorldTargetShapeOffset;
};

}  // namespace Vitrel::Gameplay
