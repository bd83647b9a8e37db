/*
 * Binds the mode carousel's own fields to their content names on top of UIContentData's; the cards
 * and the scores data it points to are separate types with their own registration.
 */
#include "ui/screens/data/ModeMenuData.h"

#include "engine/content/ContentType.h"

namespace Vitrel::UI::Data::Content {

void ModeMenuData::RegisterContentType() {
    Engine::ContentType<ModeMenuData>("Vitrel.UI.Data.Content.ModeMenuData")
        .Base<UIContentData>()
        .Field("_header", &ModeMenuData::_header)
        .Field("_items", &ModeMenuData::_items)
        .Field("_defaultSelected", &ModeMenuData::_defaultSelected)
        .Field("_modeMenuScoresData", &ModeMenuData::_modeMenuScoresData);
}

}  // namespace Vitrel::UI::Data::Content
