#pragma once
// One entry's view in a first-generation menu, as the content selector
// drives it.
#include "base/Event.h"

namespace Engine {
class GameObject;
}

namespace Vitrel::UI::Controllers {

class IUIItem {
public:
    virtual ~IUIItem() = default;

    // Raised with the item itself when a pointer (or its own list) asks for
    // it to be the selection.
    Base::Event<IUIItem*> Selected;

    virtual void DoSelect() = 0;
    virtual void DoDeselect() = 0;
    // A move across the selector's axis, such as an option's next value.
    virtual void DoNext() = 0;
    virtual void DoPrev() = 0;
    virtual void DoSubmit() = 0;
    // The entry's scene object; scrollers show and hide it.
    virtual Engine::GameObject* ItemObject() = 0;
};

}  // namespace Vitrel::UI::Controllers
