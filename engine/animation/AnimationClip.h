#pragma once
// A clip: curves that move named children's transforms and components' float
// fields over time, and events placed at times.
//
// A curve is bound by the path of the child it moves (names joined by '/',
// empty for the animated object itself), the type it drives ("Transform" or
// a component's type name, with or without its namespaces) and the property:
//   Transform: "localPosition.x|y|z", "localEulerAngles.x|y|z" (degrees),
//              "localScale.x|y|z";
//   components: a float the component registered (AnimationTarget.h).
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/content/Asset.h"

namespace Engine {

void RegisterAnimationContent();

struct AnimationCurveBinding {
    std::string path;
    std::string type;
    std::string propertyName;
    AnimationCurve curve;
};

class AnimationClip : public DataAsset {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name) { SetName(std::move(name)); }

    // The authored length when set (> 0), else the time of the last key or
    // event.
    float length() const;
    void SetLength(float seconds) { m_length = seconds; }
    bool isLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }

    // Sets the curve of one binding, replacing an earlier curve of the same
    // binding.
    void SetCurve(std::string path, std::string type, std::string propertyName, AnimationCurve curve);
    const std::vector<AnimationCurveBinding>& curves() const { return m_curves; }
    void ClearCurves() { m_curves.clear(); }

    // Events are kept in time order (events at the same time in the order added).
    void AddEvent(AnimationEvent e);
    const std::vector<AnimationEvent>& events() const { return m_events; }
    void SetEvents(std::vector<AnimationEvent> events);

private:
    friend void RegisterAnimationContent();
    float m_length = 0.0f;
    bool m_loop = false;
    std::vector<AnimationCurveBinding> m_curves;
    std::vector<AnimationEvent> m_events;
};

}  // namespace Engine
