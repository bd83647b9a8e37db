/*
 * Holds float keys in time order and reads values between them. Both ways of filling a curve,
 * SetKeys and AddKey, keep m_keys sorted, and Evaluate relies on that for its binary search. The
 * three factory functions build two-key curves through the list constructor, which sorts as well.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) { SetKeys(std::vector<Keyframe>(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0.0f, 0.0f, KeyInterpolation::Linear}, {t1, v1, 0.0f, 0.0f, KeyInterpolation::Linear}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{{t0, value, 0.0f, 0.0f, KeyInterpolation::Constant},
                          {t1, value, 0.0f, 0.0f, KeyInterpolation::Constant}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0.0f, 0.0f, KeyInterpolation::Cubic}, {t1, v1, 0.0f, 0.0f, KeyInterpolation::Cubic}};
}

// The sort is stable, so keys that share a time keep the order they came in. Such a pair inside
// the curve makes a step: from that time on the later key's value counts.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    m_keys = std::move(keys);
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    m_keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The two end checks leave a time strictly between the first and last key, so next has a key
    // before it and is itself a real key.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float span = k1.time - k0.time;
    if (span <= 0.0f) return k1.value;
    float s = (time - k0.time) / span;
    switch (k0.interpolation) {
        case KeyInterpolation::Constant:
            return k0.value;
        case KeyInterpolation::Linear:
            return k0.value + (k1.value - k0.value) * s;
        case KeyInterpolation::Cubic:
            break;
    }
    // Cubic Hermite: the tangents are slopes in value per second.
    float s2 = s * s, s3 = s2 * s;
    // The tangents are multiplied by span because s runs from 0 to 1 whatever the segment's
    // length. With flat tangents from 0 to 10, s = 0.25 gives h01 = 0.15625 and so 1.5625.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace Engine
