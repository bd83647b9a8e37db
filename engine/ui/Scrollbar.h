#pragma once
// A bar with a handle whose length is the visible share of what it scrolls
// (size) and whose place along the bar is the scroll position (value, 0 to
// 1). Dragging the handle moves the value; pressing the bar beside the
// handle pages one handle length towards the press; move steps go a tenth
// (or one step of numberOfSteps). A scroll rect keeps its scroll bars' size
// and value in step with its content and follows their changes.
#include <memory>

#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/AxisSelectable.h"

namespace Engine {

class RectTransform;

class Scrollbar : public AxisSelectable, public IBeginDragHandler {
public:
    using ScrollEvent = Base::Event<float>;

    Scrollbar() = default;
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new Scrollbar(*this)); }

    RectTransform* handleRect() const { return m_HandleRect.get(); }
    void SetHandleRect(RectTransform* v);
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The handle's share of the bar, 0 to 1.
    float size() const { return m_Size; }
    void SetSize(float v);
    // Whole steps the value snaps to (0 or 1: none).
    int numberOfSteps() const { return m_NumberOfSteps; }
    void SetNumberOfSteps(int v);
    ScrollEvent& onValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    static void RegisterContent();

protected:
    void Set(float input, bool sendCallback);
    void UpdateVisuals() override;
    void Step(float sign) override { Set(value() + sign * stepSize(), true); }
    void SettleValue() override { Set(m_Value, false); }

private:
    float stepSize() const { return m_NumberOfSteps > 1 ? 1.0f / static_cast<float>(m_NumberOfSteps - 1) : 0.1f; }
    float Snap(float v) const;
    void UpdateDrag(const PointerEventData& eventData);
    RectTransform* containerRect() const;

    Ref<RectTransform> m_HandleRect;
    float m_Value = 0.0f;
    float m_Size = 0.2f;
    int m_NumberOfSteps = 0;
    ScrollEvent m_OnValueChanged;
    // Where in the handle the drag took hold, from its centre.
    Vector2 m_Offset;

protected:
    // Copies the authored settings only.
    Scrollbar(const Scrollbar& other);
};

}  // namespace Engine
