#pragma once
// The game's one time controller as play, input, the tutorial and the UI
// actions see it: a target scale reached by a ramp on unscaled time, pause
// and unpause, and the tutorial's extra factor. Game flow implements it;
// start-up creates it and keeps it in the services bag.
#include "base/Event.h"

namespace Vitrel {

class ITimeController {
public:
    virtual ~ITimeController() = default;

    Base::Event<> Paused;
    Base::Event<> Unpaused;
    // The target scale and the ramp's duration in seconds.
    Base::Event<float, float> TargetScaleChanged;

    virtual float TutorialTimeScale() const = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
    // Ramps the game's scale to `target` over `time` real seconds, replacing
    // a ramp in progress.
    virtual void SetTargetScale(float target, float time) = 0;
    // The effective scale: the game's factor times the tutorial's.
    virtual float GetScale() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void SetTutorialTimeScale(float timeScale) = 0;
};

}  // namespace Vitrel
