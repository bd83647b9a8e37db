#pragma once
// The flower boss's entrance: hides its children, shows them with the
// "Spawn" animation, then hands them to its own parent and removes itself
// (about 3.8 seconds in all).
#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel {

class FlowerBossSpawnHelper : public Engine::Cloneable<FlowerBossSpawnHelper> {
public:
    static constexpr float kHiddenSeconds = 1.8f;
    static constexpr float kSpawnSeconds = 2.0f;

    Engine::Ref<Engine::Animator> _animator;

    // Starts the spawn routine on this component and returns its handle.
    Engine::Coroutine PlayAnim();

private:
    Base::Routine Spawn();
};

}  // namespace Vitrel
