#pragma once
// The carousel's selector widget: its start and end animations (authored
// animator states "Start" and "End") and the left and right arrows.
#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace Vitrel::UI::Components {

class AnimatedSelector : public Engine::Cloneable<AnimatedSelector, Engine::Behaviour> {
public:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::GameObject> _leftArrow;
    Engine::Ref<Engine::GameObject> _rightArrow;

    AnimatedSelector() = default;
    AnimatedSelector(const AnimatedSelector& other)
        : Cloneable(other), _animator(other._animator), _leftArrow(other._leftArrow), _rightArrow(other._rightArrow) {}

    void PlayStartAnimation();
    void PlayEndAnimation();
    void SetArrowsActivity(bool isLeftArrowActive, bool isRightArrowActive);
    void Init() { PlayStartAnimation(); }
    void Dispose() { PlayEndAnimation(); }
};

}  // namespace Vitrel::UI::Components
