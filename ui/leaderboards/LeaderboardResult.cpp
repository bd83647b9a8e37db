/*
 * Wraps a pooled list of shared rows for one reader and returns the list to the pool on Dispose or
 * destruction. The constructor writes the player's name into the shared row.
 */
#include "ui/leaderboards/LeaderboardResult.h"

#include "core/collections/ListPool.h"

namespace Vitrel::UI::Leaderboards {

using Pool = Corvane::Core::ListPool<ScoreNotePtr>;

LeaderboardResult::LeaderboardResult(int32_t userIndex, ScoreNoteListPtr scores,
                                     const std::optional<std::string>& userName)
    : UserIndex(userIndex), m_scores(std::move(scores)) {
    // The row is the cached object itself, so the cache takes the name too.
    if (userIndex >= 0 && m_scores && userIndex < static_cast<int32_t>(m_scores->size()))
        (*m_scores)[static_cast<size_t>(userIndex)]->Name = userName.value_or(std::string());
}

LeaderboardResult::~LeaderboardResult() { Dispose(); }

// After Dispose, or with no list given, callers get a shared empty list, never a null.
const ScoreNoteList& LeaderboardResult::Scores() const {
    static const ScoreNoteList s_none;
    return m_scores ? *m_scores : s_none;
}

// Harmless to repeat, as m_scores is null after the first call.
void LeaderboardResult::Dispose() {
    if (m_scores) Pool::Release(std::move(m_scores));
    m_scores.reset();
}

}  // namespace Vitrel::UI::Leaderboards
