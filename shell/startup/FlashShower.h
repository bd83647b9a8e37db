#pragma once
// A full-screen flash played by its animator for a UI action: "FlashShow"
// and "FlashHide" at the authored speed; the animation's end event raises Done.
#include "base/Event.h"
#include "engine/animation/AnimationTarget.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Vector3.h"

namespace Engine {
class Animator;
}

namespace Vitrel {

class FlashShower : public Engine::Cloneable<FlashShower, Engine::Behaviour>, public Engine::AnimationTarget {
public:
    // The animation's end event reaches OnEndAnimation.
    void Awake() override { RegisterAnimationEvent("OnEndAnimation", [this] { OnEndAnimation(); }); }

    float _speedAnimation = 1.0f;
    Base::Event<> Done;
    Engine::Animator* _animator = nullptr;
    Engine::Vector3 _scale{1.0f, 1.0f, 1.0f};

    void ShowFlash() { Play("FlashShow"); }
    void HideFlash() { Play("FlashHide"); }
    void ShowObject();
    void HideObject();
    // Called by the animation at its end.
    void OnEndAnimation() { Done.Invoke(); }

    static void RegisterContent();

private:
    void Play(const char* state);
};

}  // namespace Vitrel
