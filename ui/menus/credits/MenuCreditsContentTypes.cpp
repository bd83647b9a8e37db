/*
 * Makes the credits data, the credits screen with its two line types, and the CreditsMenu and
 * ControlsMenu pages known to the content system. Each registration ties a type name and field
 * names, given as strings, to C++ types and member pointers. The whole set runs once per process,
 * however often the function is called.
 */
#include "ui/menus/credits/MenuCreditsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/credits/ControlsMenu.h"
#include "ui/menus/credits/CreditsMenu.h"
#include "ui/menus/credits/CreditsScreen.h"

namespace Vitrel::UI {

void RegisterMenuCreditsContentTypes() {
    static std::once_flag s_once;
    // Callers on other threads wait here until the first has finished, so each returns with all
    // the types registered. Were the registration to throw, the flag would stay unset and the next
    // call would try again.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        // The data brings its own registration; the screen below refers to it through
        // m_lumoraCreditsData.
        CreditsData::RegisterContentType();
        ContentType<CreditsItemImage>("Vitrel.UI.CreditsItemImage")
            .Base<Corvane::UI::ScrollGridObject>()
            .Field("m_image", &CreditsItemImage::m_image);
        ContentType<CreditsItemText>("Vitrel.UI.CreditsItemText")
            .Base<Corvane::UI::ScrollGridObject>()
            .Field("m_text", &CreditsItemText::m_text);
        // Lists all the members the class marks as authored. A new one needs a line here too.
        ContentType<CreditsScreen>("Vitrel.UI.CreditsScreen")
            .Base<GenericScreen>()
            .Field("m_lumoraCreditsData", &CreditsScreen::m_lumoraCreditsData)
            .Field("m_scrollGrid", &CreditsScreen::m_scrollGrid)
            .Field("m_loopingScrollRect", &CreditsScreen::m_loopingScrollRect)
            .Field("m_blankSpan", &CreditsScreen::m_blankSpan)
            .Field("m_vitrelLogoPrefab", &CreditsScreen::m_vitrelLogoPrefab)
            .Field("m_largeImagePrefab", &CreditsScreen::m_largeImagePrefab)
            .Field("m_smallImagePrefab", &CreditsScreen::m_smallImagePrefab)
            .Field("m_titlePrefab", &CreditsScreen::m_titlePrefab)
            .Field("m_namePrefab", &CreditsScreen::m_namePrefab);
        // The strings repeat the members' spelling letter for letter, _contentRectTranform and
        // _srollViewRectTransform included. Renaming a member leaves its string as it was, so the
        // registered name does not follow by itself.
        ContentType<CreditsMenu>("Vitrel.UI.CreditsMenu")
            .Field("_content", &CreditsMenu::_content)
            .Field("_contentRectTranform", &CreditsMenu::_contentRectTranform)
            .Field("_scrollViewScrollRect", &CreditsMenu::_scrollViewScrollRect)
            .Field("_srollViewRectTransform", &CreditsMenu::_srollViewRectTransform)
            .Field("_hint", &CreditsMenu::_hint)
            .Field("_label", &CreditsMenu::_label)
            .Field("_image", &CreditsMenu::_image)
            .Field("_space", &CreditsMenu::_space)
            .Field("_scrollingSpeed", &CreditsMenu::_scrollingSpeed);
        ContentType<ControlsMenu>("Vitrel.UI.ControlsMenu")
            .Field("_header", &ControlsMenu::_header)
            .Field("_controlDescriptionGrid", &ControlsMenu::_controlDescriptionGrid)
            .Field("_iconsGrid", &ControlsMenu::_iconsGrid)
            .Field("_controlButtonNamesGrid", &ControlsMenu::_controlButtonNamesGrid)
            .Field("_controlDescTemplate", &ControlsMenu::_controlDescTemplate)
            .Field("_controlNameTemplate", &ControlsMenu::_controlNameTemplate)
            .Field("_controlIcon", &ControlsMenu::_controlIcon)
            .Field("_hint", &ControlsMenu::_hint);
    });
}

}  // namespace Vitrel::UI
