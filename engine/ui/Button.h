#pragma once
// A selectable that raises onClick when clicked with the left button or
// submitted while selected.
#include "base/Event.h"
#include "base/Routine.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    using ButtonClickedEvent = Base::Event<>;

    ButtonClickedEvent& onClick() { return m_OnClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
    Base::Routine OnFinishSubmit();

    ButtonClickedEvent m_OnClick;
};

}  // namespace Engine
