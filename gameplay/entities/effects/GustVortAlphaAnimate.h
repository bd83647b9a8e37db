#pragma once
// Fades the meshes of a gust or vortex effect by a curve: from each enable,
// the curve is walked from 0 to 1 over `_animatingTime` seconds and its value
// goes into every listed renderer's own material as the vector
// "GustVortex_1_alpha" (the value in all four components). Past the curve's
// end the last value stays.
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel::Gameplay {

class GustVortAlphaAnimate final : public Engine::Cloneable<GustVortAlphaAnimate> {
public:
    static constexpr const char* kAlphaProperty = "GustVortex_1_alpha";

    // Game time of the last enable.
    float StartTime = 0.0f;

    // Authored.
    float _animatingTime = 1.0f;
    Engine::AnimationCurve _curve;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _meshRenderers;

    void OnEnable() override;
    void Update() override;

    // Share of the curve walked so far (1 and above: at its end).
    float Timer() const { return _timer; }

private:
    float _timer = 0.0f;
};

}  // namespace Vitrel::Gameplay
