/*
 * Turns a popup's authored keys and icon into what the screen displays. Footer and message both go
 * through ReactiveLabel with the inherited context, while the picture comes from the resources
 * provider or the sprite set directly. The message key _text, the context and the provider are
 * inherited, which is why the field list below leaves them out.
 */
#include "ui/screens/data/PopupContentData.h"

#include "engine/content/ContentType.h"
#include "engine/render/RenderContentValues.h"
#include "ui/screens/data/ReactiveLabel.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace Vitrel::UI::Data::Content {

std::shared_ptr<Mirel::Localization::IRxLocale> PopupContentData::Footer() const {
    // Content writes a single space for "no footer"; it is no key to translate.
    return _footer.empty() || _footer == " " ? nullptr : ReactiveLabel(_uiContext.get(), _footer, name());
}

// Unlike Footer, this has no test for an empty key: an empty _text is still passed on to
// ReactiveLabel.
std::shared_ptr<Mirel::Localization::IRxLocale> PopupContentData::ContentMessage() const {
    return ReactiveLabel(_uiContext.get(), _text, name());
}

// The icon wins when both pictures are set. _rawIcon is used when there is no provider or when the
// provider returns null for _contentIcon.
std::shared_ptr<Engine::Sprite> PopupContentData::ContentImage() const {
    std::shared_ptr<Engine::Sprite> icon = _uiResources ? _uiResources->GetIcon(_contentIcon) : nullptr;
    return icon ? icon : _rawIcon;
}

void PopupContentData::RegisterContentType() {
    Engine::ContentType<PopupContentData>("Vitrel.UI.Data.Content.PopupContentData")
        .Base<UIContentData>()
        .Field("_header", &PopupContentData::_header)
        .Field("_footer", &PopupContentData::_footer)
        .Field("_contentIcon", &PopupContentData::_contentIcon)
        .Field("_fontAutoSize", &PopupContentData::_fontAutoSize)
        .Field("_fontSize", &PopupContentData::_fontSize)
        .Field("_fontStyle", &PopupContentData::_fontStyle)
        .Field("_textAlignment", &PopupContentData::_textAlignment)
        .Field("_rawIcon", &PopupContentData::_rawIcon)
        .Field("m_touchText", &PopupContentData::m_touchText);
}

}  // namespace Vitrel::UI::Data::Content
