/*
 * Fills the pinned row through LeaderboardsScrollGridItem's own text functions, so its rank, name
 * and score read the same as in the list.
 */
#include "ui/menus/leaderboards/LeaderboardsPlayerItem.h"

#include "ui/menus/leaderboards/LeaderboardsScrollGridItem.h"

namespace Vitrel::UI {

void LeaderboardsPlayerItem::Populate(const Leaderboards::ScoreNote* score, bool scoreIsTime) {
    using Item = LeaderboardsScrollGridItem;
    // A label that is not set is skipped without affecting the others.
    if (auto* rank = m_rank.get()) rank->SetText(score ? Item::RankText(*score) : std::u16string());
    if (auto* name = m_name.get()) name->SetText(score ? Item::NameText(*score) : std::u16string());
    if (auto* text = m_score.get()) text->SetText(score ? Item::ScoreText(*score, scoreIsTime) : std::u16string());
}

}  // namespace Vitrel::UI
