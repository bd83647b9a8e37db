/*
 * Sorts a width / height ratio into a type by its smallest distance to 1.3333, 1.7778 or 1.6; the
 * index in that order is cast to Type.
 */
#include "shell/visuals/ScreenRatio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Screen.h"

namespace Vitrel {
namespace {
bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}
}  // namespace

ScreenRatio::Type ScreenRatio::Get() {
    return ForRatio(static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height()));
}

ScreenRatio::Type ScreenRatio::ForRatio(float r) {
    const float d[3] = {std::fabs(r - 1.3333334f), std::fabs(r - 1.7777778f), std::fabs(r - 1.6f)};
    const float m = std::min({d[0], d[1], d[2]});
    // An exact tie goes to the earlier type.
    for (int i = 0; i < 3; ++i)
        if (Approximately(d[i], m)) return static_cast<Type>(i);
    // Reached when the height is 0: the ratio is then infinite or not a number, and no distance
    // compares as equal.
    return Type::ratio4_3;
}

}  // namespace Vitrel
