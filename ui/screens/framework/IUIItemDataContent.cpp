/*
 * Reads an item member as a plain asset first, then casts that asset to the item interface.
 */
#include "ui/screens/framework/IUIItemDataContent.h"

#include <string>

namespace Engine {

void ContentValue<std::shared_ptr<Vitrel::UI::Data::IUIItemData>>::Read(
    const ContentNode& node, std::shared_ptr<Vitrel::UI::Data::IUIItemData>& value, ContentReader& reader) {
    std::shared_ptr<Asset> asset;
    const int before = reader.errorCount();
    ContentValue<std::shared_ptr<Asset>>::Read(node, asset, reader);
    // The asset read has reported its own error; value keeps what it held.
    if (reader.errorCount() != before) return;
    value = std::dynamic_pointer_cast<Vitrel::UI::Data::IUIItemData>(asset);
    if (asset && !value) reader.Error("'" + asset->name() + "' is not a menu item");
}

}  // namespace Engine
