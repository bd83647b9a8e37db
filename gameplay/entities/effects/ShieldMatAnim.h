#pragma once
// Writes a running timer into a named float of its renderer's own material
// (default "m_animation_time"), then advances it by `_speed` per second.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel::Gameplay {

class ShieldMatAnim : public Engine::Cloneable<ShieldMatAnim> {
public:
    Engine::Ref<Engine::Renderer> _renderer;
    std::string _animationTime = "m_animation_time";
    float _speed = 1.0f;
    float _timer = 0;

    void Update() override;
};

}  // namespace Vitrel::Gameplay
