/*
 * Scales a roll's speed with the distance between its start and end offsets.
 */
#include "ui/menus/widgets/PointCounterRoll.h"

#include <cmath>

namespace Vitrel::UI {

void LetterAnimationInfoMesh::SetSpeed(float oneLetterSpeed) {
    // The absolute distance drops the roll's direction: 0.5 to 0.2 at 2 gives 0.6. Both offsets
    // must be set before this runs.
    UniformSpeed = std::fabs(EndOffsetValue - StartOffsetValue) * oneLetterSpeed;
}

}  // namespace Vitrel::UI
