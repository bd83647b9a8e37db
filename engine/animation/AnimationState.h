#pragma once
// One clip of a legacy Animation component and how it plays: its time,
// speed, weight, wrap mode and whether it is playing (enabled). Set them
// through the component's state:
//
//   AnimationState* s = animation->GetState("ScoreIn");
//   s->SetNormalizedTime(1.0f);   // jump to the end
//   animation->Sample();          // and show it now
#include <memory>
#include <string>
#include <utility>

#include "engine/animation/AnimationClip.h"

namespace Engine {

// What a state does at the ends of its clip. Default takes the component's
// mode, and where that is Default too, the clip's own looping.
enum class WrapMode : int {
    Default = 0,
    Once = 1,          // stops at the end (the last pose stays) and rewinds
    Loop = 2,          // starts over
    PingPong = 4,      // plays back and forth
    ClampForever = 8,  // stays playing on the last pose
};

class Animation;

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
        : m_name(std::move(name)), m_clip(std::move(clip)) {}

    const std::string& name() const { return m_name; }
    const std::shared_ptr<AnimationClip>& clip() const { return m_clip; }
    // The clip's length in seconds (0 without a clip).
    float length() const { return m_clip ? m_clip->length() : 0.0f; }

    // Seconds played, which may run past the clip's length (wrapped when
    // sampled). Non-finite values are ignored.
    float time() const { return static_cast<float>(m_time); }
    void SetTime(float seconds);
    // Time as a share of the length: 1 is the end.
    float normalizedTime() const;
    void SetNormalizedTime(float value);

    float speed() const { return m_speed; }
    void SetSpeed(float speed);
    // How strongly its pose blends over what is there (0..1).
    float weight() const { return m_weight; }
    void SetWeight(float weight);
    WrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }
    // Playing: advanced and sampled each frame.
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

private:
    friend class Animation;
    Animation* m_owner = nullptr;  // woken when the state is enabled
    std::string m_name;
    std::shared_ptr<AnimationClip> m_clip;
    double m_time = 0.0;
    float m_speed = 1.0f;
    float m_weight = 1.0f;
    WrapMode m_wrapMode = WrapMode::Default;
    bool m_enabled = false;
    bool m_fresh = false;  // no time has passed since it started: events at its time fire
};

}  // namespace Engine
