/*
 * Turns a value and a size into the anchors of a handle, and turns presses and drags back into a
 * value. The stored value stays unsnapped while value() returns it snapped to the steps. Changes
 * of value go through Set, which compares snapped results before it moves the handle and raises
 * the event. A press or the start of a drag records in m_Offset where the handle was gripped, and
 * UpdateDrag relies on that grip to keep the handle from jumping under the pointer.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ContentType.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

Scrollbar::Scrollbar(const Scrollbar& other)
    : AxisSelectable(other),
      m_HandleRect(other.m_HandleRect),
      m_Value(other.m_Value),
      m_Size(other.m_Size),
      m_NumberOfSteps(other.m_NumberOfSteps) {}

void Scrollbar::SetHandleRect(RectTransform* v) {
    if (m_HandleRect.get() == v) return;
    m_HandleRect = v;
    UpdateVisuals();
}

void Scrollbar::SetSize(float v) {
    // NaN is caught first because std::clamp would let it through, and it would then end up in the
    // handle's anchors.
    v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    if (m_Size == v) return;
    m_Size = v;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int v) {
    v = std::clamp(v, 0, 11);
    if (m_NumberOfSteps == v) return;
    m_NumberOfSteps = v;
    Set(m_Value, true);
    UpdateVisuals();
}

// With 5 steps the step size is 0.25, so 0.6 becomes round(2.4) * 0.25 = 0.5.
float Scrollbar::Snap(float v) const {
    v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    if (m_NumberOfSteps > 1) v = std::round(v * static_cast<float>(m_NumberOfSteps - 1)) * stepSize();
    return v;
}

float Scrollbar::value() const { return Snap(m_Value); }

void Scrollbar::Set(float input, bool sendCallback) {
    const float old = value();
    m_Value = std::isnan(input) ? 0.0f : std::clamp(input, 0.0f, 1.0f);
    // The comparison is between snapped values: with 5 steps, going from 0.5 to 0.6 stores 0.6 but
    // neither moves the handle nor raises the event.
    if (old == value()) return;
    UpdateVisuals();
    if (sendCallback) m_OnValueChanged.Invoke(value());
}

void Scrollbar::UpdateVisuals() {
    // Clearing comes before the null check, so a handle that was taken away does not stay
    // registered.
    m_Tracker.Clear();
    RectTransform* handle = m_HandleRect.get();
    if (!handle) return;
    const int a = axis();
    m_Tracker.Add(this, handle, DrivenTransformProperties::Anchors);
    // The handle covers m_Size of the bar and the value spreads over the rest: value 0.25 and size
    // 0.2 give anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float movement = value() * (1.0f - m_Size);
    float from = movement, to = movement + m_Size;
    if (reverseValue()) {
        from = 1.0f - to;
        to = 1.0f - movement;
    }
    AxisControl::SetAnchorsAlong(handle, a, from, to);
    // Across the bar the handle fills it.
    AxisControl::SetAnchorsAlong(handle, 1 - a, 0.0f, 1.0f);
}

RectTransform* Scrollbar::containerRect() const { return m_HandleRect ? m_HandleRect->parentRect() : nullptr; }

void Scrollbar::UpdateDrag(const PointerEventData& e) {
    RectTransform* container = containerRect();
    if (!container || !m_HandleRect) return;
    // The handle's lower edge follows the pointer, over the length it can travel.
    const int a = axis();
    const float length = AxisControl::At(container->rect().size(), a);
    const float travel = length * (1.0f - m_Size);
    // A handle as long as the bar has nowhere to go, and the division by travel below needs a
    // positive length.
    if (travel <= 0.0f) return;
    float fraction = 0.0f;
    Vector2 grip = m_Offset;
    // The grip is measured from the handle's centre; adding half the handle's length makes it
    // count from the lower edge.
    AxisControl::At(grip, a) += AxisControl::At(m_HandleRect->rect().size(), a) * 0.5f;
    if (!AxisControl::FractionAlong(container, e.position, e.pressEventCamera(), grip, a, fraction)) return;
    // Rescales from the whole bar to the travel: on a bar of 200 with size 0.2, travel is 160, so
    // a fraction of 0.4 gives 80 / 160 = 0.5.
    const float v = std::clamp(fraction * length / travel, 0.0f, 1.0f);
    Set(reverseValue() ? 1.0f - v : v, true);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    Vector2 grip;
    if (AxisControl::OffsetInside(m_HandleRect.get(), e.position, e.enterEventCamera(), grip)) {
        m_Offset = grip;
        return;
    }
    // Beside the handle: one page towards the press.
    m_Offset = Vector2::zero();
    Vector2 local;
    RectTransform* handle = m_HandleRect.get();
    if (!handle || !RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.enterEventCamera(),
                                                                             local))
        return;
    const float side = AxisControl::At(local - handle->rect().center(), axis());
    // A reversed bar has its end on the low side, so the sense of the press flips.
    const bool towardsEnd = (side > 0.0f) != reverseValue();
    // A handle of zero size would page by nothing, so a tenth is used; Set clamps a page that runs
    // past either end.
    const float page = m_Size > 0.0f ? m_Size : 0.1f;
    Set(value() + (towardsEnd ? page : -page), true);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    if (!MayDrag(e) || !containerRect()) return;
    Vector2 grip;
    // The grip is taken at the press position, since the pointer has moved on by now, and against
    // the handle's present place, which paging may have changed. Off the handle, the pointer holds
    // its centre.
    m_Offset = AxisControl::OffsetInside(m_HandleRect.get(), e.pressPosition, e.pressEventCamera(), grip)
                   ? grip
                   : Vector2::zero();
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (MayDrag(e) && containerRect()) UpdateDrag(e);
}

void Scrollbar::RegisterContent() {
    // The value is bound to the setter that raises no event, so applying it from content does not
    // call listeners.
    ContentType<Scrollbar>("Scrollbar")
        .Base<Selectable>()
        .Property("handleRect", &Scrollbar::handleRect, &Scrollbar::SetHandleRect)
        .Property("direction", &Scrollbar::direction, &Scrollbar::SetDirection)
        .Property("size", &Scrollbar::size, &Scrollbar::SetSize)
        .Property("numberOfSteps", &Scrollbar::numberOfSteps, &Scrollbar::SetNumberOfSteps)
        .Property("value", &Scrollbar::value, &Scrollbar::SetValueWithoutNotify);
}

}  // namespace Engine
