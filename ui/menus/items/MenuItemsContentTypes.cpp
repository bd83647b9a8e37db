/*
 * Ties string names to the menu entry classes, their factory and the members that authored content
 * fills. The strings are separate from the C++ identifiers, so renaming a member does not rename
 * its key.
 */
#include "ui/menus/items/MenuItemsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/items/LeaderboardListItem.h"
#include "ui/menus/items/MenuItem.h"
#include "ui/menus/items/ModeMenuItem.h"
#include "ui/menus/items/OptionItem.h"
#include "ui/menus/items/UIViewItemFactory.h"

namespace Vitrel::UI {

void RegisterMenuItemsContentTypes() {
    static std::once_flag s_once;
    // The first call registers; later calls skip the lambda, and a call made at the same time
    // waits for the first to finish.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        using namespace Components;
        ContentType<MenuItem>("Vitrel.UI.Components.MenuItem")
            .Field("_animator", &MenuItem::_animator)
            .Field("_icon", &MenuItem::_icon)
            .Field("_label", &MenuItem::_label);
        // Base names MenuItem, registered just above, instead of repeating its three fields here.
        ContentType<OptionItem>("Vitrel.UI.Components.OptionItem")
            .Base<MenuItem>()
            .Field("_value", &OptionItem::_value)
            .Field("_nextBtn", &OptionItem::_nextBtn)
            .Field("_prebBtn", &OptionItem::_prebBtn);
        // The row's texts, flags and default colour are private run-time state and stay out of
        // this list.
        ContentType<LeaderboardListItem>("Vitrel.UI.Components.LeaderboardListItem")
            .Field("_rating", &LeaderboardListItem::_rating)
            .Field("_name", &LeaderboardListItem::_name)
            .Field("_count", &LeaderboardListItem::_count)
            .Field("_selected", &LeaderboardListItem::_selected)
            .Field("_selectedColor", &LeaderboardListItem::_selectedColor)
            .Field("_defaultLabel", &LeaderboardListItem::_defaultLabel);
        // The copy constructor carries over these same six members, so a new authored field has to
        // be added in both places or clones lose it.
        ContentType<ModeMenuItem>("Vitrel.UI.Components.ModeMenuItem")
            .Field("_initRoot", &ModeMenuItem::_initRoot)
            .Field("_unlockedRoot", &ModeMenuItem::_unlockedRoot)
            .Field("_lockedRoot", &ModeMenuItem::_lockedRoot)
            .Field("_unlockedImage", &ModeMenuItem::_unlockedImage)
            .Field("_lockedImage", &ModeMenuItem::_lockedImage)
            .Field("_borders", &ModeMenuItem::_borders);
        ContentType<Data::UIViewItemFactory>("Vitrel.UI.Data.UIViewItemFactory")
            .Field("_menuItem", &Data::UIViewItemFactory::_menuItem)
            .Field("_menuItemVitrelFont", &Data::UIViewItemFactory::_menuItemVitrelFont)
            .Field("_optionItem", &Data::UIViewItemFactory::_optionItem);
    });
}

}  // namespace Vitrel::UI
