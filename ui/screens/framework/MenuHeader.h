#pragma once
// A screen's authored header: a localisation key, an optional icon, and the
// shared actions context and icon table it is drawn with.
#include <memory>
#include <string>

#include "engine/content/Asset.h"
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
    const std::string& Text() const override { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    IconType Icon() const { return _icon; }

    static void Register();

private:
    std::string _text;
    IconType _icon = IconType::None;
    std::shared_ptr<Actions::UIActionsContext> _uiContext;
    std::shared_ptr<Resources::UIResourcesProvider> _uiResources;
};

}  // namespace Vitrel::UI::Data::Content
