#include "ui/screens/data/LeaderboardsMenuData.h"

#include <utility>

#include "base/Exceptions.h"
#include "engine/content/ContentType.h"
#include "ui/screens/data/ActionLists.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Data::Content {

namespace {
std::shared_ptr<MenuHeader> At(const std::vector<std::shared_ptr<MenuHeader>>& headers, int index) {
    if (index < 0 || index >= static_cast<int>(headers.size())) return nullptr;
    return headers[static_cast<size_t>(index)];
}
}  // namespace

std::vector<std::shared_ptr<IUIItemData>> LeaderboardsMenuData::Items() const {
    throw Base::NotImplementedException();
}

std::shared_ptr<IUIContentHeader> LeaderboardsMenuData::Header() const { throw Base::NotImplementedException(); }

std::shared_ptr<MenuHeader> LeaderboardsMenuData::GetFilter(int index) const { return At(_filters, index); }

std::shared_ptr<MenuHeader> LeaderboardsMenuData::GetBoardHeader(int index) const { return At(_boardHeaders, index); }

void LeaderboardsMenuData::PlayMenuMove() const {
    RunSingleAction(_playMenuMoveAudioAction, nullptr, "_playMenuMoveAudioAction", name());
}

Gameplay::ScoresSection LeaderboardsMenuData::TakeCurrentBoardType(Gameplay::ScoresSection ownBoard) {
    if (s_currentBoardType == Gameplay::ScoresSection::Invalid) return ownBoard;
    return std::exchange(s_currentBoardType, Gameplay::ScoresSection::Invalid);
}

void LeaderboardsMenuData::RegisterContentType() {
    Engine::ContentType<LeaderboardsMenuData>("Vitrel.UI.Data.Content.LeaderboardsMenuData")
        .Base<UIContentData>()
        .Field("_boardHeaders", &LeaderboardsMenuData::_boardHeaders)
        .Field("_filters", &LeaderboardsMenuData::_filters)
        .Field("_lowerLeftFirstHint", &LeaderboardsMenuData::_lowerLeftFirstHint)
        .Field("_lowerLeftSecondHint", &LeaderboardsMenuData::_lowerLeftSecondHint)
        .Field("_lowerRightFirstHint", &LeaderboardsMenuData::_lowerRightFirstHint)
        .Field("_lowerRightSecondHint", &LeaderboardsMenuData::_lowerRightSecondHint)
        .Field("_leaderboardItem", &LeaderboardsMenuData::_leaderboardItem)
        .Field("_ratingColumnHeader", &LeaderboardsMenuData::_ratingColumnHeader)
        .Field("_nameColumnHeader", &LeaderboardsMenuData::_nameColumnHeader)
        .Field("_countColumnHeader", &LeaderboardsMenuData::_countColumnHeader)
        .Field("_playMenuMoveAudioAction", &LeaderboardsMenuData::_playMenuMoveAudioAction);
}

}  // namespace Vitrel::UI::Data::Content
