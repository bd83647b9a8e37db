/*
 * Answers loads and uploads from boards kept in memory. An upload puts the player's row at its
 * sorted place and notes that place in _userScoresIndexes; a later load uses it to cut the page
 * and hands the page to the bound cacher, so BindToScoresCache has to come before a load whose
 * page is to be kept. Both coroutines take a weak reference to m_alive before their wait and touch
 * no member afterwards if the operator is gone.
 */
#include "ui/leaderboards/RemoteScoreOperatorDummy.h"

#include <algorithm>

#include "base/Format.h"
#include "core/collections/ListPool.h"
#include "gameplay/levels/GameplayProgression.h"

namespace Vitrel::UI::Leaderboards {

using Pool = Corvane::Core::ListPool<ScoreNotePtr>;

namespace {

// Equal scores do not beat each other, so an upload that ties lands below the rows it ties with.
bool DummyBeats(ScoresSection board, int64_t x, int64_t y) { return board == ScoresSection::BossRush ? x < y : x > y; }

}  // namespace

RemoteScoreOperatorDummy::RemoteScoreOperatorDummy(Gameplay::GameplayProgression& progression)
    : _progression(progression) {
    CreateDummyScores();
}

void RemoteScoreOperatorDummy::CreateDummyScores() {
    for (int b = 0; b < static_cast<int>(ScoresSection::Count); ++b) {
        const auto board = static_cast<ScoresSection>(b);
        ScoreNoteList rows;
        rows.reserve(kRowsPerBoard);
        for (int32_t i = 0; i < kRowsPerBoard; ++i) {
            // Both series run best first, which the scan in UploadScoresAsync relies on: BossRush
            // times rise from 20000 to 3000000, other scores fall from 16000000 to 1100000 at row
            // 149.
            const int64_t score = board == ScoresSection::BossRush ? 20000 + 20000 * int64_t{i} : 16000000 - 100000 * int64_t{i};
            rows.push_back(std::make_shared<ScoreNote>(i, static_cast<uint32_t>(i + 1), Base::Format("john doe ({0})", i),
                                                       score));
        }
        _leaderboardDatas.emplace_back(board, std::move(rows));
        if (_progression.ProgressionData->HaveScoreSection(board))
            (void)UploadScoresAsync(board, _progression.ProgressionData->PlayerScore(board), Base::CancellationToken(),
                                    false);
    }
}

Base::Task<bool> RemoteScoreOperatorDummy::Login(bool) { return Base::Task<bool>::FromResult(true); }

RemoteScoreOperatorDummy::TestLeaderboardData* RemoteScoreOperatorDummy::GetBoard(ScoresSection section) {
    for (auto& board : _leaderboardDatas)
        if (board.LeaderboardType == section) return &board;
    return nullptr;
}

// The end is worked out before the start is raised to 0, so a negative start shortens the page:
// start -2 and length 5 give rows 0 to 2. The list shares the board's row objects.
ScoreNoteListPtr RemoteScoreOperatorDummy::GetScores(const TestLeaderboardData& board, int32_t startRank,
                                                     int32_t length) {
    ScoreNoteListPtr list = Pool::Get();
    const int32_t size = static_cast<int32_t>(board.Items.size());
    const int32_t end = std::min(startRank + std::max(length, 0), size);
    for (int32_t i = std::max(startRank, 0); i < end; ++i) list->push_back(board.Items[static_cast<size_t>(i)]);
    return list;
}

Base::Task<bool> RemoteScoreOperatorDummy::LoadScoresAsync(ScoresSection boardType, ScoresFilter filter,
                                                           int32_t length, Base::CancellationToken cancellationToken,
                                                           bool) {
    const std::weak_ptr<bool> alive = m_alive;
    co_await Base::Task<>::Delay(500, Base::DelayType::UnscaledDeltaTime, cancellationToken);
    if (alive.expired()) co_return false;
    TestLeaderboardData* board = GetBoard(boardType);
    auto stored = _userScoresIndexes.find(boardType);
    const int32_t u = stored == _userScoresIndexes.end() ? -1 : stored->second;

    ScoreNoteListPtr page;
    int32_t index = -1;
    if (board == nullptr) {
        page = Pool::Get();
    } else if (filter == ScoresFilter::Overall) {
        page = GetScores(*board, 0, length);
        index = u >= 0 && u < length ? u : -1;
    } else if (filter == ScoresFilter::User) {
        const int32_t rowCount = static_cast<int32_t>(board->Items.size());
        // Centres the page on the player but keeps it inside the board. With 151 rows and length
        // 10, place 75 starts at 70 (index 5), place 1 starts at 0 (index 1) and place 149 starts
        // at 141 (index 8). Without a player row u is -1, which gives the top page.
        const int32_t start = u - length / 2 < 0 ? 0 : std::min(u - length / 2, rowCount - length);
        page = GetScores(*board, std::max(start, 0), length);
        index = u < 0 ? -1 : u - std::max(start, 0);
    } else if (filter == ScoresFilter::Friends && u >= 0) {
        page = GetScores(*board, 0, static_cast<int32_t>(board->Items.size()));
        index = u;
    } else if (filter == ScoresFilter::Friends) {
        page = GetScores(*board, 0, length);
    } else {
        page = Pool::Get();
    }
    if (m_scoresCacher) m_scoresCacher->CacheScores(boardType, filter, std::move(page), index, length);
    else Pool::Release(std::move(page));
    co_return true;
}

Base::Task<Gameplay::Scorecount::ScoreUploadResult> RemoteScoreOperatorDummy::UploadScoresAsync(
    ScoresSection section, int64_t scoreCount, Base::CancellationToken cancellationToken, bool) {
    const std::weak_ptr<bool> alive = m_alive;
    co_await Base::Task<>::Delay(50, Base::DelayType::DeltaTime, cancellationToken);
    if (alive.expired()) co_return Gameplay::Scorecount::ScoreUploadResult{};
    // Looked up after the wait: the constructor starts uploads while _leaderboardDatas is still
    // growing, and a pointer taken earlier could be left dangling.
    TestLeaderboardData* board = GetBoard(section);
    if (board == nullptr) co_return Gameplay::Scorecount::ScoreUploadResult{-1, scoreCount};

    ScoreNoteList& items = board->Items;
    auto mine = std::find_if(items.begin(), items.end(), [](const ScoreNotePtr& row) { return row->Name == UserName; });
    // The old row goes first, so the player is not ranked against it and does not appear twice. A
    // worse score replaces a better one too.
    if (mine != items.end()) items.erase(mine);

    // Finds the first row the score beats, or the end. A score of 15950000 loses to 16000000 and
    // beats 15900000, so p is 1 and the rank shown is 2; a BossRush time of 50000 gets p 2.
    int32_t p = static_cast<int32_t>(items.size());
    for (int32_t k = 0; k < static_cast<int32_t>(items.size()); ++k) {
        if (DummyBeats(section, scoreCount, items[static_cast<size_t>(k)]->Scores)) {
            p = k;
            break;
        }
    }
    // The generated rows hold 32-bit scores.
    const auto shown = static_cast<int64_t>(static_cast<uint32_t>(scoreCount));
    items.insert(items.begin() + p, std::make_shared<ScoreNote>(p, static_cast<uint32_t>(p + 1), UserName, shown));
    _userScoresIndexes[section] = p;
    // Later rows are copies: pages already served keep the places they showed.
    for (size_t k = static_cast<size_t>(p) + 1; k < items.size(); ++k) {
        auto copy = std::make_shared<ScoreNote>(*items[k]);
        copy->Index = static_cast<int32_t>(k);
        copy->Rating = static_cast<uint32_t>(k + 1);
        items[k] = std::move(copy);
    }
    co_return Gameplay::Scorecount::ScoreUploadResult{p, scoreCount};
}

}  // namespace Vitrel::UI::Leaderboards
