#pragma once
// A page of a leaderboard as a read hands it out: its own pooled list of
// the cached rows, and the player's place among them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/leaderboards/ScoreNote.h"

namespace Vitrel::UI::Leaderboards {

class LeaderboardResult {
public:
    // Names the player's row (when userIndex is 0 or more) after userName.
    LeaderboardResult(int32_t userIndex, ScoreNoteListPtr scores, const std::optional<std::string>& userName);
    ~LeaderboardResult();
    LeaderboardResult(const LeaderboardResult&) = delete;
    LeaderboardResult& operator=(const LeaderboardResult&) = delete;

    // The player's row in the page; negative when the player is not on it.
    int32_t UserIndex = -1;
    const ScoreNoteList& Scores() const;
    // Gives the list back to the pool (the rows stay with whoever holds
    // them); the destructor does it too.
    void Dispose();

private:
    ScoreNoteListPtr m_scores;
};

using LeaderboardResultPtr = std::shared_ptr<LeaderboardResult>;

}  // namespace Vitrel::UI::Leaderboards
