#include "ui/screens/data/MenuContentData.h"

#include "engine/content/ContentType.h"

namespace Vitrel::UI::Data::Content {

std::vector<std::shared_ptr<IUIItemData>> MenuContentData::Items() const {
    return {_buttons.begin(), _buttons.end()};
}

void MenuContentData::RegisterContentType() {
    Engine::ContentType<MenuContentData>("Vitrel.UI.Data.Content.MenuContentData")
        .Base<UIContentData>()
        .Field("_buttons", &MenuContentData::_buttons)
        .Field("_loopMenu", &MenuContentData::_loopMenu)
        .Field("_defaultSelected", &MenuContentData::_defaultSelected)
        .Field("_header", &MenuContentData::_header)
        .Field("_worldName", &MenuContentData::_worldName)
        .Field("_levelName", &MenuContentData::_levelName);
}

}  // namespace Vitrel::UI::Data::Content
