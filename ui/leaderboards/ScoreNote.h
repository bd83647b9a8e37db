#pragma once
// One leaderboard row as the game shows it. Rows are shared: the cache and
// every page served from it hold the same objects.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vitrel::UI::Leaderboards {

struct ScoreNote {
    // Rating for a row whose rank is not known (all bits set).
    static constexpr uint32_t kUnknownRating = std::numeric_limits<uint32_t>::max();

    ScoreNote() = default;
    ScoreNote(int32_t index, uint32_t rating, std::string name, int64_t scores)
        : Index(index), Rating(rating), Name(std::move(name)), Scores(scores) {}

    // Rank - 1 for a row from the backend; the place in the cached list for
    // a row the fix-up put in.
    int32_t Index = 0;
    // The 1-based rank shown.
    uint32_t Rating = 0;
    std::string Name;
    // The score; for BossRush the run's time.
    int64_t Scores = 0;

    static std::shared_ptr<ScoreNote> EmptyScore() { return std::make_shared<ScoreNote>(-1, 0u, std::string(), 0); }
};

using ScoreNotePtr = std::shared_ptr<ScoreNote>;
using ScoreNoteList = std::vector<ScoreNotePtr>;
// Lists come from and go back to Core::ListPool<ScoreNotePtr>.
using ScoreNoteListPtr = std::shared_ptr<ScoreNoteList>;

// Which page of a board: from the top, around the player, or friends.
enum class ScoresFilter : int32_t { Overall = 0, User = 1, Friends = 2, Count = 2 };

const char* ToString(ScoresFilter filter);

}  // namespace Vitrel::UI::Leaderboards
