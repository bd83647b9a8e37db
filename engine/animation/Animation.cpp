#include "engine/animation/Animation.h"

#include "engine/animation/ClipSampler.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Time.h"

namespace Engine {

Animation::Animation(const Animation& other)
    : Behaviour(other), IAnimationFrame(other), m_clip(other.m_clip), m_clips(other.m_clips) {}

Animation::~Animation() { AnimationSystem::Remove(this); }

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    for (auto& [n, c] : m_clips)
        if (n == name) {
            c = std::move(clip);
            return;
        }
    m_clips.emplace_back(std::move(name), std::move(clip));
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    for (const auto& [n, c] : m_clips)
        if (n == name) return c;
    if (m_clip && m_clip->name() == name) return m_clip;
    return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> Animation::clips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& entry : m_clips) out.push_back(entry.second);
    return out;
}

void Animation::SetClips(std::vector<std::shared_ptr<AnimationClip>> clips) {
    for (auto& c : clips)
        if (c) AddClip(c, c->name());
}

bool Animation::Play() {
    if (!m_clip) {
        Debug::LogWarning("Animation on '" + gameObject()->name() + "' has no default clip to play");
        return false;
    }
    return Start(m_clip, m_clip->name());
}

bool Animation::Play(std::string_view name) {
    auto clip = GetClip(name);
    if (!clip) {
        Debug::LogWarning("Animation on '" + gameObject()->name() + "': no clip named '" + std::string(name) + "'");
        return false;
    }
    return Start(std::move(clip), std::string(name));
}

bool Animation::Start(std::shared_ptr<AnimationClip> clip, std::string name) {
    m_current = std::move(clip);
    m_currentName = std::move(name);
    m_time = 0.0;
    m_fresh = true;
    m_playing = true;
    AnimationSystem::Add(this);
    return true;
}

void Animation::Stop() {
    m_playing = false;
    m_time = 0.0;
    AnimationSystem::Remove(this);
}

void Animation::Sample() {
    if (m_current && gameObject())
        ClipSampler::Apply(*gameObject(), *m_current, ClipSampler::ClipTime(*m_current, m_time));
}

bool Animation::IsPlaying(std::string_view name) const { return m_playing && m_currentName == name; }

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
    if (!m_playing || !m_current || deltaTime < 0.0) return;
    std::shared_ptr<AnimationClip> clip = m_current;  // a handler may play another clip
    double from = m_time;
    m_time += deltaTime;
    bool includeFrom = m_fresh && deltaTime > 0.0;
    if (deltaTime > 0.0) m_fresh = false;
    bool ended = !clip->isLooping() && m_time >= clip->length();
    Sample();
    if (ended) Stop();
    std::vector<AnimationEvent> events;
    ClipSampler::CollectEvents(*clip, from, from + deltaTime, includeFrom, events);
    Ref<GameObject> target(gameObject());
    for (const AnimationEvent& e : events) {
        if (!target) break;
        ClipSampler::Dispatch(*target, e);
    }
}

}  // namespace Engine
