/*
 * Supplies the building blocks for the animation tests: clip, state and transition makers, and a
 * component that receives what the clips send. The makers return plain data that a test assembles
 * into controllers. The recorder registers handlers and an animated field by name, so clips reach
 * it through the same lookup as any other target.
 */
#pragma once
// Small clips and controllers built in code for the animation tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationTarget.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/Application.h"

namespace AnimationTest {

using namespace Engine;

// A clip that moves a child along x from `from` to `to` over `seconds`.
inline std::shared_ptr<AnimationClip> MoveClip(std::string name, std::string path, float from, float to,
                                               float seconds = 1.0f, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    // An empty path means the animated object itself. No length is set here: it follows from the
    // last key, at `seconds`.
    clip->SetCurve(std::move(path), "Transform", "localPosition.x", AnimationCurve::Linear(0.0f, from, seconds, to));
    clip->SetLooping(loop);
    return clip;
}

inline std::shared_ptr<AnimationClip> EmptyClip(std::string name, float seconds, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    // With no curves there are no keys to give a length, so it has to be set. Such a clip passes
    // time and fires events but writes no pose.
    clip->SetLength(seconds);
    clip->SetLooping(loop);
    return clip;
}

inline AnimatorState State(std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1.0f) {
    AnimatorState s;
    s.name = std::move(name);
    s.motion = std::move(clip);
    s.speed = speed;
    return s;
}

// The target is given by state name. The condition's last value is a threshold, which a trigger
// does not use.
inline AnimatorStateTransition OnTrigger(std::string destination, std::string trigger) {
    AnimatorStateTransition t;
    t.destinationState = std::move(destination);
    t.conditions.push_back({AnimatorConditionMode::If, std::move(trigger), 0.0f});
    return t;
}

// Records every animation event it receives.
class EventRecorder : public Behaviour, public AnimationTarget {
public:
    // Arguments of every type are kept as text, so one list holds all calls in the order they
    // came.
    struct Call {
        std::string name;
        std::string argument;
    };
    // An enum handler is fed from the event's integer, so 7 arrives as Click.
    enum class Sound { None = 0, Click = 7 };
    std::vector<Call> calls;
    // Written by curves that name this component and "m_field".
    float field = 0.0f;

    void Awake() override {
        // The parameter type of each lambda selects which event parameter is passed on.
        RegisterAnimationEvent("Ping", [this] { calls.push_back({"Ping", ""}); });
        RegisterAnimationEvent("Int", [this](int v) { calls.push_back({"Int", std::to_string(v)}); });
        RegisterAnimationEvent("Float", [this](float v) { calls.push_back({"Float", std::to_string(v)}); });
        RegisterAnimationEvent("String", [this](const std::string& v) { calls.push_back({"String", v}); });
        RegisterAnimationEvent("Enum", [this](Sound s) { calls.push_back({"Enum", s == Sound::Click ? "Click" : "?"}); });
        // Registers the address of the member, so curves write straight into this instance.
        RegisterAnimatedFloat("m_field", &field);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) n += c.name == name;
        return n;
    }
};

}  // namespace AnimationTest
