#pragma once
// The effects that entity controllers spawn, as they see the effects
// controller (which implements this).
#include "engine/runtime/Vector3.h"
#include "gameplay/data/EntityTypes.h"

namespace Vitrel::Gameplay {

class IEntityEffects {
public:
    virtual ~IEntityEffects() = default;
    virtual void SpawnBombExplosion(Engine::Vector3 position, Engine::Vector3 direction) = 0;
    virtual void SpawnBrickExplosion(ParticlesType particlesType, Engine::Vector3 position,
                                     Engine::Vector3 direction) = 0;
};

}  // namespace Vitrel::Gameplay
