#include "ui/screens/data/GameplayContentData.h"

#include "engine/content/ContentType.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Data::Content {

void GameplayContentData::RegisterContentType() {
    Engine::ContentType<GameplayContentData>("Vitrel.UI.Data.Content.GameplayContentData")
        .Base<UIContentData>()
        .Field("ScoreAction", &GameplayContentData::ScoreAction)
        .Field("GameModeHintAction", &GameplayContentData::GameModeHintAction);
}

}  // namespace Vitrel::UI::Data::Content
