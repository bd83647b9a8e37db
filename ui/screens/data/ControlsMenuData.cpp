#include "ui/screens/data/ControlsMenuData.h"

#include "engine/content/ContentType.h"

namespace Vitrel::UI::Data::Content {

void ControlsMenuData::RegisterContentType() {
    Engine::ContentType<ControlsMenuData>("Vitrel.UI.Data.Content.ControlsMenuData")
        .Base<UIContentData>()
        .Field("_header", &ControlsMenuData::_header)
        .Field("_items", &ControlsMenuData::_items);
}

}  // namespace Vitrel::UI::Data::Content
