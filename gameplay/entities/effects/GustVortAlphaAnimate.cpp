/*
 * Advances a normalised timer each frame and writes the curve's value to the listed renderers,
 * skipping empty references. OnEnable rewinds the timer, so enabling again replays the fade.
 */
#include "gameplay/entities/effects/GustVortAlphaAnimate.h"

#include "engine/render/Shader.h"
#include "engine/runtime/Mathf.h"
#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay {

void GustVortAlphaAnimate::OnEnable() {
    StartTime = Engine::Time::time();
    _timer = 0.0f;
}

void GustVortAlphaAnimate::Update() {
    // No animating time means the fade is already over.
    _timer = _animatingTime > 0.0f ? _timer + Engine::Time::deltaTime() / _animatingTime : 1.0f;
    // The timer itself runs on past 1. Over 2 seconds, frames of 0.5 give 0.25, 0.5, 0.75, 1, then
    // stay at 1.
    const float value = _curve.Evaluate(Engine::Mathf::Clamp01(_timer));
    static const int s_alpha = Engine::Shader::PropertyToID(kAlphaProperty);
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : _meshRenderers) {
        if (!renderer) continue;
        if (const std::shared_ptr<Engine::Material> material = renderer->material())
            material->SetVector(s_alpha, Engine::Vector4(value, value, value, value));
    }
}

}  // namespace Vitrel::Gameplay
