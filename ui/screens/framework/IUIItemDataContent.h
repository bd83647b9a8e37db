#pragma once
// How a member holding an item through its interface is read: null, a
// reference {"$ref": path} to an item asset, or an inline item with its own
// "$type". An asset that is not an item is an error of the file being read.
// Registrations of such members include this header.
#include <memory>

#include "engine/content/ContentValue.h"
#include "ui/screens/framework/IUIItemData.h"

namespace Engine {

template <>
struct ContentValue<std::shared_ptr<Vitrel::UI::Data::IUIItemData>> {
    static void Read(const ContentNode& node, std::shared_ptr<Vitrel::UI::Data::IUIItemData>& value,
                     ContentReader& reader);
};

}  // namespace Engine
