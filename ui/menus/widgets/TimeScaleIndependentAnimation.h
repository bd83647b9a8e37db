#pragma once
// Plays one state of a legacy animation component on unscaled time, so an
// in-game popup animates while the game's time scale is 0. It writes the
// clip's pose itself each frame, sends the clip's events by name as they
// are crossed, and calls the completion callback at the end (a looping
// state starts over instead and drops its callback).
//
//   m_animation->Play("Show", [this] { OnShown(); });
#include <functional>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel::UI {

class TimeScaleIndependentAnimation final : public Engine::Cloneable<TimeScaleIndependentAnimation> {
public:
    void Start() override;
    void Update() override;

    // A state the component does not have is reported and nothing plays; its
    // callback is not called.
    void Play(const std::string& stateName, std::function<void()> completionHandler);
    bool IsPlaying() const { return m_playing; }

    // Seconds of unscaled time into the state; for a step driven by hand.
    void Advance(float unscaledDeltaTime);

    // Authored.
    bool m_playOnStart = false;
    std::string m_playOnStartStateName;
    Engine::Ref<Engine::Animation> m_animation;

private:
    std::string m_currentState;
    std::function<void()> m_currentCompletionHandler;
    float m_elapsedTime = 0.0f;
    bool m_playing = false;
};

}  // namespace Vitrel::UI
