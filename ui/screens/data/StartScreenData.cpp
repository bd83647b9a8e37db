/*
 * Registers the title screen's type with no fields of its own, only the UIContentData base.
 */
#include "ui/screens/data/StartScreenData.h"

#include "engine/content/ContentType.h"

namespace Vitrel::UI::Data::Content {

void StartScreenData::RegisterContentType() {
    Engine::ContentType<StartScreenData>("Vitrel.UI.Data.Content.StartScreenData").Base<UIContentData>();
}

}  // namespace Vitrel::UI::Data::Content
