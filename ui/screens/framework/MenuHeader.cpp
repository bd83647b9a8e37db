#include "ui/screens/framework/MenuHeader.h"

#include "engine/content/ContentType.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace Vitrel::UI::Data::Content {

void MenuHeader::Register() {
    Engine::ContentType<MenuHeader>("Vitrel.UI.Data.Content.MenuHeader")
        .Field("_text", &MenuHeader::_text)
        .Field("_icon", &MenuHeader::_icon)
        .Field("_uiContext", &MenuHeader::_uiContext)
        .Field("_uiResources", &MenuHeader::_uiResources);
}

}  // namespace Vitrel::UI::Data::Content
