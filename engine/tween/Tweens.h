#pragma once
// Making tweens. Each starts with the next frame; see Tween.h for settings.
//
//   Tweens::To(getter, setter, endValue, seconds)   float, Vector2, Vector3, Color
//   Tweens::ToAlpha(getColor, setColor, endAlpha, seconds)
//   Tweens::Move(transform, worldPosition, seconds)  (and MoveY, Scale)
//   Tweens::PunchScale(transform, {0.2f, 0.1f, 1}, 0.25f, 10, 1.0f)  (and PunchPosition, Punch)
//   Tweens::To(getter, setter, int64_t endValue, seconds)   a count, whole numbers throughout
//   Tweens::ToAxis(getter, setter, endValue, AxisConstraint::X, seconds, snapping)
//   Tweens::Kill(target), Pause(target), Resume(target)   every tween bound to the target
//   Tweens::NewSequence()->Append(a)->AppendInterval(0.5f)->AppendCallback(fn)
//
// A position tween of anything else (a rigid body, say) is a Vector2 or
// Vector3 tween over that body's position getter and setter, bound to the
// body's object with SetTarget.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/runtime/Color.h"
#include "engine/runtime/Vector3.h"
#include "engine/tween/Int64Tween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

class Transform;

// The one axis a vector tween moves; the others are left to whoever else
// writes them.
enum class AxisConstraint : int { X, Y, Z };

template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
                     std::same_as<T, Color>;

class Tweens {
public:
    template <TweenValue T>
    static std::shared_ptr<Tween> To(std::type_identity_t<std::function<T()>> get,
                                     std::type_identity_t<std::function<void(T)>> set, T endValue, float duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), endValue, duration);
        TweenManager::Add(tween);
        return tween;
    }

    // A 64-bit count. The end value must be an int64_t itself, so that a
    // float tween written with a whole-number literal cannot land here.
    template <std::same_as<int64_t> I>
    static std::shared_ptr<Tween> To(std::type_identity_t<std::function<I()>> get,
                                     std::type_identity_t<std::function<void(I)>> set, I endValue, float duration) {
        auto tween = std::make_shared<Int64Tween>(std::move(get), std::move(set), endValue, duration);
        TweenManager::Add(tween);
        return tween;
    }

    // Moves one axis of a vector to that axis of `endValue`; the other axes
    // are read afresh at every step, so others may move them meanwhile. With
    // `snapping` the axis moves in whole units. A flat vector has no Z.
    // The end value's type picks the vector (Vector2 or Vector3).
    template <typename V>
        requires std::same_as<V, Vector2> || std::same_as<V, Vector3>
    static std::shared_ptr<Tween> ToAxis(std::type_identity_t<std::function<V()>> get,
                                         std::type_identity_t<std::function<void(V)>> set, V endValue,
                                         AxisConstraint axis, float duration, bool snapping = false);

    // Knocks a value by `punch` and lets it swing back (PunchTween.h).
    template <typename T>
        requires std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3>
    static std::shared_ptr<Tween> Punch(std::type_identity_t<std::function<T()>> get,
                                        std::type_identity_t<std::function<void(T)>> set, T punch, float duration,
                                        int vibrato = 10, float elasticity = 1.0f) {
        auto tween = std::make_shared<PunchTween<T>>(std::move(get), std::move(set), punch, duration, vibrato, elasticity);
        TweenManager::Add(tween);
        return tween;
    }
    // Punches of a transform's local scale and local position, bound to it.
    static std::shared_ptr<Tween> PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                             float elasticity = 1.0f);
    static std::shared_ptr<Tween> PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                                float elasticity = 1.0f);

    // Every tween bound to `target` (SetTarget; the transform tweens bind to
    // their transform): killed, optionally completing, paused or resumed.
    static int Kill(const Object* target, bool complete = false) { return TweenManager::Kill(target, complete); }
    static int Pause(const Object* target) { return TweenManager::Pause(target); }
    static int Resume(const Object* target) { return TweenManager::Resume(target); }

    // Tweens only the alpha of a colour; the other channels are read afresh
    // at every step, so others may change them meanwhile.
    static std::shared_ptr<Tween> ToAlpha(std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
                                          float duration);

    // Tweens of a transform, bound to it (they die with its object).
    static std::shared_ptr<Tween> Move(Transform* transform, Vector3 worldPosition, float duration);
    static std::shared_ptr<Tween> MoveY(Transform* transform, float worldY, float duration);
    static std::shared_ptr<Tween> Scale(Transform* transform, Vector3 localScale, float duration);

    static std::shared_ptr<Sequence> NewSequence();
};

}  // namespace Engine
