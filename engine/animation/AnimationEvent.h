#pragma once
// An event placed on a clip: when playback passes `time` (seconds into the
// clip), the handler named `functionName` is called on the animated object's
// components with the event's argument. An enum argument travels as
// intParameter.
#include <string>

namespace Engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

}  // namespace Engine
