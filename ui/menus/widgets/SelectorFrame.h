#pragma once
// The frame drawn around the selected menu entry: it animates in when put
// on an entry and out when taken away, through the authored animator states
// "Start" and "End".
#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel::UI {

class SelectorFrame : public Engine::Cloneable<SelectorFrame, Engine::Behaviour> {
public:
    Engine::Ref<Engine::Animator> _animator;

    SelectorFrame() = default;
    SelectorFrame(const SelectorFrame& other) : Cloneable(other), _animator(other._animator) {}

    void Init();
    void Dispose();

private:
    void PlayState(const char* state);
};

}  // namespace Vitrel::UI
