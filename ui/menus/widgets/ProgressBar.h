#pragma once
// A fill bar: the mask and the fill slide in opposite directions so the
// fill shows the progress, and a full bar pulses through its animator.
#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Vitrel::UI {

class ProgressBar : public Engine::Cloneable<ProgressBar, Engine::Behaviour> {
public:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::RectTransform> _mask;
    Engine::Ref<Engine::RectTransform> _fill;
    Engine::Ref<Engine::RectTransform> _currentPlaceMarker;

    Engine::RectTransform* CurrentPlaceMarker() const { return _currentPlaceMarker.get(); }

    void SetProgress(float progress);
    void StartPulse();
    void StopPulse();
};

}  // namespace Vitrel::UI
