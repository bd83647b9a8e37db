#pragma once
// Small components that move a transform by themselves: a random scale when
// enabled, a constant turn about z on the physics step, and an endless spin
// about the local x axis.
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector3.h"

namespace Engine {
class Tween;
class Transform;
}  // namespace Engine

namespace Vitrel::Gameplay {

class RandomTransformScaler final : public Engine::Cloneable<RandomTransformScaler> {
public:
    Engine::Vector3 m_minScale{1, 1, 1};
    Engine::Vector3 m_maxScale{1, 1, 1};
    // One random share for all three axes.
    void OnEnable() override;
};

class RotateTransformHandler final : public Engine::Cloneable<RotateTransformHandler> {
public:
    float m_speed = 360.0f;  // degrees per second of unscaled fixed time
    void FixedUpdate() override;
};

class SpinBall final : public Engine::Cloneable<SpinBall> {
public:
    Engine::Ref<Engine::Transform> m_transform;
    float m_duration = 1.0f;  // seconds per turn

    SpinBall() = default;
    SpinBall(const SpinBall& other)
        : Engine::Cloneable<SpinBall>(other), m_transform(other.m_transform), m_duration(other.m_duration) {}
    void OnEnable() override;
    void OnDisable() override;
    bool IsSpinning() const { return static_cast<bool>(m_spinTween); }

private:
    std::shared_ptr<Engine::Tween> m_spinTween;
};

}  // namespace Vitrel::Gameplay
