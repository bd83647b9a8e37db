/*
 * Registers the pause content in dependency order: the generic base, then the enum, then the type
 * whose m_pauseType field uses that enum. A new PauseType value also needs an entry in the name
 * table.
 */
#include "ui/screens/data/PauseContentData.h"

#include "engine/content/ContentType.h"

namespace Vitrel::UI::Data::Content {

void PauseContentData::RegisterContentType() {
    GenericContentData::RegisterContentType();
    Engine::ContentEnum<PauseType>("Vitrel.UI.Data.Content.PauseType",
                                   {{"Cinematic", PauseType::Cinematic}, {"Gameplay", PauseType::Gameplay}});
    Engine::ContentType<PauseContentData>("Vitrel.UI.Data.Content.PauseContentData")
        .Base<GenericContentData>()
        .Field("m_pauseType", &PauseContentData::m_pauseType);
}

}  // namespace Vitrel::UI::Data::Content
