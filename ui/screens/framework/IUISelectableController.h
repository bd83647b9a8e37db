#pragma once
// A screen that can say which of its entries is selected, so the manager can
// restore that entry when the screen is made again after being covered.

namespace Vitrel::UI {

class IUISelectableController {
public:
    virtual ~IUISelectableController() = default;
    // -1 when nothing is selected.
    virtual int GetCurrentSelectedIndex() = 0;
};

}  // namespace Vitrel::UI
