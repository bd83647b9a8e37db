/*
 * Writes the timer before advancing it, so the first frame shows the starting value; time counts
 * on without a renderer.
 */
#include "gameplay/entities/effects/ShieldMatAnim.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay {

void ShieldMatAnim::Update() {
    if (_renderer) {
        if (const std::shared_ptr<Engine::Material> material = _renderer->material())
            material->SetFloat(_animationTime, _timer);
    }
    _timer += _speed * Engine::Time::deltaTime();
}

}  // namespace Vitrel::Gameplay
