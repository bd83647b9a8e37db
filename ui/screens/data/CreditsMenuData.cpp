#include "ui/screens/data/CreditsMenuData.h"

#include "engine/content/ContentType.h"

namespace Vitrel::UI::Data::Content {

void CreditsMenuData::RegisterContentType() {
    Engine::ContentType<CreditsMenuData>("Vitrel.UI.Data.Content.CreditsMenuData")
        .Base<UIContentData>()
        .Field("_header", &CreditsMenuData::_header)
        .Field("_items", &CreditsMenuData::_items);
}

}  // namespace Vitrel::UI::Data::Content
