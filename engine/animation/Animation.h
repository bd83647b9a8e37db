#pragma once
// The legacy clip player: a default clip and further clips by name, played
// one at a time on scaled time. A clip that does not loop stops at its end
// (its last pose stays); events fire as with the animator.
//
//   animation->Play();   animation->Sample();   animation->Stop();
//   animation->Play("LabelDouble");   ... while (animation->isPlaying()) ...
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/runtime/Component.h"

namespace Engine {

class Animation : public Behaviour, public IAnimationFrame {
public:
    Animation() = default;
    Animation(const Animation& other);
    ~Animation() override;
    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<Animation>(*this); }

    // The default clip; it is also playable by its own name.
    const std::shared_ptr<AnimationClip>& clip() const { return m_clip; }
    void SetClip(std::shared_ptr<AnimationClip> clip) { m_clip = std::move(clip); }
    // Adds (or replaces) a clip playable by `name`.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    // The added clips; setting them adds each by its own name.
    std::vector<std::shared_ptr<AnimationClip>> clips() const;
    void SetClips(std::vector<std::shared_ptr<AnimationClip>> clips);

    // Plays the default clip (or the named one) from its start; false when
    // there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Stops playing and rewinds; the pose written last stays.
    void Stop();
    // Writes the pose of the current clip at the current time now.
    void Sample();
    bool isPlaying() const { return m_playing; }
    bool IsPlaying(std::string_view name) const;
    // Seconds into the current clip.
    float time() const { return static_cast<float>(m_time); }

    void OnDisable() override;
    void OnDestroy() override;
    void AnimationFrame() override;

private:
    bool Start(std::shared_ptr<AnimationClip> clip, std::string name);
    void Advance(double deltaTime);

    std::shared_ptr<AnimationClip> m_clip;
    std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> m_clips;
    std::shared_ptr<AnimationClip> m_current;
    std::string m_currentName;
    double m_time = 0.0;
    bool m_playing = false;
    bool m_fresh = false;
};

}  // namespace Engine
