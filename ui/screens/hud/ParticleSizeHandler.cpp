/*
 * Captures a particle system's start size once and writes scaled copies of it back, leaving the
 * captured value untouched.
 */
#include "ui/screens/hud/ParticleSizeHandler.h"

#include "engine/particles/ParticleSystem.h"

namespace Vitrel::UI {

ParticleSizeHandler ParticleSizeHandler::Of(Engine::ParticleSystem* system) {
    ParticleSizeHandler handler;
    handler.ParticleSystem = system;
    if (system) handler.OriginalSize = system->main().startSize;
    return handler;
}

void ParticleSizeHandler::ApplyScale(float scale) const {
    Engine::ParticleSystem* system = ParticleSystem.get();
    if (!system) return;
    // Works on a copy: with a captured constant of 10, scaling by 0.5 and then by 2 gives 5 and
    // then 20, not 10.
    Engine::ParticleMinMaxCurve size = OriginalSize;
    size.curveMultiplier = scale;
    size.constantMin *= scale;
    size.constantMax *= scale;
    system->main().startSize = std::move(size);
}

}  // namespace Vitrel::UI
