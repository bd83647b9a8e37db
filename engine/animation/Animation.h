#pragma once
// The legacy clip player: a default clip and further clips by name, each
// with its own state (time, speed, weight, wrap mode; AnimationState.h),
// played on scaled time. Play runs one clip and stops the others; events
// fire as with the animator.
//
//   animation->Play();   animation->Sample();   animation->Stop();
//   animation->Play("LabelDouble");   ... while (animation->IsPlaying("LabelDouble")) ...
//   animation->Rewind("ScoreIn");   animation->Play("ScoreIn");
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/runtime/Component.h"

namespace Engine {

class Animation : public Behaviour, public IAnimationFrame {
public:
    Animation() = default;
    // Copies the clips and the states' settings; nothing plays in the copy.
    Animation(const Animation& other);
    ~Animation() override;
    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<Animation>(*this); }

    // The default clip; it is also playable by its own name.
    const std::shared_ptr<AnimationClip>& clip() const { return m_clip; }
    void SetClip(std::shared_ptr<AnimationClip> clip);
    // Adds (or replaces) a clip playable by `name`.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    // Every playable clip; setting them adds each by its own name.
    std::vector<std::shared_ptr<AnimationClip>> clips() const;
    void SetClips(std::vector<std::shared_ptr<AnimationClip>> clips);
    // The state of a clip by the name it plays under (null when none). The
    // state lives as long as the component and its clip entry.
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    int stateCount() const { return static_cast<int>(m_states.size()); }

    // The wrap mode of states that use Default.
    WrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

    // Plays the default clip (or the named one) from its start and stops
    // the others; false when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Stops every state (or the named one) and rewinds it; the pose written
    // last stays.
    void Stop();
    void Stop(std::string_view name);
    // Puts every state (or the named one) back to its start; playing states
    // go on playing from there.
    void Rewind();
    void Rewind(std::string_view name);
    // Writes the pose of the playing states at their times now.
    void Sample();
    bool isPlaying() const;
    // By the name a clip plays under, or by the clip's own name.
    bool IsPlaying(std::string_view name) const;
    // Seconds into the state last played.
    float time() const;

    void OnDisable() override;
    void OnDestroy() override;
    void AnimationFrame() override;

private:
    friend class AnimationState;
    AnimationState* FindState(std::string_view name) const;
    AnimationState& StateFor(std::shared_ptr<AnimationClip> clip, std::string name);
    WrapMode WrapOf(const AnimationState& s) const;
    void Wake() { AnimationSystem::Add(this); }
    void SampleState(GameObject& go, const AnimationState& s) const;
    void Advance(double deltaTime);

    std::shared_ptr<AnimationClip> m_clip;
    std::vector<std::unique_ptr<AnimationState>> m_states;
    AnimationState* m_last = nullptr;
    WrapMode m_wrapMode = WrapMode::Default;
};

}  // namespace Engine
