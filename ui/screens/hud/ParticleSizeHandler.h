#pragma once
// One particle system of an effect with its start size as authored, so the
// effect can scale the size to its canvas however often it is asked
// without compounding.
#include "engine/particles/ParticleMinMaxCurve.h"
#include "engine/runtime/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Vitrel::UI {

struct ParticleSizeHandler {
    Engine::Ref<Engine::ParticleSystem> ParticleSystem;
    Engine::ParticleMinMaxCurve OriginalSize;

    static ParticleSizeHandler Of(Engine::ParticleSystem* system);
    // The authored size with its curve multiplier set to `scale` and both
    // constants multiplied by it.
    void ApplyScale(float scale) const;
};

}  // namespace Vitrel::UI
