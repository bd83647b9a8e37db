/*
 * Builds the ready-made tweens on top of the To and Punch templates, which create the tween and
 * register it with TweenManager. Each function here wraps a property in a getter and a setter;
 * those that change one part of a value read the whole value again before each write. The
 * transform tweens hold their transform through a Ref and are also bound to it with SetTarget, so
 * they can be killed or paused by target.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "base/Assert.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"

namespace Engine {

std::shared_ptr<Tween> Tweens::ToAlpha(std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
                                       float duration) {
    auto getAlpha = [get] { return get ? get().a : 0.0f; };
    // Both functions are captured by copy, as the closure runs long after this call has returned.
    auto setAlpha = [get, set](float a) {
        if (!get || !set) return;
        Color c = get();
        c.a = a;
        set(c);
    };
    return To<float>(getAlpha, setAlpha, endAlpha, duration);
}

namespace {

template <typename V>
float& AxisOf(V& v, AxisConstraint axis) {
    // The test must be if constexpr: a Vector2 has no z, so the line would not compile for it.
    // Returning a reference lets one helper both read and write the axis.
    if constexpr (std::is_same_v<V, Vector3>)
        if (axis == AxisConstraint::Z) return v.z;
    return axis == AxisConstraint::Y ? v.y : v.x;
}

// A transform's vector as a getter and a setter that outlive it safely.
struct Access {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
};

Access LocalScale(Transform* transform) {
    Ref<Transform> t(transform);
    return {[t] { return t ? t->localScale() : Vector3(); },
            [t](Vector3 s) {
                if (t) t->SetLocalScale(s);
            }};
}

Access LocalPosition(Transform* transform) {
    Ref<Transform> t(transform);
    return {[t] { return t ? t->localPosition() : Vector3(); },
            [t](Vector3 p) {
                if (t) t->SetLocalPosition(p);
            }};
}

}  // namespace

template <typename V>
    requires std::same_as<V, Vector2> || std::same_as<V, Vector3>
std::shared_ptr<Tween> Tweens::ToAxis(std::type_identity_t<std::function<V()>> get,
                                      std::type_identity_t<std::function<void(V)>> set, V endValue,
                                      AxisConstraint axis, float duration, bool snapping) {
    constexpr bool flat = std::is_same_v<V, Vector2>;
    if (!VITREL_CHECK(!flat || axis != AxisConstraint::Z)) {
        // Runs its time and writes nothing, so callers chaining it go on.
        Debug::LogError("A tween of a flat vector cannot move its Z");
        return To<float>(nullptr, nullptr, 0.0f, duration);
    }
    auto getAxis = [get, axis] {
        V v = get ? get() : V();
        return AxisOf(v, axis);
    };
    auto setAxis = [get, set, axis, snapping](float x) {
        if (!get || !set) return;
        V v = get();
        // Rounds to the nearest whole unit, halves away from zero: 2.4 gives 2 and 2.5 gives 3.
        // The last write is rounded too, so a fractional end value is not reached exactly.
        AxisOf(v, axis) = snapping ? std::round(x) : x;
        set(v);
    };
    return To<float>(getAxis, setAxis, AxisOf(endValue, axis), duration);
}

// ToAxis is defined in this source file, so other files can link only to the versions instantiated
// here.
template std::shared_ptr<Tween> Tweens::ToAxis<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>,
                                                        Vector2, AxisConstraint, float, bool);
template std::shared_ptr<Tween> Tweens::ToAxis<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>,
                                                        Vector3, AxisConstraint, float, bool);

std::shared_ptr<Tween> Tweens::PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato,
                                          float elasticity) {
    Access a = LocalScale(transform);
    // With vibrato 1, elasticity 0.5 and a punch of 0.2 on one axis, an eased progress of 0.25
    // adds 0.2 * 0.75 = 0.15 to the start, and 0.75 adds 0.2 * -0.5 * 0.25 = -0.025.
    return Punch<Vector3>(a.get, a.set, punch, duration, vibrato, elasticity)->SetTarget(transform);
}

std::shared_ptr<Tween> Tweens::PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato,
                                             float elasticity) {
    Access a = LocalPosition(transform);
    return Punch<Vector3>(a.get, a.set, punch, duration, vibrato, elasticity)->SetTarget(transform);
}

std::shared_ptr<Tween> Tweens::Move(Transform* transform, Vector3 worldPosition, float duration) {
    Ref<Transform> t(transform);
    auto tween = To<Vector3>([t] { return t ? t->position() : Vector3(); },
                             [t](Vector3 p) {
                                 if (t) t->SetPosition(p);
                             },
                             worldPosition, duration);
    // A null transform leaves the tween unbound, so killing or pausing by target does not find it.
    return tween->SetTarget(transform);
}

std::shared_ptr<Tween> Tweens::MoveY(Transform* transform, float worldY, float duration) {
    Ref<Transform> t(transform);
    auto tween = To<float>([t] { return t ? t->position().y : 0.0f; },
                           [t](float y) {
                               if (!t) return;
                               // Read again at each write, so x and z keep whatever others have
                               // set meanwhile.
                               Vector3 p = t->position();
                               p.y = y;
                               t->SetPosition(p);
                           },
                           worldY, duration);
    return tween->SetTarget(transform);
}

std::shared_ptr<Tween> Tweens::Scale(Transform* transform, Vector3 localScale, float duration) {
    Access a = LocalScale(transform);
    // The end value is the local scale to reach, not a factor on the present one.
    return To<Vector3>(a.get, a.set, localScale, duration)->SetTarget(transform);
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    // Registered while still empty, with a length of 0. It is not advanced in the frame it was
    // made in, which leaves that frame for laying it out; a sequence still empty at its first
    // advance, with no delay set, completes at once.
    TweenManager::Add(sequence);
    return sequence;
}

}  // namespace Engine
