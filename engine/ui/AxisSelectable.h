#pragma once
// The base of sliders and scroll bars: a selectable with a value along one
// axis of its rect. Moves along that axis step the value (and never leave
// the control); moves across it navigate as usual. Dragging starts at once,
// without the drag threshold, and the visuals follow the rect's size.
#include "engine/ui/AxisDirection.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class AxisSelectable : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = AxisDirection;

    Direction direction() const { return m_Direction; }
    void SetDirection(Direction v);

    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void OnMove(AxisEventData& eventData) override;
    Selectable* FindSelectableOnLeft() override;
    Selectable* FindSelectableOnRight() override;
    Selectable* FindSelectableOnUp() override;
    Selectable* FindSelectableOnDown() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

protected:
    AxisSelectable() = default;
    AxisSelectable(const AxisSelectable& other) : Selectable(other), m_Direction(other.m_Direction) {}

    int axis() const { return AxisControl::Axis(m_Direction); }
    bool reverseValue() const { return AxisControl::Reversed(m_Direction); }
    bool MayDrag(const PointerEventData& eventData) const;

    // Places the control's rects from its value.
    virtual void UpdateVisuals() = 0;
    // Moves the value one step: +1 grows it, -1 shrinks it.
    virtual void Step(float sign) = 0;
    // Brings the value back into range without notifying (on enable).
    virtual void SettleValue() = 0;

    DrivenRectTransformTracker m_Tracker;

private:
    // Whether a move along x (`horizontal`) or y steps the value.
    bool StepsOn(bool horizontal) const;

    Direction m_Direction = Direction::LeftToRight;
};

}  // namespace Engine
