#include "ui/menus/widgets/TimeScaleIndependentAnimation.h"

#include <algorithm>
#include <vector>

#include "core/Log.h"
#include "engine/animation/ClipSampler.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "ui/menus/widgets/LogID.h"

namespace Vitrel::UI {

void TimeScaleIndependentAnimation::Start() {
    if (m_playOnStart) Play(m_playOnStartStateName, nullptr);
}

void TimeScaleIndependentAnimation::Play(const std::string& stateName, std::function<void()> completionHandler) {
    Engine::AnimationState* state = m_animation ? m_animation->GetState(stateName) : nullptr;
    if (!state || !state->clip()) {
        Corvane::Core::Log::Error(LogID::UI(), "TimeScaleIndependentAnimation: no animation state {0}", stateName);
        m_playing = false;
        return;
    }
    m_elapsedTime = 0.0f;
    // The state is sampled here, never by the component itself, which would
    // advance it a second time on scaled time.
    state->SetNormalizedTime(0.0f);
    state->SetWeight(1.0f);
    m_currentState = stateName;
    m_currentCompletionHandler = std::move(completionHandler);
    m_playing = true;
}

void TimeScaleIndependentAnimation::Update() {
    if (m_playing) Advance(Engine::Time::unscaledDeltaTime());
}

void TimeScaleIndependentAnimation::Advance(float unscaledDeltaTime) {
    if (!m_playing) return;
    Engine::AnimationState* state = m_animation ? m_animation->GetState(m_currentState) : nullptr;
    if (!state || !state->clip()) {
        m_playing = false;
        return;
    }
    const Engine::AnimationClip& clip = *state->clip();
    const float length = state->length();
    const float previous = m_elapsedTime;
    m_elapsedTime += unscaledDeltaTime;
    state->SetNormalizedTime(length > 0.0f ? m_elapsedTime / length : 1.0f);
    Engine::ClipSampler::Apply(*m_animation->gameObject(), clip, std::min(m_elapsedTime, length), state->weight());

    // Events in the clip crossed since the last frame: never the one at 0,
    // the one at the very end in the last frame.
    std::vector<Engine::AnimationEvent> crossed;
    const float to = std::min(m_elapsedTime, length);
    if (to > previous) Engine::ClipSampler::CollectEvents(clip, previous, to, false, crossed);
    // Handlers may play another state or destroy this object: keep what is sent.
    Engine::Ref<TimeScaleIndependentAnimation> self(this);
    for (const Engine::AnimationEvent& e : crossed) {
        if (!self) return;
        Engine::ClipSampler::Dispatch(*gameObject(), e);
    }
    if (!self || m_elapsedTime < length) return;

    m_playing = false;
    const bool loops = state->wrapMode() == Engine::WrapMode::Loop ||
                       (state->wrapMode() == Engine::WrapMode::Default && m_animation->wrapMode() == Engine::WrapMode::Loop);
    if (loops) {
        Play(m_currentState, nullptr);
        return;
    }
    std::function<void()> done = std::move(m_currentCompletionHandler);
    m_currentCompletionHandler = nullptr;
    if (done) done();
}

}  // namespace Vitrel::UI
