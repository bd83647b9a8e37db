/*
 * Gives content the text names of the options menu types, their bases and the members it can fill.
 * One call to RegisterOptionsContentTypes runs the whole list; each entry ties a name to a C++
 * type and pairs field names with member pointers. For the common menu and the languages menu, the
 * row types come first, then the grid that shows them, then the screen that holds the grid.
 */
#include "ui/menus/options/OptionsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/options/CommonMenuScreen.h"
#include "ui/menus/options/ControlsScreen.h"
#include "ui/menus/options/LanguagesScreen.h"

namespace Vitrel::UI {

void RegisterOptionsContentTypes() {
    static std::once_flag s_once;
    // call_once makes a concurrent caller wait until the whole list has run, so nobody goes on
    // with half the types registered. If an entry throws, the flag stays unset and the next call
    // starts again from the first entry.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        // Adds no fields of its own; it is the link through which the common rows reach
        // ScrollGridObject.
        ContentType<ACommonMenuItem>("Vitrel.UI.ACommonMenuItem").Base<Corvane::UI::ScrollGridObject>();
        ContentType<ACommonMenuFramedItem>("Vitrel.UI.ACommonMenuFramedItem")
            .Base<ACommonMenuItem>()
            .Field("m_selectedState", &ACommonMenuFramedItem::m_selectedState);
        // Sits directly on ACommonMenuItem, so unlike the option and the slider it has no
        // m_selectedState.
        ContentType<CommonMenuButton>("Vitrel.UI.CommonMenuButton")
            .Base<ACommonMenuItem>()
            .Field("m_superButton", &CommonMenuButton::m_superButton);
        // The base chain runs through ACommonMenuFramedItem and ACommonMenuItem to
        // ScrollGridObject, so m_selectedState is not listed again here.
        ContentType<CommonMenuOption>("Vitrel.UI.CommonMenuOption")
            .Base<ACommonMenuFramedItem>()
            .Field("m_label", &CommonMenuOption::m_label)
            .Field("m_value", &CommonMenuOption::m_value)
            .Field("m_leftButton", &CommonMenuOption::m_leftButton)
            .Field("m_rightButton", &CommonMenuOption::m_rightButton);
        ContentType<CommonMenuSlider>("Vitrel.UI.CommonMenuSlider")
            .Base<ACommonMenuFramedItem>()
            .Field("m_muteButton", &CommonMenuSlider::m_muteButton)
            .Field("m_volumeSlider", &CommonMenuSlider::m_volumeSlider)
            .Field("m_sliderThumbDisabled", &CommonMenuSlider::m_sliderThumbDisabled)
            .Field("m_sliderFill", &CommonMenuSlider::m_sliderFill)
            .Field("m_fakeSliderFill", &CommonMenuSlider::m_fakeSliderFill);
        using List = CommonMenuScrollGrid;
        ContentType<List>("Vitrel.UI.CommonMenuScrollGrid")
            .Field("m_scrollGrid", &List::m_scrollGrid)
            .Field("m_buttonPrefab", &List::m_buttonPrefab)
            .Field("m_sliderPrefab", &List::m_sliderPrefab)
            .Field("m_optionPrefab", &List::m_optionPrefab)
            .Field("m_navigationTweenDuration", &List::m_navigationTweenDuration);
        ContentType<CommonMenuScreen>("Vitrel.UI.CommonMenuScreen")
            .Field("m_selectionHandler", &CommonMenuScreen::m_selectionHandler)
            .Field("m_leftHint", &CommonMenuScreen::m_leftHint)
            .Field("m_rightHint", &CommonMenuScreen::m_rightHint)
            .Field("m_flipInputForRTLLanguage", &CommonMenuScreen::m_flipInputForRTLLanguage)
            .Field("m_headerText", &CommonMenuScreen::m_headerText)
            .Field("m_menuScrollGrid", &CommonMenuScreen::m_menuScrollGrid);
        ContentType<LanguageItem>("Vitrel.UI.LanguageItem")
            .Base<Corvane::UI::ScrollGridObject>()
            .Field("m_toggle", &LanguageItem::m_toggle)
            .Field("m_buttonAudio", &LanguageItem::m_buttonAudio);
        // These names carry no m_ prefix because the struct's members have none. The grid's
        // m_fontMap below is a vector of this type.
        ContentType<LanguageFontMap>("Vitrel.UI.LanguageFontMap")
            .Field("Language", &LanguageFontMap::Language)
            .Field("Font", &LanguageFontMap::Font);
        using Grid = LanguageScrollGrid;
        ContentType<Grid>("Vitrel.UI.LanguageScrollGrid")
            .Field("m_scrollGrid", &Grid::m_scrollGrid)
            .Field("m_itemPrefab", &Grid::m_itemPrefab)
            .Field("m_navigationTweenDuration", &Grid::m_navigationTweenDuration)
            .Field("m_defaultFont", &Grid::m_defaultFont)
            .Field("m_fontMap", &Grid::m_fontMap);
        // LanguagesScreen itself declares only m_languageScrollGrid; the other four members are
        // inherited. The entry names no base, so the inherited members are listed by hand, as they
        // are for the other screens here.
        ContentType<LanguagesScreen>("Vitrel.UI.LanguagesScreen")
            .Field("m_selectionHandler", &LanguagesScreen::m_selectionHandler)
            .Field("m_leftHint", &LanguagesScreen::m_leftHint)
            .Field("m_rightHint", &LanguagesScreen::m_rightHint)
            .Field("m_flipInputForRTLLanguage", &LanguagesScreen::m_flipInputForRTLLanguage)
            .Field("m_languageScrollGrid", &LanguagesScreen::m_languageScrollGrid);
        ContentType<ControlsScreen>("Vitrel.UI.ControlsScreen")
            .Field("m_selectionHandler", &ControlsScreen::m_selectionHandler)
            .Field("m_leftHint", &ControlsScreen::m_leftHint)
            .Field("m_rightHint", &ControlsScreen::m_rightHint)
            .Field("m_flipInputForRTLLanguage", &ControlsScreen::m_flipInputForRTLLanguage)
            .Field("m_slider", &ControlsScreen::m_slider)
            .Field("m_sliderText", &ControlsScreen::m_sliderText)
            .Field("m_hideJoysticksToggle", &ControlsScreen::m_hideJoysticksToggle)
            .Field("m_hideJoysticksMode", &ControlsScreen::m_hideJoysticksMode)
            .Field("m_showJoysticksMode", &ControlsScreen::m_showJoysticksMode)
            .Field("m_vibrationOption", &ControlsScreen::m_vibrationOption);
    });
}

}  // namespace Vitrel::UI
