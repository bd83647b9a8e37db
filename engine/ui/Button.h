#pragma once
// A selectable that raises onClick when clicked with the left button or
// submitted while selected.
#include "base/Event.h"
#include "base/Routine.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new Button(*this)); }
    using ButtonClickedEvent = Base::Event<>;

    ButtonClickedEvent& onClick() { return m_OnClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
    Base::Routine OnFinishSubmit();

    ButtonClickedEvent m_OnClick;

protected:
    // Copies the authored settings only; the copy starts with none of the
    // original's run-time state.
    Button(const Button& other) : Selectable(other) {}
};

}  // namespace Engine
