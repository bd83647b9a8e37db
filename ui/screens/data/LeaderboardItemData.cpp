#include "ui/screens/data/LeaderboardItemData.h"

#include "base/Exceptions.h"
#include "engine/content/ContentType.h"
#include "ui/screens/data/ReactiveLabel.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace Vitrel::UI::Data {

Corvane::Localisation::LocalisedValue LeaderboardItemData::LocalisedText() const {
    throw Base::NotImplementedException();
}
std::shared_ptr<Mirel::Localization::IRxLocale> LeaderboardItemData::Text() const {
    throw Base::NotImplementedException();
}
std::shared_ptr<Engine::Sprite> LeaderboardItemData::Icon() const { throw Base::NotImplementedException(); }
Engine::MeshTextFontStyles LeaderboardItemData::FontStyle() const { throw Base::NotImplementedException(); }
Engine::Color LeaderboardItemData::Color() const { throw Base::NotImplementedException(); }
float LeaderboardItemData::FontSize() const { throw Base::NotImplementedException(); }
Engine::MeshTextAlignment LeaderboardItemData::FontAlignment() const { throw Base::NotImplementedException(); }
void LeaderboardItemData::Submit() { throw Base::NotImplementedException(); }

std::shared_ptr<Mirel::Localization::IRxLocale> LeaderboardItemData::Reactive(const std::string& key) const {
    return ReactiveLabel(_uiContext.get(), key, name());
}

void LeaderboardItemData::RegisterContentType() {
    Engine::ContentType<LeaderboardItemData>("Vitrel.UI.Data.LeaderboardItemData")
        .Field("_uiContext", &LeaderboardItemData::_uiContext)
        .Field("_noDataLabel", &LeaderboardItemData::_noDataLabel)
        .Field("_loadingLabel", &LeaderboardItemData::_loadingLabel)
        .Field("_signedOut", &LeaderboardItemData::_signedOut)
        .Field("_noInternet", &LeaderboardItemData::_noInternet);
}

}  // namespace Vitrel::UI::Data
