#pragma once
// Makes the entry views of the first-generation menus from item data: an
// option row for a select item, otherwise a plain entry in the game's
// display font or the plain one, as the item asks.
#include <memory>

#include "engine/content/Asset.h"
#include "engine/content/TemplateRef.h"
#include "ui/menus/controllers/IUIItem.h"
#include "ui/menus/items/MenuItem.h"
#include "ui/menus/items/OptionItem.h"

namespace Vitrel::UI::Data {

class UIViewItemFactory : public Engine::DataAsset {
public:
    // The new entry under `container`, or null (with an error) for an item
    // class it does not make or a template that is missing.
    Controllers::IUIItem* CreateItem(const std::shared_ptr<IUIItemData>& data, Engine::Transform* container) const;

    Engine::TemplateRef<Components::MenuItem> _menuItem;
    Engine::TemplateRef<Components::MenuItem> _menuItemVitrelFont;
    Engine::TemplateRef<Components::OptionItem> _optionItem;
};

}  // namespace Vitrel::UI::Data
