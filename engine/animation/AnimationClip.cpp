/*
 * Stores a clip's curves and its events, and derives its length when none is authored. AddEvent
 * and SetEvents both keep the events sorted by time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/ClipSampler.h"
#include "engine/runtime/Debug.h"

namespace Engine {

// Worked out anew on each call: a last key at 1.5 and an event at 2 give 2, and an empty clip
// gives 0.
float AnimationClip::length() const {
    if (m_length > 0.0f) return m_length;
    float end = 0.0f;
    for (const auto& c : m_curves) end = std::max(end, c.curve.endTime());
    for (const auto& e : m_events) end = std::max(end, e.time);
    return end;
}

void AnimationClip::SetCurve(std::string path, std::string type, std::string propertyName, AnimationCurve curve) {
    // The warning does not reject the curve; it is stored all the same.
    if (type == "Transform" && !ClipSampler::IsTransformProperty(propertyName))
        Debug::LogWarning("Clip '" + name() + "': '" + propertyName + "' is not an animatable transform property");
    for (auto& c : m_curves)
        if (c.path == path && c.type == type && c.propertyName == propertyName) {
            c.curve = std::move(curve);
            return;
        }
    m_curves.push_back({std::move(path), std::move(type), std::move(propertyName), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent e) {
    // The first later event is the insertion point, so equal times keep the order added.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    m_events.insert(at, std::move(e));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    // A stable sort keeps that same order for ties.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    m_events = std::move(events);
}

}  // namespace Engine
