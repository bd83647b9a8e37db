/*
 * Sends one event to one object or up its parent chain, using a handler interface T and a small
 * static function that calls T's method. Handles decides which components count, and both sending
 * and the "can it handle this" queries go through it, so they agree. Callers choose the function
 * and the event data together, because the data is cast to the handler's type without a check.
 */
#pragma once
// Delivers an event to the handlers on an object: every enabled component
// implementing the handler interface, in component order. The hierarchy
// form goes up from the object to the first one that has a handler.
#include <exception>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {

class ExecuteEvents {
public:
    // A plain function pointer, so the static functions below can be passed directly; a lambda
    // fits only if it captures nothing.
    template <typename T>
    using EventFunction = void (*)(T& handler, BaseEventData& eventData);

    // True when at least one handler got the event.
    template <typename T>
    static bool Execute(GameObject* target, BaseEventData& eventData, EventFunction<T> functor) {
        // A null or inactive target receives nothing and counts as not handled, which lets
        // ExecuteHierarchy go on to the parent.
        if (!target || !target->activeInHierarchy()) return false;
        // Handlers are gathered before the first call, since a handler may add, remove or destroy
        // components while the event is going out. One added meanwhile does not get this event.
        std::vector<Ref<Component>> handlers;
        for (size_t i = 0; i < target->componentCount(); ++i) {
            Component* c = target->GetComponentAt(i);
            if (Handles<T>(c)) handlers.emplace_back(c);
        }
        for (auto& ref : handlers) {
            Component* c = ref.get();
            // An earlier handler may have destroyed this component.
            if (!c) continue;
            try {
                functor(*dynamic_cast<T*>(c), eventData);
            } catch (...) {
                // An exception is logged and the remaining handlers still get the event.
                Debug::LogException(std::current_exception());
            }
        }
        // Tells whether handlers were found, not whether they succeeded: one that threw still
        // counts.
        return !handlers.empty();
    }

    // The event without event data: handlers get NoEventData().
    template <typename T>
    static bool Execute(GameObject* target, EventFunction<T> functor) {
        return Execute<T>(target, NoEventData(), functor);
    }

    // The object that received the event, or null.
    template <typename T>
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& eventData, EventFunction<T> functor) {
        // Stops at the first object with a handler, whether or not the handler marked the data as
        // used. With a button under a panel, a click on the button's label goes label, button, and
        // never reaches the panel if the button handles it.
        for (GameObject* go = root; go; go = go->parentObject())
            if (Execute<T>(go, eventData, functor)) return go;
        return nullptr;
    }

    // Applies the same conditions as Execute but sends nothing, so an object found by
    // GetEventHandler is one that Execute would deliver to at that moment.
    template <typename T>
    static bool CanHandleEvent(GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (size_t i = 0; i < go->componentCount(); ++i)
            if (Handles<T>(go->GetComponentAt(i))) return true;
        return false;
    }

    // The first object from `root` upwards that can handle T, or null.
    template <typename T>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go; go = go->parentObject())
            if (CanHandleEvent<T>(go)) return go;
        return nullptr;
    }

    static void pointerEnterHandler(IPointerEnterHandler& h, BaseEventData& d) { h.OnPointerEnter(Pointer(d)); }
    static void pointerExitHandler(IPointerExitHandler& h, BaseEventData& d) { h.OnPointerExit(Pointer(d)); }
    static void pointerDownHandler(IPointerDownHandler& h, BaseEventData& d) { h.OnPointerDown(Pointer(d)); }
    static void pointerUpHandler(IPointerUpHandler& h, BaseEventData& d) { h.OnPointerUp(Pointer(d)); }
    static void pointerClickHandler(IPointerClickHandler& h, BaseEventData& d) { h.OnPointerClick(Pointer(d)); }
    static void initializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& d) {
        h.OnInitializePotentialDrag(Pointer(d));
    }
    static void beginDragHandler(IBeginDragHandler& h, BaseEventData& d) { h.OnBeginDrag(Pointer(d)); }
    static void dragHandler(IDragHandler& h, BaseEventData& d) { h.OnDrag(Pointer(d)); }
    static void endDragHandler(IEndDragHandler& h, BaseEventData& d) { h.OnEndDrag(Pointer(d)); }
    static void dropHandler(IDropHandler& h, BaseEventData& d) { h.OnDrop(Pointer(d)); }
    static void scrollHandler(IScrollHandler& h, BaseEventData& d) { h.OnScroll(Pointer(d)); }
    static void updateSelectedHandler(IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }
    static void selectHandler(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
    static void deselectHandler(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }
    // The cast is unchecked: a move event must be sent with AxisEventData.
    static void moveHandler(IMoveHandler& h, BaseEventData& d) { h.OnMove(static_cast<AxisEventData&>(d)); }
    static void submitHandler(ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }
    static void cancelHandler(ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }

private:
    // Also unchecked. The data must really be PointerEventData, which holds for NoEventData() too.
    static PointerEventData& Pointer(BaseEventData& d) { return static_cast<PointerEventData&>(d); }

    // The cast goes sideways from Component to an unrelated interface, so it needs dynamic_cast;
    // null gives false. A Behaviour must be active and enabled, while a component that is not a
    // Behaviour has no such state and counts whenever it implements T.
    template <typename T>
    static bool Handles(Component* c) {
        if (!dynamic_cast<T*>(c)) return false;
        auto* b = dynamic_cast<Behaviour*>(c);
        return !b || b->isActiveAndEnabled();
    }
};

}  // namespace Engine
