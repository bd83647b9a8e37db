/*
 * Turns entity kinds into text by expanding each vocabulary list into a switch, so a kind added to
 * a list gets its name here without further edits.
 */
#include "gameplay/data/EntityTypeNames.h"

namespace Vitrel::Gameplay {

// The labels are the numbers, so two entries of one list sharing a value would not compile.
#define VITREL_ENUM_CASE(name, value) \
    case value:                       \
        return #name;
// For BrickType, 1 gives "Node_Brick_001", while 22, a gap in the list, reaches the default and
// gives "22".
#define VITREL_DEFINE_TO_STRING(Enum, LIST)                 \
    std::string ToString(Enum type) {                      \
        switch (static_cast<int>(type)) {                  \
            LIST(VITREL_ENUM_CASE)                         \
            default:                                       \
                return std::to_string(static_cast<int>(type)); \
        }                                                  \
    }

VITREL_DEFINE_TO_STRING(BrickType, VITREL_BRICK_TYPES)
VITREL_DEFINE_TO_STRING(BallType, VITREL_BALL_TYPES)
VITREL_DEFINE_TO_STRING(PowerupType, VITREL_POWERUP_TYPES)
VITREL_DEFINE_TO_STRING(PitType, VITREL_PIT_TYPES)
VITREL_DEFINE_TO_STRING(WallType, VITREL_WALL_TYPES)
VITREL_DEFINE_TO_STRING(EffectsResourceType, VITREL_EFFECTS_RESOURCE_TYPES)
VITREL_DEFINE_TO_STRING(ParticlesType, VITREL_PARTICLES_TYPES)

#undef VITREL_DEFINE_TO_STRING
#undef VITREL_ENUM_CASE

}  // namespace Vitrel::Gameplay
