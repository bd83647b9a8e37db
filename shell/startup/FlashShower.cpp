/*
 * Starts flash states on an animator and, separately, switches the whole object on or off.
 */
#include "shell/startup/FlashShower.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/GameObject.h"

namespace Vitrel {

void FlashShower::Play(const char* state) {
    Engine::Animator* animator = GetComponent<Engine::Animator>();
    // An animator on this object wins over the assigned one; with neither, no animation starts and
    // no end event follows.
    if (!animator) animator = _animator;
    if (!animator) return;
    animator->SetSpeed(_speedAnimation);
    animator->Play(state);
}

void FlashShower::ShowObject() { gameObject()->SetActive(true); }
void FlashShower::HideObject() { gameObject()->SetActive(false); }

}  // namespace Vitrel
