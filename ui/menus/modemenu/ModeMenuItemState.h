#pragma once
// A card of the mode carousel as the screen decided it: its content and
// whether its mode is still locked. The screen and the strip share one list
// of these, so a lock the screen lifts reaches the cards.
#include <memory>
#include <vector>

#include "ui/screens/data/ModeMenuItemData.h"

namespace Vitrel::UI {

struct MenuItemState {
    std::shared_ptr<Data::ModeMenuItemData> Data;
    bool Locked = true;
};

using MenuItemStates = std::vector<MenuItemState>;

}  // namespace Vitrel::UI
