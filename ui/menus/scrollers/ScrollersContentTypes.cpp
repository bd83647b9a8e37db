/*
 * Ties content names to four scroller component classes and to the members content can set on
 * them. One chain per class pairs each field string with a member pointer, so a member can be
 * renamed in C++ while its string stays as content knows it. The whole table sits in a single
 * call_once, so repeated calls add nothing.
 */
#include "ui/menus/scrollers/ScrollersContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/scrollers/AnimatedMenuScroller.h"
#include "ui/menus/scrollers/AnimatedSelector.h"
#include "ui/menus/scrollers/LeaderboardMenuScroller.h"
#include "ui/menus/scrollers/MenuScroller.h"

namespace Vitrel::UI {

void RegisterScrollersContentTypes() {
    static std::once_flag s_once;
    // A second thread calling during the first run waits here until the table is complete. Should
    // the lambda throw, the flag stays unset and the next call runs it again.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        using namespace Components;
        // The scroller's copy constructor copies these same three members; a new authored one
        // belongs in both places.
        ContentType<MenuScroller>("Vitrel.UI.Components.MenuScroller")
            .Field("_maxDisplayCount", &MenuScroller::_maxDisplayCount)
            .Field("_upArrow", &MenuScroller::_upArrow)
            .Field("_downArrow", &MenuScroller::_downArrow);
        ContentType<AnimatedSelector>("Vitrel.UI.Components.AnimatedSelector")
            .Field("_animator", &AnimatedSelector::_animator)
            .Field("_leftArrow", &AnimatedSelector::_leftArrow)
            .Field("_rightArrow", &AnimatedSelector::_rightArrow);
        ContentType<AnimatedMenuScroller>("Vitrel.UI.Components.AnimatedMenuScroller")
            .Field("_contentLayout", &AnimatedMenuScroller::_contentLayout)
            .Field("_contentRectTransform", &AnimatedMenuScroller::_contentRectTransform)
            .Field("_animatedSelector", &AnimatedMenuScroller::_animatedSelector)
            .Field("_selectorFrame", &AnimatedMenuScroller::_selectorFrame)
            .Field("_menuItemName", &AnimatedMenuScroller::_menuItemName)
            .Field("_commonSpeed", &AnimatedMenuScroller::_commonSpeed);
        ContentType<LeaderboardMenuScroller>("Vitrel.UI.Components.LeaderboardMenuScroller")
            .Field("_boardItemTemplate", &LeaderboardMenuScroller::_boardItemTemplate)
            .Field("_boardItemsRoot", &LeaderboardMenuScroller::_boardItemsRoot)
            .Field("_ratings", &LeaderboardMenuScroller::_ratings)
            .Field("_name", &LeaderboardMenuScroller::_name)
            .Field("_count", &LeaderboardMenuScroller::_count)
            .Field("_ratio_4_3", &LeaderboardMenuScroller::_ratio_4_3)
            .Field("_ratio_16_9", &LeaderboardMenuScroller::_ratio_16_9)
            .Field("_ratio_16_10", &LeaderboardMenuScroller::_ratio_16_10)
            .Field("_upArrow", &LeaderboardMenuScroller::_upArrow)
            .Field("_downArrow", &LeaderboardMenuScroller::_downArrow);
    });
}

}  // namespace Vitrel::UI
