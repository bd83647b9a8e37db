#pragma once
// Scrolls "TexturedOffset_1_offset_u" of its renderer's own material at 2
// per second, from its default again each time the object is enabled.
#include "engine/render/Renderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel::Gameplay {

class Node_Particle__Animate : public Engine::Cloneable<Node_Particle__Animate> {
public:
    static constexpr float kSpeed = 2.0f;
    Engine::Ref<Engine::Renderer> _renderer;
    float _defaultOffsetValue = 0;
    float _currentOffsetValue = 0;

    void OnEnable() override { _currentOffsetValue = _defaultOffsetValue; }
    void Update() override;
};

}  // namespace Vitrel::Gameplay
