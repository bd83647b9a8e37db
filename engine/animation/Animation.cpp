/*
 * Plays named clips on a game object, each through an AnimationState this component owns. Play
 * enables one state, and enabled states are what the rest of the code works on. On each frame
 * AnimationFrame hands the scaled delta to Advance, which moves the states' times, writes the pose
 * through Sample and ClipSampler, switches off finished Once states and dispatches the passed
 * events last. Once nothing is enabled, Advance takes the player off AnimationSystem.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/animation/ClipSampler.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Time.h"

namespace Engine {

Animation::Animation(const Animation& other)
    : Behaviour(other), IAnimationFrame(other), m_clip(other.m_clip), m_wrapMode(other.m_wrapMode) {
    // Going through StateFor gives the copy its own state objects with m_owner pointing at the
    // copy, while the clips stay shared. Time, the enabled flag and m_last are not copied.
    for (const auto& s : other.m_states) {
        AnimationState& copy = StateFor(s->m_clip, s->m_name);
        copy.m_speed = s->m_speed;
        copy.m_weight = s->m_weight;
        copy.m_wrapMode = s->m_wrapMode;
    }
}

// Stop, OnDestroy and this destructor can each remove the same player, so Remove has to accept one
// that is no longer listed.
Animation::~Animation() { AnimationSystem::Remove(this); }

AnimationState* Animation::FindState(std::string_view name) const {
    for (const auto& s : m_states)
        if (s->m_name == name) return s.get();
    return nullptr;
}

// Replacing a clip keeps the state object, so its time and settings stay and pointers from
// GetState, as well as m_last, remain valid. The unique_ptr keeps that address fixed when the
// vector grows.
AnimationState& Animation::StateFor(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (AnimationState* s = FindState(name)) {
        s->m_clip = std::move(clip);
        return *s;
    }
    m_states.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
    m_states.back()->m_owner = this;
    return *m_states.back();
}

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    m_clip = std::move(clip);
    // An entry already under this name is left as it is, and the former default clip stays
    // playable.
    if (m_clip && !FindState(m_clip->name())) StateFor(m_clip, m_clip->name());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) return;
    StateFor(std::move(clip), std::move(name));
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    AnimationState* s = FindState(name);
    return s ? s->m_clip : nullptr;
}

AnimationState* Animation::GetState(std::string_view name) const { return FindState(name); }

std::vector<std::shared_ptr<AnimationClip>> Animation::clips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& s : m_states) out.push_back(s->m_clip);
    return out;
}

// This only adds or replaces: entries not listed stay, nulls are skipped, and of two clips with
// one name the later wins.
void Animation::SetClips(std::vector<std::shared_ptr<AnimationClip>> clips) {
    for (auto& c : clips)
        if (c) AddClip(c, c->name());
}

bool Animation::Play() {
    if (!m_clip) {
        Debug::LogWarning("Animation on '" + gameObject()->name() + "' has no default clip to play");
        return false;
    }
    return Play(m_clip->name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = FindState(name);
    if (!state) {
        Debug::LogWarning("Animation on '" + gameObject()->name() + "': no clip named '" + std::string(name) + "'");
        return false;
    }
    for (const auto& s : m_states)
        if (s.get() != state) s->m_enabled = false;
    // A state with negative speed starts at the clip's end, so that it has something to play back
    // through.
    state->m_time = state->m_speed < 0.0f ? state->length() : 0.0;
    // Cleared first so that SetEnabled(true) is a change from off to on even when the state was
    // already playing.
    state->m_enabled = false;
    state->SetEnabled(true);
    m_last = state;
    return true;
}

void Animation::Stop() {
    for (const auto& s : m_states) {
        s->m_enabled = false;
        s->m_time = 0.0;
    }
    AnimationSystem::Remove(this);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = FindState(name)) {
        s->m_enabled = false;
        s->m_time = 0.0;
    }
}

void Animation::Rewind() {
    for (const auto& s : m_states) s->SetTime(0.0f);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = FindState(name)) s->SetTime(0.0f);
}

// The state's own mode wins, then the component's, then the clip's loop flag.
WrapMode Animation::WrapOf(const AnimationState& s) const {
    if (s.m_wrapMode != WrapMode::Default) return s.m_wrapMode;
    if (m_wrapMode != WrapMode::Default) return m_wrapMode;
    return s.m_clip && s.m_clip->isLooping() ? WrapMode::Loop : WrapMode::Once;
}

// Wraps only a local time; m_time itself keeps running. With a length of 2, a time of 5 samples at
// 1 under Loop (5 - 2 * 2), and a time of 3 samples at 1 under PingPong (4 - 3). Because of floor,
// -0.5 under Loop gives 1.5.
void Animation::SampleState(GameObject& go, const AnimationState& s) const {
    if (!s.m_clip) return;
    double length = s.m_clip->length(), t = s.m_time;
    if (length > 0.0) {
        switch (WrapOf(s)) {
            case WrapMode::Loop: t -= std::floor(t / length) * length; break;
            case WrapMode::PingPong:
                t -= std::floor(t / (2.0 * length)) * 2.0 * length;
                if (t > length) t = 2.0 * length - t;
                break;
            default: t = t < 0.0 ? 0.0 : (t > length ? length : t); break;
        }
    } else {
        t = 0.0;
    }
    ClipSampler::Apply(go, *s.m_clip, static_cast<float>(t), s.m_weight);
}

void Animation::Sample() {
    GameObject* go = gameObject();
    if (!go) return;
    for (const auto& s : m_states)
        if (s->m_enabled) SampleState(*go, *s);
}

bool Animation::isPlaying() const {
    for (const auto& s : m_states)
        if (s->m_enabled) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& s : m_states)
        if (s->m_enabled && (s->m_name == name || (s->m_clip && s->m_clip->name() == name))) return true;
    return false;
}

float Animation::time() const { return m_last ? m_last->time() : 0.0f; }

void Animation::OnDisable() {
    // A disabled player stops, as it would when its object is switched off.
    Stop();
}

void Animation::OnDestroy() { AnimationSystem::Remove(this); }

void Animation::AnimationFrame() {
    if (!isActiveAndEnabled()) return;
    Advance(Time::deltaTime());
}

void Animation::Advance(double deltaTime) {
    GameObject* go = gameObject();
    if (!go || deltaTime < 0.0) return;
    if (!isPlaying()) {
        AnimationSystem::Remove(this);
        return;
    }
    // Holds the clip by shared_ptr, since a state's clip may be replaced before its events are
    // gathered.
    struct Passed {
        std::shared_ptr<AnimationClip> clip;
        double from, to;
        bool includeFrom;
    };
    std::vector<Passed> passed;
    std::vector<AnimationState*> ended;
    for (const auto& s : m_states) {
        if (!s->m_enabled || !s->m_clip) continue;
        double from = s->m_time, step = deltaTime * s->m_speed;
        s->m_time += step;
        if (step != 0.0) {
            passed.push_back({s->m_clip, from, s->m_time, s->m_fresh});
            s->m_fresh = false;
        }
        double length = s->m_clip->length();
        // A Once state ends at the clip's length when playing forward and at 0 when playing
        // backward.
        if (WrapOf(*s) == WrapMode::Once && (s->m_speed >= 0.0f ? s->m_time >= length : s->m_time <= 0.0))
            ended.push_back(s.get());
    }
    // Must come before the ended states are switched off, because Sample skips disabled states and
    // the last pose would not be written.
    Sample();
    // A clip played once stops on its last pose and is rewound.
    for (AnimationState* s : ended) {
        s->m_enabled = false;
        s->m_time = 0.0;
    }
    std::vector<AnimationEvent> events;
    for (const Passed& p : passed) ClipSampler::CollectEvents(*p.clip, p.from, p.to, p.includeFrom, events);
    // Handlers may play, stop or destroy things, so this loop uses only locals and tests the
    // target before each event.
    Ref<GameObject> target(go);
    for (const AnimationEvent& e : events) {
        if (!target) break;
        ClipSampler::Dispatch(*target, e);
    }
}

}  // namespace Engine
