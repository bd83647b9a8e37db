#pragma once
// One row of the controls list: a control's name, its description and its
// glyph. A row is never pressed.
#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "ui/screens/framework/IUIItemData.h"
#include "ui/screens/framework/IconType.h"

namespace Vitrel::UI::Actions {
class UIActionsContext;
}
namespace Vitrel::Resources {
class UIResourcesProvider;
}

namespace Vitrel::UI::Data {

class ControlsItemData : public Engine::DataAsset, public IUIItemData {
public:
    // Throws Base::NotImplementedException: rows show ControlName instead.
    Corvane::Localisation::LocalisedValue LocalisedText() const override;
    std::shared_ptr<Mirel::Localization::IRxLocale> Text() const override { return nullptr; }
    std::shared_ptr<Engine::Sprite> Icon() const override;
    Engine::MeshTextFontStyles FontStyle() const override { return _fontStyle; }
    Engine::Color Color() const override { return Engine::Color::white(); }
    float FontSize() const override { return _fontFontSize; }
    Engine::MeshTextAlignment FontAlignment() const override { return _fontAlignment; }
    std::shared_ptr<Engine::Font> Font() const override { return nullptr; }
    void Submit() override {}

    std::shared_ptr<Mirel::Localization::IRxLocale> ControlName() const;
    std::shared_ptr<Mirel::Localization::IRxLocale> ControlDesc() const;

    static void RegisterContentType();

private:
    std::shared_ptr<Resources::UIResourcesProvider> _uiResources;
    std::shared_ptr<Actions::UIActionsContext> _uiContext;
    std::string _controlDesc;
    std::string _controlName;
    IconType _controlIcon = IconType::None;
    Engine::MeshTextFontStyles _fontStyle = Engine::MeshTextFontStyles::UpperCase;
    float _fontFontSize = 18.0f;
    Engine::MeshTextAlignment _fontAlignment = Engine::MeshTextAlignment::Center;
};

}  // namespace Vitrel::UI::Data
