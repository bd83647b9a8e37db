#include "gameplay/entities/AnimatorExtensions.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay::AnimatorExtensions {

void PlayVitrelAnim(Engine::Animator& animator, int stateHash, int layer, float normalizedTime) {
    animator.SetSpeed(0.0f);
    // Speed 0 rewinds the old state without advancing it; the update makes
    // the rewind take effect before the new state starts.
    animator.Play(animator.GetCurrentAnimatorStateInfo(layer).shortNameHash, layer, 0.0f);
    if (animator.isActiveAndEnabled()) animator.Update(Engine::Time::deltaTime());
    animator.Play(stateHash, layer, normalizedTime);
    if (animator.isActiveAndEnabled()) animator.Update(0.0f);
    animator.SetSpeed(1.0f);
}

}  // namespace Vitrel::Gameplay::AnimatorExtensions
