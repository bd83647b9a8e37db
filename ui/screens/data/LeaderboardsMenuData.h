#pragma once
// The leaderboards screen's content: the board and filter headers, the four
// corner hints, the column headers, the texts shown in place of rows, and
// the sound of a move. Its screen builds its rows itself, so Items and
// Header are not answered.
//
// CurrentBoardType is the board the next leaderboard list opens on: set by
// the session when a world is created, by the mode menu before it opens the
// list, and back to Invalid when play ends or the main menu opens. A list
// takes it over once (TakeCurrentBoardType).
#include <memory>
#include <vector>

#include "gameplay/data/ScoresSection.h"
#include "ui/screens/data/LeaderboardItemData.h"
#include "ui/screens/data/UIItemData.h"
#include "ui/screens/framework/MenuHeader.h"
#include "ui/screens/framework/UIContentData.h"

namespace Vitrel::UI::Data::Content {

class LeaderboardsMenuData : public UIContentData {
public:
    // Both throw Base::NotImplementedException: the screen never asks.
    std::vector<std::shared_ptr<IUIItemData>> Items() const override;
    std::shared_ptr<IUIContentHeader> Header() const override;
    int SelectedIndex() const override { return -1; }

    // Null outside the lists.
    std::shared_ptr<MenuHeader> GetFilter(int index) const;
    std::shared_ptr<MenuHeader> GetBoardHeader(int index) const;

    const std::shared_ptr<UIItemData>& LowerLeftFirstHint() const { return _lowerLeftFirstHint; }
    const std::shared_ptr<UIItemData>& LowerLeftSecondHint() const { return _lowerLeftSecondHint; }
    const std::shared_ptr<UIItemData>& LowerRightFirstHint() const { return _lowerRightFirstHint; }
    const std::shared_ptr<UIItemData>& LowerRightSecondHint() const { return _lowerRightSecondHint; }
    const std::shared_ptr<LeaderboardItemData>& BoardItemData() const { return _leaderboardItem; }
    const std::shared_ptr<UIItemData>& RatingColumnHeader() const { return _ratingColumnHeader; }
    const std::shared_ptr<UIItemData>& NameColumnHeader() const { return _nameColumnHeader; }
    const std::shared_ptr<UIItemData>& CountColumnHeader() const { return _countColumnHeader; }

    // Runs the move-sound action without item data (an unset one is skipped
    // with a warning).
    void PlayMenuMove() const;

    static Gameplay::ScoresSection CurrentBoardType() { return s_currentBoardType; }
    static void SetCurrentBoardType(Gameplay::ScoresSection board) { s_currentBoardType = board; }
    // The board set for the next list, handed over once: `ownBoard` when
    // none is set; after a set one it reads Invalid again.
    static Gameplay::ScoresSection TakeCurrentBoardType(Gameplay::ScoresSection ownBoard);

    static void RegisterContentType();

private:
    static inline Gameplay::ScoresSection s_currentBoardType = Gameplay::ScoresSection::Invalid;

    std::vector<std::shared_ptr<MenuHeader>> _boardHeaders;
    std::vector<std::shared_ptr<MenuHeader>> _filters;
    std::shared_ptr<UIItemData> _lowerLeftFirstHint;
    std::shared_ptr<UIItemData> _lowerLeftSecondHint;
    std::shared_ptr<UIItemData> _lowerRightFirstHint;
    std::shared_ptr<UIItemData> _lowerRightSecondHint;
    std::shared_ptr<LeaderboardItemData> _leaderboardItem;
    std::shared_ptr<UIItemData> _ratingColumnHeader;
    std::shared_ptr<UIItemData> _nameColumnHeader;
    std::shared_ptr<UIItemData> _countColumnHeader;
    std::shared_ptr<Actions::AbstractUIAction> _playMenuMoveAudioAction;
};

}  // namespace Vitrel::UI::Data::Content
