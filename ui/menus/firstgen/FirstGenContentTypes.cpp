/*
 * Describes seven menu screens to the content system, each under a type name with its authored
 * members bound to field names. The whole list runs inside one call_once, so repeated or
 * concurrent calls register nothing twice. Each field string is paired by hand with a member
 * pointer: the compiler checks the pointer, but not that the string matches it.
 */
#include "ui/menus/firstgen/FirstGenContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/firstgen/CommonMenu.h"
#include "ui/menus/firstgen/EmptyScreenWithHints.h"
#include "ui/menus/firstgen/GameOverCountUI.h"
#include "ui/menus/firstgen/LeaderboardsMenu.h"
#include "ui/menus/firstgen/ModeMenu.h"
#include "ui/menus/firstgen/PauseMenu.h"
#include "ui/menus/firstgen/PopupMenu.h"
#include "ui/menus/scrollers/ScrollersContentTypes.h"

namespace Vitrel::UI {

void RegisterFirstGenContentTypes() {
    static std::once_flag s_once;
    // A second caller waits here until the first has finished, so the types are registered when
    // either returns.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        RegisterScrollersContentTypes();
        ContentType<CommonMenu>("Vitrel.UI.CommonMenu")
            .Field("_factory", &CommonMenu::_factory)
            .Field("_headerText", &CommonMenu::_headerText)
            .Field("_headerImage", &CommonMenu::_headerImage)
            .Field("_headerRoot", &CommonMenu::_headerRoot)
            .Field("_messageText", &CommonMenu::_messageText)
            .Field("_leftHint", &CommonMenu::_leftHint)
            .Field("_rightHint", &CommonMenu::_rightHint)
            .Field("_itemsContainer", &CommonMenu::_itemsContainer)
            .Field("_menuScroller", &CommonMenu::_menuScroller);
        // Lists just the four labels PauseMenu adds; the CommonMenu fields are left to Base, whose
        // type is registered right above.
        ContentType<PauseMenu>("Vitrel.UI.PauseMenu")
            .Base<CommonMenu>()
            .Field("_worldLabel", &PauseMenu::_worldLabel)
            .Field("_levelLabel", &PauseMenu::_levelLabel)
            .Field("_worldNameLabel", &PauseMenu::_worldNameLabel)
            .Field("_levelNameLabel", &PauseMenu::_levelNameLabel);
        // These eight are the members ModeMenu's copy constructor copies, so a new authored field
        // needs an entry in both places.
        ContentType<ModeMenu>("Vitrel.UI.ModeMenu")
            .Field("_content", &ModeMenu::_content)
            .Field("_modeMenuItem", &ModeMenu::_modeMenuItem)
            .Field("_animatedMenuScroller", &ModeMenu::_animatedMenuScroller)
            .Field("_header", &ModeMenu::_header)
            .Field("_leftHint", &ModeMenu::_leftHint)
            .Field("_rightHint", &ModeMenu::_rightHint)
            .Field("_steamPanel", &ModeMenu::_steamPanel)
            .Field("_scoresItems", &ModeMenu::_scoresItems);
        // The nine fields match the LeaderboardsMenu copy constructor in the same way.
        ContentType<LeaderboardsMenu>("Vitrel.UI.LeaderboardsMenu")
            .Field("_header", &LeaderboardsMenu::_header)
            .Field("_filter", &LeaderboardsMenu::_filter)
            .Field("_leftUpperHint", &LeaderboardsMenu::_leftUpperHint)
            .Field("_rightLowerHint", &LeaderboardsMenu::_rightLowerHint)
            .Field("_lowerLeftFirstHint", &LeaderboardsMenu::_lowerLeftFirstHint)
            .Field("_lowerLeftSecondHint", &LeaderboardsMenu::_lowerLeftSecondHint)
            .Field("_lowerRightFirstHint", &LeaderboardsMenu::_lowerRightFirstHint)
            .Field("_lowerRightSecondHint", &LeaderboardsMenu::_lowerRightSecondHint)
            .Field("_menuScroller", &LeaderboardsMenu::_menuScroller);
        // Both hints are declared in HintsOnlyScreen, so these expressions have the type of a
        // pointer to a member of that base, and Field has to accept it.
        ContentType<GameOverCountUI>("Vitrel.UI.GameOverCountUI")
            .Field("_leftHint", &GameOverCountUI::_leftHint)
            .Field("_rightHint", &GameOverCountUI::_rightHint);
        // HintsOnlyScreen is not registered here as a type, so each screen built on it lists the
        // two hints itself.
        ContentType<EmptyScreenWithHints>("Vitrel.UI.EmptyScreenWithHints")
            .Field("_rightHint", &EmptyScreenWithHints::_rightHint)
            .Field("_leftHint", &EmptyScreenWithHints::_leftHint);
        ContentType<PopupMenu>("Vitrel.UI.PopupMenu")
            .Field("_header", &PopupMenu::_header)
            .Field("_content", &PopupMenu::_content)
            .Field("_footer", &PopupMenu::_footer)
            .Field("_image", &PopupMenu::_image)
            .Field("_footerObj", &PopupMenu::_footerObj)
            .Field("_upperHint", &PopupMenu::_upperHint)
            .Field("_lowerHint", &PopupMenu::_lowerHint)
            .Field("_group", &PopupMenu::_group);
    });
}

}  // namespace Vitrel::UI
