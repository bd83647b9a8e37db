/*
 * Hands out the screen's content through its interface, a conversion that needs UIContentData's
 * full type, and registers the two private fields under their authored names.
 */
#include "ui/screens/framework/UIViewData.h"

#include "engine/content/ContentType.h"
#include "ui/screens/framework/UIContentData.h"

namespace Vitrel::UI::Data {

std::shared_ptr<Mirel::UI::Data::IUIControllerData> UIViewData::Content() const { return _content; }

void UIViewData::Register() {
    Engine::ContentType<UIViewData>("Vitrel.UI.Data.UIViewData")
        .Field("_content", &UIViewData::_content)
        .Field("_modalType", &UIViewData::_modalType);
}

}  // namespace Vitrel::UI::Data
