#pragma once
// A vertical scroll view whose content scrolls on its own at a constant
// speed and wraps around for ever (the credits). The player can drag it or
// push it with the stick, which its screen feeds in every frame; when the
// player lets go the automatic speed eases back in over unscaled time, so
// it also runs while the game is paused.
#include <memory>

#include "engine/ui/ScrollRect.h"

namespace Engine {
class Tween;
}

namespace Vitrel::UI {

class LoopingScrollRect final : public Engine::Cloneable<LoopingScrollRect, Engine::ScrollRect> {
public:
    // Stick deflections beyond this count as engaged.
    static constexpr float kStickThreshold = 0.5f;

    void Awake() override;
    void OnDestroy() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void LateUpdate() override;

    // The vertical stick value, once a frame.
    void SetControllerDirection(float direction);
    void RestartConstantScroll();

    float CurrentConstantVelocity() const { return m_currentConstantVelocity; }
    float DragVelocity() const { return m_dragVelocity; }

    // Authored: content units per second (positive moves the content up).
    float m_constantVelocity = 10.0f;
    float m_constantVelocityEaseOnDragRelease = 1.0f;
    // The share of the residual speed kept after one second.
    float m_dragInertiaDecelerationRate = 0.135f;
    float m_controllerMoveForce = 5.0f;
    float m_controllerMoveMaxVelocity = 20.0f;

protected:
    // Every new content position drifts by the automatic speed and wraps by
    // the scrollable range.
    void SetContentAnchoredPosition(Engine::Vector2 position) override;

private:
    void StopEase();

    bool m_dragging = false;
    float m_dragVelocity = 0.0f;
    float m_currentConstantVelocity = 0.0f;
    std::shared_ptr<Engine::Tween> m_tween;
    float m_controllerDirection = 0.0f;
};

}  // namespace Vitrel::UI
