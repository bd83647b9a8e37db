/*
 * Drives a scroll view from two speeds: an automatic one that is zeroed while the player takes
 * over and eased back afterwards, and a residual one left by drag or stick. LateUpdate chooses how
 * the residual speed evolves, then passes the sum to the base class. Positions are wrapped in
 * SetContentAnchoredPosition.
 */
#include "ui/menus/widgets/LoopingScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Vitrel::UI {

void LoopingScrollRect::Awake() {
    ScrollRect::Awake();
    m_currentConstantVelocity = m_constantVelocity;
}

void LoopingScrollRect::OnDestroy() {
    // The tween's callbacks capture this object, so it must be stopped before the object goes.
    StopEase();
    ScrollRect::OnDestroy();
}

void LoopingScrollRect::OnBeginDrag(Engine::PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    // An ease still running from an earlier release keeps raising it.
    m_currentConstantVelocity = 0.0f;
    m_dragging = true;
}

void LoopingScrollRect::OnEndDrag(Engine::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    m_dragging = false;
    RestartConstantScroll();
}

void LoopingScrollRect::StopEase() {
    if (m_tween) m_tween->Kill(false);
    m_tween = nullptr;
}

void LoopingScrollRect::RestartConstantScroll() {
    StopEase();
    m_tween = Engine::Tweens::To<float>([this] { return m_currentConstantVelocity; },
                                        [this](float v) { m_currentConstantVelocity = v; }, m_constantVelocity,
                                        m_constantVelocityEaseOnDragRelease)
                  ->SetIgnoreTimeScale(true)
                  ->SetTarget(this);
}

void LoopingScrollRect::SetControllerDirection(float direction) {
    const bool engaged = std::fabs(direction) > kStickThreshold;
    const bool wasEngaged = std::fabs(m_controllerDirection) > kStickThreshold;
    // Only crossing the threshold acts: engaging halts the automatic speed, and letting go starts
    // the ease once rather than every frame.
    if (engaged && !wasEngaged) {
        m_currentConstantVelocity = 0.0f;
        // Starting from the view's present speed avoids a jolt when the stick takes over.
        m_dragVelocity = velocity().y;
    } else if (!engaged && wasEngaged) {
        RestartConstantScroll();
    }
    m_controllerDirection = direction;
}

void LoopingScrollRect::LateUpdate() {
    const float dt = Engine::Time::unscaledDeltaTime();
    if (m_dragging) {
        m_dragVelocity = velocity().y;
    } else if (std::fabs(m_controllerDirection) > kStickThreshold) {
        // Positive stick values drive the content down: a full push at force 5 changes the speed
        // by -5 per second, until the clamp.
        m_dragVelocity -= m_controllerDirection * m_controllerMoveForce * dt;
        m_dragVelocity = std::clamp(m_dragVelocity, -m_controllerMoveMaxVelocity, m_controllerMoveMaxVelocity);
    } else {
        // The power makes the decay independent of frame rate: at a rate of 0.135, a speed of 20
        // drops to 2.7 after one second, however many frames that took.
        m_dragVelocity *= std::pow(m_dragInertiaDecelerationRate, dt);
        // Exponential decay never quite reaches zero, so small speeds are cut off.
        if (std::fabs(m_dragVelocity) < 1.0f) m_dragVelocity = 0.0f;
    }
    SetVelocity({0.0f, m_dragVelocity + m_currentConstantVelocity});
    ScrollRect::LateUpdate();
}

void LoopingScrollRect::SetContentAnchoredPosition(Engine::Vector2 position) {
    Engine::RectTransform* c = content();
    if (!c) return;
    float y = position.y + m_currentConstantVelocity * Engine::Time::unscaledDeltaTime();
    const Engine::RectTransform* view = viewRect();
    const float range = c->rect().height - (view ? view->rect().height : 0.0f);
    bool wrapped = false;
    // With no range to wrap by, the loops below would never end.
    if (range > 0.0f) {
        while (y > range) {
            y -= range;
            // The drag's start point shifts with the content, so a drag in progress carries on
            // from the wrapped place. With a range of 500, y = 510 becomes 10 and the start moves
            // down by 500 too.
            m_ContentStartPosition.y -= range;
            wrapped = true;
        }
        while (y < 0.0f) {
            y += range;
            m_ContentStartPosition.y += range;
            wrapped = true;
        }
    }
    // The base keeps a fixed axis where it is; the content goes where asked.
    ScrollRect::SetContentAnchoredPosition({position.x, y});
    // The jump of a wrap is no movement.
    if (wrapped) UpdatePrevData();
}

}  // namespace Vitrel::UI
