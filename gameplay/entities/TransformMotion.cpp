/*
 * Moves transforms without outside help once their component is enabled. The scale is picked once
 * per enabling and the z turn is added on each fixed step, while the spin is handed to a tween
 * that runs from OnEnable to OnDisable.
 */
#include "gameplay/entities/TransformMotion.h"

#include "base/Random.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"

namespace Vitrel::Gameplay {

void RandomTransformScaler::OnEnable() {
    const float t = Base::Random::Value();
    // With scales from 1 to 3, a share of 0.25 gives 1 + 2 * 0.25 = 1.5.
    transform()->SetLocalScale(m_minScale + (m_maxScale - m_minScale) * t);
}

void RotateTransformHandler::FixedUpdate() {
    Engine::Transform* t = transform();
    t->SetLocalRotation(t->localRotation() *
                        Engine::Quaternion::AngleAxis(m_speed * Engine::Time::fixedUnscaledDeltaTime(),
                                                      Engine::Vector3::forward()));
}

void SpinBall::OnEnable() {
    if (!m_transform) return;
    Engine::Transform* target = m_transform.get();
    const Engine::Quaternion start = target->localRotation();
    auto angle = std::make_shared<float>(0.0f);
    // A turn about the local x axis relative to where it started, for ever.
    m_spinTween = Engine::Tweens::To<float>(
        [angle] { return *angle; },
        [angle, target, start](float a) {
            *angle = a;
            // The angle is applied to the stored start rotation, not to the current one, so
            // rounding errors do not build up turn after turn.
            target->SetLocalRotation(start * Engine::Quaternion::AngleAxis(a, Engine::Vector3::right()));
        },
        360.0f, m_duration);
    m_spinTween->SetEase(Engine::Ease::Linear)->SetLoops(-1, Engine::LoopType::Incremental)->SetTarget(target);
}

void SpinBall::OnDisable() {
    if (m_spinTween) m_spinTween->Kill(false);
    m_spinTween.reset();
}

}  // namespace Vitrel::Gameplay
