#pragma once
// The texts a leaderboard list shows in place of rows: no data, loading,
// signed out and no internet. It is an item only by its contract: every
// other item member throws Base::NotImplementedException.
#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "ui/screens/framework/IUIItemData.h"

namespace Vitrel::UI::Actions {
class UIActionsContext;
}

namespace Vitrel::UI::Data {

class LeaderboardItemData : public Engine::DataAsset, public IUIItemData {
public:
    Corvane::Localisation::LocalisedValue LocalisedText() const override;
    std::shared_ptr<Mirel::Localization::IRxLocale> Text() const override;
    std::shared_ptr<Engine::Sprite> Icon() const override;
    Engine::MeshTextFontStyles FontStyle() const override;
    Engine::Color Color() const override;
    float FontSize() const override;
    Engine::MeshTextAlignment FontAlignment() const override;
    std::shared_ptr<Engine::Font> Font() const override { return nullptr; }
    void Submit() override;

    std::shared_ptr<Mirel::Localization::IRxLocale> NoDataText() const { return Reactive(_noDataLabel); }
    std::shared_ptr<Mirel::Localization::IRxLocale> LoadingText() const { return Reactive(_loadingLabel); }
    std::shared_ptr<Mirel::Localization::IRxLocale> SignedOutText() const { return Reactive(_signedOut); }
    std::shared_ptr<Mirel::Localization::IRxLocale> NoInternetText() const { return Reactive(_noInternet); }

    static void RegisterContentType();

private:
    std::shared_ptr<Mirel::Localization::IRxLocale> Reactive(const std::string& key) const;

    std::shared_ptr<Actions::UIActionsContext> _uiContext;
    std::string _noDataLabel;
    std::string _loadingLabel;
    std::string _signedOut;
    std::string _noInternet;
};

}  // namespace Vitrel::UI::Data
