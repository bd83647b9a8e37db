#pragma once
// A screen's authored header: a localisation key, an optional icon, and the
// shared actions context and icon table it is drawn with. The asset is
// shared by every screen that shows it and lives for the whole run, so it
// keeps only the subscription of its last Draw.
#include <memory>
#include <string>

#include "base/Disposable.h"
#include "engine/content/Asset.h"
#include "localisation/IRxLocale.h"
#include "ui/screens/framework/IUIContentHeader.h"
#include "ui/screens/framework/IconType.h"

namespace Vitrel::UI::Actions {
class UIActionsContext;
}
namespace Vitrel::Resources {
class UIResourcesProvider;
}

namespace Vitrel::UI::Data::Content {

class MenuHeader final : public Engine::DataAsset, public IUIContentHeader {
public:
    Corvane::Localisation::LocalisedValue LocalisedText() const override { return _text; }
    // The icon's picture on `image` when there is both, else the key's text
    // on `label`, followed through language changes until the next Draw.
    void Draw(Corvane::UI::SmartText* label, Engine::UI::Image* image) override;
    const std::string& Text() const override { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    IconType Icon() const { return _icon; }

    static void Register();

private:
    std::string _text;
    IconType _icon = IconType::None;
    std::shared_ptr<Actions::UIActionsContext> _uiContext;
    std::shared_ptr<Resources::UIResourcesProvider> _uiResources;
    // The string is held with its subscription: one nobody holds stops
    // following the language.
    std::shared_ptr<Mirel::Localization::IRxLocale> m_textLocale;
    Base::Disposable _disposable;
};

}  // namespace Vitrel::UI::Data::Content
