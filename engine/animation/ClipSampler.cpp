/*
 * Writes a clip's curves onto an object hierarchy, and finds and delivers the clip's events.
 * Values are blended from what the objects hold at that moment, so applying several clips in turn
 * layers them and the order matters. Within one application, component values go first, then whole
 * transforms, then the change hooks, and activation last. Event collection works on unwrapped
 * playback time, while curves are sampled at the time wrapped or clamped to the clip.
 */
#include "engine/animation/ClipSampler.h"

#include <cmath>

#include "engine/animation/AnimationTarget.h"
#include "engine/runtime/AnimatedProperties.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace Engine {
namespace {

enum class Channel { None, Position, Rotation, Scale };

struct TransformProperty {
    Channel channel = Channel::None;
    int axis = 0;
};

// Accepts only a known head followed by a dot and one axis letter: "localPosition.y" gives
// Position with axis 1, while "localPosition" or "localPosition.xy" gives None.
TransformProperty ParseTransformProperty(std::string_view p) {
    size_t dot = p.rfind('.');
    if (dot == std::string_view::npos || dot + 2 != p.size()) return {};
    char axisName = p[dot + 1];
    int axis = axisName == 'x' ? 0 : axisName == 'y' ? 1 : axisName == 'z' ? 2 : -1;
    if (axis < 0) return {};
    std::string_view head = p.substr(0, dot);
    if (head == "localPosition") return {Channel::Position, axis};
    if (head == "localEulerAngles") return {Channel::Rotation, axis};
    if (head == "localScale") return {Channel::Scale, axis};
    return {};
}

float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The pose of one transform, gathered over all of its curves and written once
// (so the rotation axes are composed together).
struct Pose {
    Transform* transform;
    Vector3 position, euler, scale;
    bool positionSet = false, rotationSet = false, scaleSet = false;
};

// The first request for a transform copies its current values, so axes without a curve keep them
// and partial weights blend from them. The reference is good only until the next call, which may
// grow the vector.
Pose& PoseOf(std::vector<Pose>& poses, Transform* t) {
    for (Pose& p : poses)
        if (p.transform == t) return p;
    poses.push_back({t, t->localPosition(), t->localEulerAngles(), t->localScale()});
    return poses.back();
}

// Full weight returns the target itself, free of rounding. From 2 to 10 at weight 0.25 gives 4.
float Blend(float from, float to, float weight) { return weight >= 1.0f ? to : from + (to - from) * weight; }

}  // namespace

bool ClipSampler::IsTransformProperty(std::string_view property) {
    return ParseTransformProperty(property).channel != Channel::None;
}

bool ClipSampler::TypeMatches(std::string_view componentType, std::string_view bindingType) {
    if (bindingType.empty()) return false;
    if (componentType == bindingType) return true;
    // A binding may leave out the namespace: "Image" matches "Engine::Image" but not "RawImage".
    // The size test comes first so that the substr start cannot wrap below zero.
    return componentType.size() > bindingType.size() + 2 && componentType.ends_with(bindingType) &&
           componentType.substr(componentType.size() - bindingType.size() - 2, 2) == "::";
}

float ClipSampler::ClipTime(const AnimationClip& clip, double playbackTime) {
    double length = clip.length();
    if (length <= 0.0) return 0.0f;
    if (clip.isLooping()) {
        // With length 2, playback time 5 wraps to 1. Floor also brings negative times into range,
        // and the checks below catch rounding that lands just outside it.
        double t = playbackTime - std::floor(playbackTime / length) * length;
        return static_cast<float>(t < 0.0 ? 0.0 : (t >= length ? 0.0 : t));
    }
    return static_cast<float>(playbackTime < 0.0 ? 0.0 : (playbackTime > length ? length : playbackTime));
}

