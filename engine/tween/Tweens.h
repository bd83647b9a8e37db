#pragma once
// Making tweens. Each starts with the next frame; see Tween.h for settings.
//
//   Tweens::To(getter, setter, endValue, seconds)   float, Vector2, Vector3, Color
//   Tweens::ToAlpha(getColor, setColor, endAlpha, seconds)
//   Tweens::Move(transform, worldPosition, seconds)  (and MoveY, Scale)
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
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

class Transform;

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
