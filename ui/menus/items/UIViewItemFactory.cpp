/*
 * Picks a template by the run-time class of the item data, clones it under the container and
 * initialises the clone.
 */
#include "ui/menus/items/UIViewItemFactory.h"

#include <typeinfo>

#include "base/Format.h"
#include "core/Log.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/data/UIItemData.h"
#include "ui/screens/data/UISelectItemData.h"

namespace Vitrel::UI::Data {

namespace {
template <typename T>
T* Make(const Engine::TemplateRef<T>& original, const char* field, Engine::Transform* container) {
    T* made = original ? original.Instantiate(container) : nullptr;
    // The field name is passed in so that the log tells which template gave nothing; the caller
    // then skips its Init and returns the null.
    if (!made) Corvane::Core::Log::Error(LogID::UI(), "UIViewItemFactory has no {0} template", field);
    return made;
}
}  // namespace

Controllers::IUIItem* UIViewItemFactory::CreateItem(const std::shared_ptr<IUIItemData>& data,
                                                    Engine::Transform* container) const {
    // Tested first, so a select item gets an option row even if it would also pass the UIItemData
    // cast below.
    if (auto select = std::dynamic_pointer_cast<UISelectItemData>(data)) {
        Components::OptionItem* option = Make(_optionItem, "_optionItem", container);
        if (option) option->InitOption(select);
        return option;
    }
    if (auto item = std::dynamic_pointer_cast<UIItemData>(data)) {
        Components::MenuItem* entry = item->VitrelFont() ? Make(_menuItemVitrelFont, "_menuItemVitrelFont", container)
                                                         : Make(_menuItem, "_menuItem", container);
        if (entry) entry->Init(item);
        return entry;
    }
    // Null data fails both casts and ends up here, so it is logged as "null" instead of being
    // dereferenced for typeid.
    const IUIItemData* given = data.get();
    Corvane::Core::Log::Error(LogID::UI(), "Unhandled type {0}", given ? typeid(*given).name() : "null");
    return nullptr;
}

}  // namespace Vitrel::UI::Data
