#pragma once
// What the input routing asks of a menu's selection.
#include "base/Event.h"
#include "ui/menus/controllers/IUIItem.h"
#include "ui/menus/controllers/InputDirection.h"

namespace Vitrel::UI::Controllers {

class IUIContentSelector {
public:
    virtual ~IUIContentSelector() = default;

    // Raised with the selected position (-1: nothing selected).
    Base::Event<int> SelectedIndexChanged;

    virtual void Next(InputDirection direction) = 0;
    virtual void Prev(InputDirection direction) = 0;
    virtual void Submit() = 0;
    virtual void ForceSelect(IUIItem* item) = 0;
    virtual void Dispose() = 0;
    virtual void SetActivatedState(bool state) = 0;
    virtual int GetCurrentSelectedIndex() = 0;
};

}  // namespace Vitrel::UI::Controllers
