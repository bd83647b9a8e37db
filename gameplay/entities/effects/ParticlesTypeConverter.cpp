/*
 * Maps death kinds to effect templates case by case, so the two enums need not share numeric
 * values.
 */
#include "gameplay/entities/effects/ParticlesTypeConverter.h"

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Vitrel::Gameplay {

EffectsResourceType ParticlesTypeConverter::ToResource(ParticlesType type) {
    using E = EffectsResourceType;
    switch (type) {
        case ParticlesType::Node_Particle_001: return E::Node_Particle_001;
        case ParticlesType::Node_Particle_002: return E::Node_Particle_002;
        case ParticlesType::Node_Particle_003: return E::Node_Particle_003;
        case ParticlesType::Node_Particle_004: return E::Node_Particle_004;
        case ParticlesType::Node_Particle_005: return E::Node_Particle_005;
        case ParticlesType::Node_Particle_006: return E::Node_Particle_006;
        case ParticlesType::Node_Particle_007: return E::Node_Particle_007;
        // The one pair whose names differ.
        case ParticlesType::Node_BombBlast_Impact_001: return E::BrickExplosionBlue;
        case ParticlesType::Bonus_Ball_Death: return E::Bonus_Ball_Death;
        default: break;
    }
    // Reached through the default case. A new enumerator without its own case compiles but throws
    // here, with its number in the message: 12 gives "Undefined particles type 12".
    throw Base::ArgumentOutOfRangeException(Base::Format("Undefined particles type {0}", static_cast<int>(type)));
}

}  // namespace Vitrel::Gameplay
