/*
 * Accumulates the scroll offset every frame, even without a renderer, so one assigned later picks
 * up at the current value.
 */
#include "gameplay/entities/effects/Node_Particle__Animate.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay {

void Node_Particle__Animate::Update() {
    _currentOffsetValue += kSpeed * Engine::Time::deltaTime();
    if (!_renderer) return;
    if (const std::shared_ptr<Engine::Material> material = _renderer->material())
        material->SetFloat("TexturedOffset_1_offset_u", _currentOffsetValue);
}

}  // namespace Vitrel::Gameplay
