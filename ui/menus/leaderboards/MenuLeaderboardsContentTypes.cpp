/*
 * Describes the leaderboard types to the content system by pairing a name with each type and with
 * each of its listed members. All the registrations sit in one function and run as a single block,
 * at most once to completion. The names are plain strings, independent of the C++ identifiers they
 * happen to match.
 */
#include "ui/menus/leaderboards/MenuLeaderboardsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/leaderboards/LeaderboardsScreen.h"

namespace Vitrel::UI {

void RegisterMenuLeaderboardsContentTypes() {
    static std::once_flag s_once;
    // Later calls register nothing, and a call from another thread waits until the first has
    // finished. If the block throws, the flag stays unset and the next call runs it again from the
    // start.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        using Item = LeaderboardsScrollGridItem;
        // The item below has three fields of this type, one each for even, odd and player rows.
        ContentType<Item::ColourSet>("Vitrel.UI.LeaderboardsScrollGridItem.ColourSet")
            .Field("Backing", &Item::ColourSet::Backing)
            .Field("Rank", &Item::ColourSet::Rank)
            .Field("Name", &Item::ColourSet::Name)
            .Field("Score", &Item::ColourSet::Score);
        ContentType<Item>("Vitrel.UI.LeaderboardsScrollGridItem")
            .Base<Corvane::UI::ScrollGridObject>()
            .Field("m_backing", &Item::m_backing)
            .Field("m_rank", &Item::m_rank)
            .Field("m_name", &Item::m_name)
            .Field("m_score", &Item::m_score)
            .Field("m_evenColourSet", &Item::m_evenColourSet)
            .Field("m_oddColourSet", &Item::m_oddColourSet)
            .Field("m_playerColourSet", &Item::m_playerColourSet);
        ContentType<LeaderboardsPlayerItem>("Vitrel.UI.LeaderboardsPlayerItem")
            .Field("m_rank", &LeaderboardsPlayerItem::m_rank)
            .Field("m_name", &LeaderboardsPlayerItem::m_name)
            .Field("m_score", &LeaderboardsPlayerItem::m_score);
        using Grid = LeaderboardsScrollGrid;
        // Lists the same members that the grid's copy constructor copies, so a new authored field
        // has to be added in both places. The reader, scores, token and tween are run-time state
        // and stay out.
        ContentType<Grid>("Vitrel.UI.LeaderboardsScrollGrid")
            .Field("m_scrollRect", &Grid::m_scrollRect)
            .Field("m_scrollGrid", &Grid::m_scrollGrid)
            .Field("m_itemPrefab", &Grid::m_itemPrefab)
            .Field("m_playerItemTop", &Grid::m_playerItemTop)
            .Field("m_playerItemBottom", &Grid::m_playerItemBottom)
            .Field("m_maxScrollSpeed", &Grid::m_maxScrollSpeed)
            .Field("m_scrollAcceleration", &Grid::m_scrollAcceleration)
            .Field("m_spinnerLoopInterval", &Grid::m_spinnerLoopInterval)
            .Field("m_loadingSpinner", &Grid::m_loadingSpinner)
            .Field("m_signedOut", &Grid::m_signedOut)
            .Field("m_noData", &Grid::m_noData)
            .Field("m_leftTab", &Grid::m_leftTab)
            .Field("m_rightTab", &Grid::m_rightTab)
            .Field("m_back", &Grid::m_back)
            .Field("m_filter", &Grid::m_filter)
            .Field("m_gridSelectedState", &Grid::m_gridSelectedState);
        // Member pointers are taken from outside the class, so the members named here must be
        // accessible to this function. Renaming one stops the build until its pointer is changed,
        // but the compiler does not check the string beside it.
        ContentType<LeaderboardsScreen>("Vitrel.UI.LeaderboardsScreen")
            .Field("m_selectionHandler", &LeaderboardsScreen::m_selectionHandler)
            .Field("m_leftHint", &LeaderboardsScreen::m_leftHint)
            .Field("m_rightHint", &LeaderboardsScreen::m_rightHint)
            .Field("m_flipInputForRTLLanguage", &LeaderboardsScreen::m_flipInputForRTLLanguage)
            .Field("m_boardTypeLabel", &LeaderboardsScreen::m_boardTypeLabel)
            .Field("m_filterLabel", &LeaderboardsScreen::m_filterLabel)
            .Field("m_flavourImage", &LeaderboardsScreen::m_flavourImage)
            .Field("m_flavourImage2", &LeaderboardsScreen::m_flavourImage2)
            .Field("m_flavours", &LeaderboardsScreen::m_flavours)
            .Field("m_filterHint", &LeaderboardsScreen::m_filterHint)
            .Field("m_backHint", &LeaderboardsScreen::m_backHint)
            .Field("m_leaderboardsScrollGrid", &LeaderboardsScreen::m_leaderboardsScrollGrid)
            .Field("m_scrollAudio", &LeaderboardsScreen::m_scrollAudio)
            .Field("m_filterToggleAudio", &LeaderboardsScreen::m_filterToggleAudio);
    });
}

}  // namespace Vitrel::UI
