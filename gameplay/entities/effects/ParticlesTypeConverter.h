#pragma once
// Which effect template shows a brick's death kind.
#include "gameplay/data/EntityTypes.h"

namespace Vitrel::Gameplay {

class ParticlesTypeConverter {
public:
    // Throws Base::ArgumentOutOfRangeException ("Undefined particles type
    // {0}") for None and any value outside 1 to 9.
    static EffectsResourceType ToResource(ParticlesType type);
};

}  // namespace Vitrel::Gameplay
