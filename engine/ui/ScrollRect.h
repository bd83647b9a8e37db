#pragma once
// A viewport over a larger content rect that the pointer drags and the
// wheel scrolls. Past its bounds the content is held (clamped), springs
// back (elastic) or runs free (unrestricted); released, it glides on with
// its velocity, slowing by the deceleration rate. Every move of the content
// goes through SetContentAnchoredPosition, which subclasses may replace.
#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler,
                   public ICanvasElement,
                   public ILayoutElement,
                   public ILayoutGroup {
public:
    ScrollRect() = default;
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new ScrollRect(*this)); }
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    using ScrollRectEvent = Base::Event<Vector2>;

    RectTransform* content() const { return m_Content.get(); }
    void SetContent(RectTransform* v) { m_Content = v; }
    RectTransform* viewport() const { return m_Viewport.get(); }
    void SetViewport(RectTransform* v);
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool v) { m_Horizontal = v; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool v) { m_Vertical = v; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType v) { m_MovementType = v; }
    float elasticity() const { return m_Elasticity; }
    void SetElasticity(float v) { m_Elasticity = v; }
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool v) { m_Inertia = v; }
    float decelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float v) { m_DecelerationRate = v; }
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float v) { m_ScrollSensitivity = v; }
    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 v) { m_Velocity = v; }
    ScrollRectEvent& onValueChanged() { return m_OnValueChanged; }
    // Scroll bars kept at the content's visible share and position; moving
    // one scrolls the content.
    Scrollbar* horizontalScrollbar() const { return m_HorizontalScrollbar.get(); }
    void SetHorizontalScrollbar(Scrollbar* v);
    Scrollbar* verticalScrollbar() const { return m_VerticalScrollbar.get(); }
    void SetVerticalScrollbar(Scrollbar* v);

    // The rect the content is seen through: the viewport, else this rect.
    RectTransform* viewRect() const;
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(Component::transform()); }

    // 0 at the content's left (bottom) edge, 1 at its right (top) edge.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void StopMovement() { m_Velocity = Vector2::zero(); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void Rebuild(CanvasUpdate executing) override;
    Transform* transform() const override { return Component::transform(); }
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    bool IsDestroyed() const override { return UIBehaviour::IsDestroyed(); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return -1.0f; }
    float preferredWidth() const override { return -1.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return -1.0f; }
    float preferredHeight() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return -1; }
    void SetLayoutHorizontal() override { m_Tracker.Clear(); }
    void SetLayoutVertical() override;

    bool IsActive() const override { return UIBehaviour::IsActive() && m_Content; }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);
    void UpdateBounds() const;
    void UpdatePrevData();
    // How far the content must move (after moving by delta) to be back in bounds.
    Vector2 CalculateOffset(Vector2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);
    void EnsureLayoutHasRebuilt() const;
    void SetDirty();

    // Where the content was when the current drag began.
    Vector2 m_ContentStartPosition;
    // The content's position when the value-changed event last ran.
    Vector2 m_PrevPosition;

    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Box&) const = default;
    };
    mutable Box m_ViewBounds;
    mutable Box m_ContentBounds;

private:
    Box GetBounds() const;
    void UpdateScrollbars(Vector2 offset);
    void ListenToScrollbars(bool listen);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    Ref<Scrollbar> m_HorizontalScrollbar;
    Ref<Scrollbar> m_VerticalScrollbar;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1.0f;
    ScrollRectEvent m_OnValueChanged;

    Vector2 m_PointerStartLocalCursor;
    Vector2 m_Velocity;
    bool m_Dragging = false;
    bool m_Scrolling = false;
    mutable bool m_HasRebuiltLayout = false;
    Box m_PrevContentBounds;
    Box m_PrevViewBounds;
    DrivenRectTransformTracker m_Tracker;

protected:
    // Copies the authored settings only; the copy starts with none of the
    // original's run-time state.
    ScrollRect(const ScrollRect& other);
};

}  // namespace Engine
