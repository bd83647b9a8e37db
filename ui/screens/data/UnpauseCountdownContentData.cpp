/*
 * Registers the countdown content as a type that adds no fields, after running the registration of
 * its generic base.
 */
#include "ui/screens/data/UnpauseCountdownContentData.h"

#include "engine/content/ContentType.h"

namespace Vitrel::UI::Data::Content {

void UnpauseCountdownContentData::RegisterContentType() {
    GenericContentData::RegisterContentType();
    Engine::ContentType<UnpauseCountdownContentData>("Vitrel.UI.Data.Content.UnpauseCountdownContentData")
        .Base<GenericContentData>();
}

}  // namespace Vitrel::UI::Data::Content
