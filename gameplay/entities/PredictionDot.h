#pragma once
// The small marker that shows where a ball will hit next, and tells a bat
// that a ball is coming to it. It sits on its own pooled template; the
// default ball takes one and moves it every physics step.
#include <array>

#include "engine/physics/RaycastHit2D.h"
#include "engine/runtime/Component.h"

namespace Vitrel::Gameplay {

class Ball;
class Bat;

class PredictionDot final : public Engine::Cloneable<PredictionDot> {
public:
    static constexpr int MAX_HITS = 1;
    static constexpr float kCastDistance = 1000.0f;

    PredictionDot();
    PredictionDot(const PredictionDot& other) : PredictionDot() { (void)other; }

    // Casts along the ball's motion and shows the dot at the nearest hit;
    // hides it when nothing (or only the ball itself) is hit. `bat` may be null.
    void UpdatePosition(const Ball& ball, Bat* bat);
    int LayerMask() const { return m_layerMask; }

private:
    std::array<Engine::RaycastHit2D, MAX_HITS> m_hits{};
    int m_layerMask = 0;
};

}  // namespace Vitrel::Gameplay