void ClipSampler::Apply(GameObject& root, const AnimationClip& clip, float clipTime, float weight) {
    if (weight <= 0.0f) return;
    std::vector<Pose> poses;
    std::vector<GameObject*> written;
    std::vector<std::pair<Ref<GameObject>, bool>> activations;
    // Lists each object once, so its components get a single change hook however many curves
    // touched it.
    auto wrote = [&](GameObject* go) {
        for (GameObject* w : written)
            if (w == go) return;
        written.push_back(go);
    };
    for (const AnimationCurveBinding& b : clip.curves()) {
        // An empty path means the root itself. A curve whose child is not found is skipped, and
        // the others still apply.
        Transform* t = b.path.empty() ? root.transform() : root.transform()->Find(b.path);
        if (!t) continue;
        float value = b.curve.Evaluate(clipTime);
        GameObject* go = t->gameObject();
        if ((b.type == "Transform" || b.type == "RectTransform") && IsTransformProperty(b.propertyName)) {
            TransformProperty prop = ParseTransformProperty(b.propertyName);
            Pose& pose = PoseOf(poses, t);
            Vector3& v = prop.channel == Channel::Position ? pose.position
                         : prop.channel == Channel::Rotation ? pose.euler
                                                             : pose.scale;
            float& slot = Axis(v, prop.axis);
            slot = Blend(slot, value, weight);
            (prop.channel == Channel::Position ? pose.positionSet
             : prop.channel == Channel::Rotation ? pose.rotationSet
                                                 : pose.scaleSet) = true;
            wrote(go);
            continue;
        }
        if (b.type == "GameObject") {
            // A step channel: the object is active while the curve is at 0.5
            // or above. It switches after every value is written, since
            // switching runs the components' enable hooks.
            if (b.propertyName == "m_IsActive") activations.emplace_back(go, (weight >= 1.0f ? value : value * weight) >= 0.5f);
            continue;
        }
        // Each component of a matching type is written, not just the first. A float the component
        // exposes itself takes precedence over the registered property of the same name.
        for (size_t i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            if (!TypeMatches(c->componentType().name, b.type)) continue;
            if (auto* target = dynamic_cast<AnimationTarget*>(c))
                if (const AnimationTarget::AnimatedFloat* f = target->FindAnimatedFloat(b.propertyName)) {
                    f->set(Blend(f->get(), value, weight));
                    wrote(go);
                    continue;
                }
            if (AnimatedProperties::Binding p = AnimatedProperties::Find(*c, b.propertyName)) {
                p.Set(*c, Blend(p.Get(*c), value, weight));
                wrote(go);
            }
        }
    }
    for (const Pose& p : poses) {
        if (p.positionSet) p.transform->SetLocalPosition(p.position);
        if (p.rotationSet) p.transform->SetLocalEulerAngles(p.euler);
        if (p.scaleSet) p.transform->SetLocalScale(p.scale);
    }
    // The hooks wait until every value and transform is written, so none sees a half-applied pose.
    for (GameObject* go : written)
        for (size_t i = 0; i < go->componentCount(); ++i) go->GetComponentAt(i)->OnDidApplyAnimationProperties();
    for (auto& [go, active] : activations)
        if (go && go->activeSelf() != active) go->SetActive(active);
}

// The range excludes its start unless includeFrom is set, and includes its end. Back-to-back
// advances therefore report an event on their shared boundary once.
void ClipSampler::CollectEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                                std::vector<AnimationEvent>& out) {
    const auto& events = clip.events();
    if (events.empty() || to < from || (to == from && !includeFrom)) return;
    auto window = [&](double a, double b, bool includeA) {
        for (const AnimationEvent& e : events) {
            double t = e.time;
            if ((includeA ? t >= a : t > a) && t <= b) out.push_back(e);
        }
    };
    double length = clip.length();
    if (!clip.isLooping() || length <= 0.0) {
        // Time past the end of a clip that does not loop matches no more events, so each fires
        // once.
        window(from, to, includeFrom);
        return;
    }
    double first = std::floor(from / length), last = std::floor(to / length);
    // Caps the work after a huge time step: only the latest loops are kept, starting at the
    // beginning of the first one kept.
    if (last - first > MaxLoopsPerAdvance) {
        first = last - MaxLoopsPerAdvance;
        from = first * length;
        includeFrom = true;
    }
    // One window per loop touched, in clip-local time. With length 2, going from 1.5 to 4.5 gives
    // 1.5 to 2, 0 to 2 and 0 to 0.5. Later loops include their start, or events at time 0 would be
    // lost.
    for (double k = first; k <= last; k += 1.0) {
        double base = k * length;
        double a = std::max(from, base) - base, b = std::min(to, base + length) - base;
        window(a, b, k == first ? includeFrom : true);
    }
}

int ClipSampler::Dispatch(GameObject& target, const AnimationEvent& e) {
    // Receivers are gathered before any is called, since a handler may add or remove components.
    // One destroyed by an earlier handler is then skipped through its Ref.
    std::vector<Ref<Component>> receivers;
    for (size_t i = 0; i < target.componentCount(); ++i) {
        Component* c = target.GetComponentAt(i);
        if (auto* t = dynamic_cast<AnimationTarget*>(c); t && t->HasAnimationEvent(e.functionName))
            receivers.emplace_back(c);
    }
    int called = 0;
    for (const Ref<Component>& r : receivers) {
        Component* c = r.get();
        if (!c) continue;
        try {
            if (dynamic_cast<AnimationTarget*>(c)->ReceiveAnimationEvent(e)) ++called;
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    // The warning means that no component declares the event. Receivers that return false merely
    // leave the count lower.
    if (receivers.empty())
        Debug::LogWarning("Animation event '" + e.functionName + "' has no receiver on '" + target.name() + "'");
    return called;
}

}  // namespace Engine
