/*
 * Describes the carousel's classes to the content system: the card, the strip that is given a card
 * prefab, and the screen that refers to the strip. Each field name is a string paired with a
 * member pointer, so renaming a C++ member leaves the registered name as it was. The work sits in
 * one call_once, so later calls change nothing.
 */
#include "ui/menus/modemenu/ModeMenuContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/modemenu/ModeMenuScreen.h"

namespace Vitrel::UI {

void RegisterModeMenuContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        using Engine::ContentType;
        ContentType<ModeMenuScrollItem>("Vitrel.UI.ModeMenuScrollItem")
            .Base<Corvane::UI::ScrollGridObject>()
            .Field("m_image", &ModeMenuScrollItem::m_image)
            .Field("m_lockedColour", &ModeMenuScrollItem::m_lockedColour)
            .Field("m_lockImage", &ModeMenuScrollItem::m_lockImage)
            .Field("m_selectedState", &ModeMenuScrollItem::m_selectedState);
        using Strip = ModeMenuScrollGrid;
        ContentType<Strip>("Vitrel.UI.ModeMenuScrollGrid")
            .Field("m_scrollRect", &Strip::m_scrollRect)
            .Field("m_scrollGrid", &Strip::m_scrollGrid)
            .Field("m_itemPrefab", &Strip::m_itemPrefab)
            .Field("m_text", &Strip::m_text)
            .Field("m_navigationTweenDuration", &Strip::m_navigationTweenDuration)
            .Field("m_glowHighlight", &Strip::m_glowHighlight)
            .Field("m_itemScaleOffsetFromCenter", &Strip::m_itemScaleOffsetFromCenter)
            .Field("m_itemScale", &Strip::m_itemScale)
            .Field("m_backButton", &Strip::m_backButton)
            .Field("m_leaderboardsButton", &Strip::m_leaderboardsButton);
        // The first four fields are not declared in ModeMenuScreen itself but inherited, and are
        // listed here directly on the screen's type. The remaining five are the authored
        // references that its copy constructor names.
        ContentType<ModeMenuScreen>("Vitrel.UI.ModeMenuScreen")
            .Field("m_selectionHandler", &ModeMenuScreen::m_selectionHandler)
            .Field("m_leftHint", &ModeMenuScreen::m_leftHint)
            .Field("m_rightHint", &ModeMenuScreen::m_rightHint)
            .Field("m_flipInputForRTLLanguage", &ModeMenuScreen::m_flipInputForRTLLanguage)
            .Field("m_header", &ModeMenuScreen::m_header)
            .Field("m_scrollGrid", &ModeMenuScreen::m_scrollGrid)
            .Field("m_scoresItems", &ModeMenuScreen::m_scoresItems)
            .Field("m_spinner", &ModeMenuScreen::m_spinner)
            .Field("m_leaderboardText", &ModeMenuScreen::m_leaderboardText);
    });
}

}  // namespace Vitrel::UI
