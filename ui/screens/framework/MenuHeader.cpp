/*
 * Draws a header as text or as a picture, and keeps the text following the language until the next
 * Draw.
 */
#include "ui/screens/framework/MenuHeader.h"

#include "base/Assert.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "ui/framework/text/SmartText.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace Vitrel::UI::Data::Content {

void MenuHeader::Draw(Corvane::UI::SmartText* label, Engine::UI::Image* image) {
    // An icon without an image falls back to text: the label stays active.
    const bool showIcon = _icon != IconType::None && image != nullptr;

    // The old subscription ends before its string is released, so the previously drawn label gets
    // no more text from this header.
    _disposable.Dispose();
    m_textLocale.reset();
    if (VITREL_CHECK(label != nullptr)) {
        m_textLocale = Actions::UIActionsContext::Localize(_uiContext.get(), _text);
        // The header outlives the screens that draw it: a label destroyed with
        // its screen is skipped, not written, on a later language change.
        Engine::Ref<Corvane::UI::SmartText> target(label);
        _disposable = m_textLocale->Subscribe([target](const std::string& text) {
            if (Corvane::UI::SmartText* live = target.get()) live->SetTextUtf8(text);
        });
        // With an icon the label is only hidden; its text is still subscribed.
        label->gameObject()->SetActive(!showIcon);
    }

    if (image) {
        image->gameObject()->SetActive(showIcon);
        // Without a resources provider the image is active but has a null sprite.
        if (showIcon) image->SetSprite(_uiResources ? _uiResources->GetIcon(_icon) : nullptr);
    }
}

void MenuHeader::Register() {
    Engine::ContentType<MenuHeader>("Vitrel.UI.Data.Content.MenuHeader")
        .Field("_text", &MenuHeader::_text)
        .Field("_icon", &MenuHeader::_icon)
        .Field("_uiContext", &MenuHeader::_uiContext)
        .Field("_uiResources", &MenuHeader::_uiResources);
}

}  // namespace Vitrel::UI::Data::Content
