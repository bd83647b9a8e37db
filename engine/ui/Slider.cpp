/*
 * Keeps one number inside a range and mirrors it in the anchors of a fill and a handle. Value
 * changes made through the setters, by stepping or by dragging meet in Set, which clamps, stores,
 * redraws and then notifies. Dragging turns a pointer position into a fraction of the clicked
 * rect, and SetNormalizedValue maps that fraction back onto the range. Loading content writes the
 * fields directly and settles them once at the end.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ContentType.h"
#include "engine/runtime/Mathf.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// m_OnValueChanged and m_Offset are left out, so the original's listeners do not hear the copy. A
// new authored field must be added here by hand, or clones silently get its default.
Slider::Slider(const Slider& other)
    : AxisSelectable(other),
      m_FillRect(other.m_FillRect),
      m_HandleRect(other.m_HandleRect),
      m_MinValue(other.m_MinValue),
      m_MaxValue(other.m_MaxValue),
      m_WholeNumbers(other.m_WholeNumbers),
      m_Value(other.m_Value) {}

void Slider::SetFillRect(RectTransform* v) {
    if (m_FillRect.get() == v) return;
    m_FillRect = v;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* v) {
    if (m_HandleRect.get() == v) return;
    m_HandleRect = v;
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    if (m_MinValue == v) return;
    m_MinValue = v;
    Set(m_Value, true);
    // Needed even when the value stays put, because the fraction moves with the range: with 5 in 0
    // to 10, raising the maximum to 20 turns 0.5 into 0.25, and Set returns early.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (m_MaxValue == v) return;
    m_MaxValue = v;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (m_WholeNumbers == v) return;
    m_WholeNumbers = v;
    Set(m_Value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float input) const {
    // A range authored upside down still clamps to the values between its ends.
    float low = std::min(m_MinValue, m_MaxValue), high = std::max(m_MinValue, m_MaxValue);
    // NaN is replaced first because it would pass through clamp, and a stored NaN never equals
    // itself, so the early return in Set would stop working.
    float v = std::clamp(std::isnan(input) ? low : input, low, high);
    return m_WholeNumbers ? std::round(v) : v;
}

float Slider::value() const { return m_WholeNumbers ? std::round(m_Value) : m_Value; }

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. A reversed range still works: from 10 to 0, the value 7
    // gives -3 / -10 = 0.3.
    if (Mathf::Approximately(m_MinValue, m_MaxValue)) return 0.0f;
    return std::clamp((value() - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::Set(float input, bool sendCallback) {
    const float newValue = ClampValue(input);
    if (m_Value == newValue) return;
    // Stored and drawn before the callback, so a listener that reads the slider sees the new
    // state.
    m_Value = newValue;
    UpdateVisuals();
    if (sendCallback) m_OnValueChanged.Invoke(newValue);
}

void Slider::UpdateVisuals() {
    // Releases the rects driven so far, so one that was just replaced is no longer tracked.
    m_Tracker.Clear();
    const int a = axis();
    const float n = normalizedValue();
    const auto anchors = a == 0 ? DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMaxX
                                : DrivenTransformProperties::AnchorMinY | DrivenTransformProperties::AnchorMaxY;
    if (RectTransform* fill = m_FillRect.get()) {
        m_Tracker.Add(this, fill, anchors);
        // A reversed fill grows from the far end: at 0.3 it spans 0.7 to 1.
        if (reverseValue()) AxisControl::SetAnchorsAlong(fill, a, 1.0f - n, 1.0f);
        else AxisControl::SetAnchorsAlong(fill, a, 0.0f, n);
    }
    if (RectTransform* handle = m_HandleRect.get()) {
        m_Tracker.Add(this, handle, anchors);
        const float at = reverseValue() ? 1.0f - n : n;
        AxisControl::SetAnchorsAlong(handle, a, at, at);
    }
}

// The anchors are fractions of the parent, so the pointer has to be measured in the parent too.
// The handle's parent wins when both rects are set.
RectTransform* Slider::clickRect() const {
    if (RectTransform* h = m_HandleRect.get()) return h->parentRect();
    if (RectTransform* f = m_FillRect.get()) return f->parentRect();
    return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& e) {
    float fraction = 0.0f;
    // Without a usable fraction the value stays as it was.
    if (!AxisControl::FractionAlong(clickRect(), e.position, e.pressEventCamera(), m_Offset, axis(), fraction)) return;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    SetNormalizedValue(reverseValue() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    // Taking the handle keeps the grip where it was; elsewhere the value jumps to the pointer.
    m_Offset = Vector2::zero();
    Vector2 grip;
    if (AxisControl::OffsetInside(m_HandleRect.get(), e.position, e.enterEventCamera(), grip)) m_Offset = grip;
    else UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (MayDrag(e)) UpdateDrag(e);
}

void Slider::RegisterContent() {
    ContentType<Slider>("Slider")
        .Base<Selectable>()
        .Property("fillRect", &Slider::fillRect, &Slider::SetFillRect)
        .Property("handleRect", &Slider::handleRect, &Slider::SetHandleRect)
        .Property("direction", &Slider::direction, &Slider::SetDirection)
        .Field("minValue", &Slider::m_MinValue)
        .Field("maxValue", &Slider::m_MaxValue)
        .Field("wholeNumbers", &Slider::m_WholeNumbers)
        .Field("value", &Slider::m_Value)
        .AfterRead([](Slider& slider, ContentReader&) {
            // The fields above bypass the setters, so a value of 50 read before a maximum of 100
            // is not cut to the default maximum of 1. Clamping here raises no event.
            slider.m_Value = slider.ClampValue(slider.m_Value);
            slider.UpdateVisuals();
        });
}


}  // namespace Engine
