#pragma once
// A popup's content: header, message (the content's text key), footer and
// touch-hint keys, a picture, and the message's text style.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/MeshTextStyle.h"
#include "ui/screens/framework/IconType.h"
#include "ui/screens/framework/MenuHeader.h"
#include "ui/screens/framework/UIContentData.h"

namespace Engine {
class Sprite;
}

namespace Vitrel::UI::Data::Content {

class PopupContentData : public UIContentData {
public:
    std::vector<std::shared_ptr<IUIItemData>> Items() const override { return {}; }
    int SelectedIndex() const override { return 0; }
    std::shared_ptr<IUIContentHeader> Header() const override { return _header; }

    float ContentFontSize() const { return _fontSize; }
    Engine::MeshTextFontStyles ContentFontStyle() const { return _fontStyle; }
    Engine::MeshTextAlignment ContentTextAlignment() const { return _textAlignment; }
    bool FontAutoSize() const { return _fontAutoSize; }
    // Null without a footer key (empty or a single space).
    std::shared_ptr<Mirel::Localization::IRxLocale> Footer() const;
    std::shared_ptr<Mirel::Localization::IRxLocale> ContentMessage() const;
    // The icon's sprite, else the raw sprite (null when neither is set).
    std::shared_ptr<Engine::Sprite> ContentImage() const;
    Corvane::Localisation::LocalisedValue LocalisedTouchText() const { return m_touchText; }

    static void RegisterContentType();

private:
    std::shared_ptr<MenuHeader> _header;
    std::string _footer;
    IconType _contentIcon = IconType::None;
    bool _fontAutoSize = false;
    float _fontSize = 18.0f;
    Engine::MeshTextFontStyles _fontStyle = Engine::MeshTextFontStyles::Normal;
    Engine::MeshTextAlignment _textAlignment = Engine::MeshTextAlignment::TopLeft;
    std::shared_ptr<Engine::Sprite> _rawIcon;
    std::string m_touchText;
};

}  // namespace Vitrel::UI::Data::Content
