#pragma once
// A curve of float keys over time. Each key says how the segment that starts
// at it is interpolated: cubic Hermite through the keys' tangents, linear,
// or constant (the value holds until the next key). Before the first key and
// after the last the curve holds the end values.
#include <initializer_list>
#include <vector>

namespace Engine {

enum class KeyInterpolation : int { Cubic = 0, Linear = 1, Constant = 2 };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    KeyInterpolation interpolation = KeyInterpolation::Cubic;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // One value from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);
    // A smooth S from (t0, v0) to (t1, v1) (flat tangents).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return m_keys; }
    // Keys are kept sorted by time, whatever order they come in.
    void SetKeys(std::vector<Keyframe> keys);
    void AddKey(Keyframe key);
    int length() const { return static_cast<int>(m_keys.size()); }
    // Time of the last key (0 with no keys).
    float endTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace Engine
