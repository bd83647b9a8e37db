#pragma once
// The standard easing curves: each maps the progress of a tween (0..1) to the
// share of the change applied (0 at 0, 1 at 1; back and elastic overshoot).
#include <functional>

namespace Engine {

enum class Ease : int {
    Unset = 0,  // the tween's default (Tween::DefaultEase)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A custom easing curve: progress in, share of the change out.
using EaseFunction = std::function<float(float)>;

float EvaluateEase(Ease ease, float t);

}  // namespace Engine
