#include "engine/tween/Tweens.h"

#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"

namespace Engine {

std::shared_ptr<Tween> Tweens::ToAlpha(std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
                                       float duration) {
    auto getAlpha = [get] { return get ? get().a : 0.0f; };
    auto setAlpha = [get, set](float a) {
        if (!get || !set) return;
        Color c = get();
        c.a = a;
        set(c);
    };
    return To<float>(getAlpha, setAlpha, endAlpha, duration);
}

std::shared_ptr<Tween> Tweens::Move(Transform* transform, Vector3 worldPosition, float duration) {
    Ref<Transform> t(transform);
    auto tween = To<Vector3>([t] { return t ? t->position() : Vector3(); },
                             [t](Vector3 p) {
                                 if (t) t->SetPosition(p);
                             },
                             worldPosition, duration);
    return tween->SetTarget(transform);
}

std::shared_ptr<Tween> Tweens::MoveY(Transform* transform, float worldY, float duration) {
    Ref<Transform> t(transform);
    auto tween = To<float>([t] { return t ? t->position().y : 0.0f; },
                           [t](float y) {
                               if (!t) return;
                               Vector3 p = t->position();
                               p.y = y;
                               t->SetPosition(p);
                           },
                           worldY, duration);
    return tween->SetTarget(transform);
}

std::shared_ptr<Tween> Tweens::Scale(Transform* transform, Vector3 localScale, float duration) {
    Ref<Transform> t(transform);
    auto tween = To<Vector3>([t] { return t ? t->localScale() : Vector3(); },
                             [t](Vector3 s) {
                                 if (t) t->SetLocalScale(s);
                             },
                             localScale, duration);
    return tween->SetTarget(transform);
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Add(sequence);
    return sequence;
}

}  // namespace Engine
