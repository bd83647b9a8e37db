/*
 * Turns directional moves into value steps for a control lying along one axis. StepsOn decides
 * from the axis and the navigation mode, and both OnMove and the neighbour lookups ask it, so a
 * direction that steps the value has no neighbour to move to. Settings that change the layout end
 * in UpdateVisuals.
 */
#include "engine/ui/AxisSelectable.h"

#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void AxisSelectable::SetDirection(Direction v) {
    if (m_Direction == v) return;
    m_Direction = v;
    UpdateVisuals();
}

void AxisSelectable::OnEnable() {
    Selectable::OnEnable();
    // The value is settled first because the visuals are placed from it.
    SettleValue();
    UpdateVisuals();
}

void AxisSelectable::OnDisable() {
    m_Tracker.Clear();
    Selectable::OnDisable();
}

bool AxisSelectable::MayDrag(const PointerEventData& e) const {
    return IsActive() && IsInteractable() && e.button == PointerEventData::InputButton::Left;
}

bool AxisSelectable::StepsOn(bool horizontal) const {
    const bool mine = (axis() == 0) == horizontal;
    const Navigation::Mode mode = navigation().mode;
    return mine && (mode == Navigation::Mode::Automatic ||
                    mode == (horizontal ? Navigation::Mode::Horizontal : Navigation::Mode::Vertical));
}

void AxisSelectable::OnMove(AxisEventData& e) {
    const bool horizontal = e.moveDir == MoveDirection::Left || e.moveDir == MoveDirection::Right;
    // None is tested by itself: it leaves horizontal false, so a vertical control would otherwise
    // step on it.
    if (!IsActive() || !IsInteractable() || e.moveDir == MoveDirection::None || !StepsOn(horizontal)) {
        Selectable::OnMove(e);
        return;
    }
    // Right and up grow the value, unless the control runs the other way.
    const bool grow = e.moveDir == MoveDirection::Right || e.moveDir == MoveDirection::Up;
    // On a RightToLeft control a Left move has grow false and reverseValue() true; they differ, so
    // the value steps by +1.
    Step(grow != reverseValue() ? 1.0f : -1.0f);
}

Selectable* AxisSelectable::FindSelectableOnLeft() {
    return StepsOn(true) ? nullptr : Selectable::FindSelectableOnLeft();
}
Selectable* AxisSelectable::FindSelectableOnRight() {
    return StepsOn(true) ? nullptr : Selectable::FindSelectableOnRight();
}
Selectable* AxisSelectable::FindSelectableOnUp() {
    return StepsOn(false) ? nullptr : Selectable::FindSelectableOnUp();
}
Selectable* AxisSelectable::FindSelectableOnDown() {
    return StepsOn(false) ? nullptr : Selectable::FindSelectableOnDown();
}

}  // namespace Engine
