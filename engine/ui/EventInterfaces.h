/*
 * Declares one small abstract class per event, each with a single pure virtual method taking the
 * event's data by reference. A component inherits those it wants, and ExecuteEvents finds them by
 * dynamic_cast, so nothing has to be registered.
 */
#pragma once
// The handlers a component implements to receive event-system events.
#include "engine/ui/EventData.h"

namespace Engine {

// The handler classes inherit this virtually, so a component implementing several of them still
// holds one such base and converts to it without ambiguity.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

#define VITREL_POINTER_HANDLER(Name, Method, Data)                 \
    class Name : public virtual IEventSystemHandler {              \
    public:                                                        \
        virtual void Method(Data& eventData) = 0;                  \
    };

// The third argument fixes the data type a handler sees; the matching function in ExecuteEvents
// must cast to the same type.
VITREL_POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
VITREL_POINTER_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
VITREL_POINTER_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
VITREL_POINTER_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
VITREL_POINTER_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
VITREL_POINTER_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
VITREL_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
VITREL_POINTER_HANDLER(IDragHandler, OnDrag, PointerEventData)
VITREL_POINTER_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
VITREL_POINTER_HANDLER(IDropHandler, OnDrop, PointerEventData)
VITREL_POINTER_HANDLER(IScrollHandler, OnScroll, PointerEventData)
VITREL_POINTER_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
VITREL_POINTER_HANDLER(ISelectHandler, OnSelect, BaseEventData)
VITREL_POINTER_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
VITREL_POINTER_HANDLER(IMoveHandler, OnMove, AxisEventData)
VITREL_POINTER_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
VITREL_POINTER_HANDLER(ICancelHandler, OnCancel, BaseEventData)

#undef VITREL_POINTER_HANDLER

}  // namespace Engine
