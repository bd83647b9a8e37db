#pragma once
// A value between a minimum and a maximum, shown by a fill rect growing
// from one end and a handle at the value, changed by dragging (or pressing
// anywhere on the bar) and by move steps along its direction. Whole-number
// sliders keep integral values. The fill and handle are placed through their
// anchors along the slider's axis, inside their parents.
#include <memory>

#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/AxisSelectable.h"

namespace Engine {

class RectTransform;

class Slider : public AxisSelectable {
public:
    using SliderEvent = Base::Event<float>;

    Slider() = default;
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new Slider(*this)); }

    RectTransform* fillRect() const { return m_FillRect.get(); }
    void SetFillRect(RectTransform* v);
    RectTransform* handleRect() const { return m_HandleRect.get(); }
    void SetHandleRect(RectTransform* v);
    float minValue() const { return m_MinValue; }
    void SetMinValue(float v);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool v);

    float value() const;
    // Clamps (and rounds) the value; raises onValueChanged when it changed.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction of the range, 0 at the minimum.
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    // Raised with the new value once per change.
    SliderEvent& onValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    // Content reads the range and value as authored, in any order, then
    // clamps the value into the range.
    static void RegisterContent();

protected:
    void Set(float input, bool sendCallback);
    float ClampValue(float input) const;
    void UpdateVisuals() override;
    void Step(float sign) override { Set(value() + sign * stepSize(), true); }
    void SettleValue() override { Set(m_Value, false); }

private:
    // The move step: one for whole numbers, a tenth of the range otherwise.
    float stepSize() const { return m_WholeNumbers ? 1.0f : (m_MaxValue - m_MinValue) * 0.1f; }
    void UpdateDrag(const PointerEventData& eventData);
    RectTransform* clickRect() const;

    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
    SliderEvent m_OnValueChanged;
    // Where in the handle the drag took hold, from its centre.
    Vector2 m_Offset;

protected:
    // Copies the authored settings only; the copy starts with none of the
    // original's run-time state.
    Slider(const Slider& other);
};

}  // namespace Engine
