#pragma once
// Runs delayed actions and delayed routines on a scene component that owns
// them: they stop with it, and Destroy() stops them all at once (including
// routines other code started on the same component).
//
//   DelaysHandler delays(this);
//   delays.SetCoroutine([this] { HideLabel(); }, 1.5f);
#include <functional>

#include "base/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel {

class DelaysHandler {
public:
    explicit DelaysHandler(Engine::Behaviour* parent) : _parent(parent) {}

    // Invokes `action` once after `delay` seconds of scaled game time.
    Engine::Coroutine SetCoroutine(std::function<void()> action, float delay);
    // Starts `routine` on the parent after `delay` seconds of scaled game time.
    Engine::Coroutine StartCoroutineAfterDelay(Base::Routine routine, float delay);
    // Stops every routine running on the parent.
    void Destroy();

private:
    Engine::Ref<Engine::Behaviour> _parent;
};

}  // namespace Vitrel
