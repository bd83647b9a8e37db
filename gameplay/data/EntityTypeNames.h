#pragma once
// The names of the entity vocabularies' values, for messages; a value outside
// an enumeration gives its number.
#include <string>

#include "gameplay/data/EntityTypes.h"

namespace Vitrel::Gameplay {

std::string ToString(BrickType type);
std::string ToString(BallType type);
std::string ToString(PowerupType type);
std::string ToString(PitType type);
std::string ToString(WallType type);
std::string ToString(EffectsResourceType type);
std::string ToString(ParticlesType type);

}  // namespace Vitrel::Gameplay
