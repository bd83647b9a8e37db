/*
 * Shows and hides an object by switching its active flag, and plays the fade through a state hash
 * that Awake computes before it deactivates the object.
 */
#include "gameplay/entities/AppearFadeAnim.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/GameObject.h"

namespace Vitrel::Gameplay {

void AppearFadeAnim::Awake() {
    _endNode = Engine::Animator::StringToHash(_fadeNodeName);
    gameObject()->SetActive(false);
}

void AppearFadeAnim::Appear() { gameObject()->SetActive(true); }

void AppearFadeAnim::Fade() {
    if (_animator) _animator->Play(_endNode);
}

void AppearFadeAnim::StopAndDisable() { gameObject()->SetActive(false); }

}  // namespace Vitrel::Gameplay
