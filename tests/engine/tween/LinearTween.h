#pragma once
// A linear float tween over a local variable, for the tween tests.
#include <memory>

#include "engine/tween/Tweens.h"

namespace TweenTest {

inline std::shared_ptr<Engine::Tween> Linear(float& value, float end, float seconds) {
    return Engine::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, seconds)
        ->SetEase(Engine::Ease::Linear);
}

}  // namespace TweenTest
