/*
 * Reads, caches and uploads leaderboard scores through a replaceable remote handler. GetScores
 * uploads a waiting local score first, reloads a stale cache, then copies one page out; the
 * handler is bound to this service so that loaded rows can arrive through CacheScores.
 * SaveTotalScores starts the uploads when a world's scores are handed in. Both paths share
 * m_scoreSubmitted, the last score known to be on each board, which also patches the player's row
 * into cached lists. The coroutines may outlive the service, so they check m_alive after each wait
 * before touching a member.
 */
#include "ui/leaderboards/LeaderboardsService.h"

#include <algorithm>

#include "core/Log.h"
#include "core/collections/ListPool.h"
#include "engine/runtime/Time.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/levels/GameplayProgression.h"
#include "gameplay/levels/ScoresSectionUtil.h"
#include "ui/menus/widgets/LogID.h"

namespace Vitrel::UI::Leaderboards {

using Gameplay::GameMode;
using Gameplay::ScoresSectionUtil;
using Pool = Corvane::Core::ListPool<ScoreNotePtr>;

// ---- Service

LeaderboardsService::LeaderboardsService(std::unique_ptr<IRemoteScoreOperator> remoteScoreHandler,
                                         Gameplay::GameplayProgression& progression, UserNameSource userName)
    : m_progression(&progression), m_remoteScoreHandler(std::move(remoteScoreHandler)), m_userName(std::move(userName)) {
    if (m_remoteScoreHandler) m_remoteScoreHandler->BindToScoresCache(this);
}

LeaderboardsService::~LeaderboardsService() {
    // The handler goes first, as it was bound to the cache whose lists are released next.
    if (m_remoteScoreHandler) m_remoteScoreHandler->Dispose();
    for (auto* map : {&m_globalLeaderboard, &m_aroundUserLeaderboard, &m_friendsLeaderboard})
        for (auto& [section, data] : *map)
            if (data.Scores) Pool::Release(std::move(data.Scores));
}

void LeaderboardsService::OverrideService(std::unique_ptr<IRemoteScoreOperator> remoteScoreHandler,
                                          Gameplay::GameplayProgression& progression) {
    // The old handler is disposed before its replacement is bound to the same cache.
    if (m_remoteScoreHandler) m_remoteScoreHandler->Dispose();
    m_remoteScoreHandler = std::move(remoteScoreHandler);
    m_progression = &progression;
    if (m_remoteScoreHandler) m_remoteScoreHandler->BindToScoresCache(this);
}

Gameplay::GameplayProgressionData& LeaderboardsService::Progression() const { return *m_progression->ProgressionData; }

std::map<ScoresSection, LeaderboardsService::LeaderboardData>* LeaderboardsService::MapOf(ScoresFilter filter) {
    switch (filter) {
        case ScoresFilter::Overall: return &m_globalLeaderboard;
        case ScoresFilter::User: return &m_aroundUserLeaderboard;
        case ScoresFilter::Friends: return &m_friendsLeaderboard;
    }
    // Reached only for a value outside the enum; CacheScores and GetScores log it and give up.
    return nullptr;
}

const LeaderboardsService::LeaderboardData* LeaderboardsService::CachedData(ScoresSection board,
                                                                            ScoresFilter filter) const {
    // The cast only lets this const method share MapOf. The lookup uses find, so asking about an
    // unread board adds no entry.
    auto* map = const_cast<LeaderboardsService*>(this)->MapOf(filter);
    if (map == nullptr) return nullptr;
    auto it = map->find(board);
    return it == map->end() ? nullptr : &it->second;
}

// Boss Rush ranks lower scores higher, the other boards the reverse. An equal score never beats:
// on Boss Rush 110 beats 120, but 120 does not beat 120.
bool LeaderboardsService::Beats(ScoresSection board, int64_t x, int64_t y) {
    return board == ScoresSection::BossRush ? x < y : x > y;
}

// With nothing recorded for the board, any score may be submitted.
bool LeaderboardsService::CanSubmitScore(ScoresSection section, int64_t score) const {
    auto it = m_scoreSubmitted.find(section);
    return it == m_scoreSubmitted.end() || Beats(section, score, it->second);
}

// Appends up to count rows from start and returns the start it really used, which the caller needs
// to turn a list index into a page index. A start of -3 with count 10 becomes 0 and copies rows 0
// to 9. The end is computed in 64 bits so that the sum cannot overflow. Only pointers are copied,
// so pages share their rows with the cache.
int32_t LeaderboardsService::CopyScoreRange(const ScoreNoteList& fullScores, int32_t start, int32_t count,
                                            ScoreNoteList& scores) {
    start = std::max(start, 0);
    const int64_t end = std::min<int64_t>(static_cast<int64_t>(start) + count, static_cast<int64_t>(fullScores.size()));
    for (int64_t i = start; i < end; ++i) scores.push_back(fullScores[static_cast<size_t>(i)]);
    return start;
}

// ---- Reading

Base::Task<LeaderboardsService::ResultPtr> LeaderboardsService::GetScores(ScoresSection boardType,
                                                                          ScoresFilter filter, int32_t length,
                                                                          bool showErrors, bool aroundUser,
                                                                          Base::CancellationToken cancellationToken) {
    // A weak reference held in the coroutine's own frame, readable even after the service is gone.
    const std::weak_ptr<bool> alive = m_alive;
    // The wait itself is not cancellable; the token is read afterwards.
    co_await Base::Task<>::Delay(kReadDelayMilliseconds, Base::DelayType::UnscaledDeltaTime);
    // The alive check must stand first, because m_remoteScoreHandler is a member of the service.
    if (alive.expired() || cancellationToken.IsCancellationRequested() || !m_remoteScoreHandler) co_return nullptr;

    const bool loggedIn = co_await m_remoteScoreHandler->Login(showErrors);
    if (alive.expired()) co_return nullptr;
    // A failed login ends the read only when the handler is unavailable as well.
    if (!loggedIn && !m_remoteScoreHandler->IsAvailable()) co_return nullptr;

    std::map<ScoresSection, LeaderboardData>* map = MapOf(filter);
    if (map == nullptr) {
        Corvane::Core::Log::Error(LogID::Leaderboards(), "Unknown ScoresFilter type!");
        co_return nullptr;
    }
    (*map)[boardType];  // created on first use; map entries stay where they are

    // A local score still waiting goes up before the board is read, so the page can include it. If
    // that upload fails there is no page at all.
    if (Progression().IsScoresDirty(boardType)) {
        const bool uploaded = co_await UploadScore(boardType, cancellationToken, showErrors);
        if (alive.expired() || !uploaded) co_return nullptr;
    }

    {
        const LeaderboardData& cached = (*map)[boardType];
        // A cached list serves a shorter request too: one requested with 50 rows answers a request
        // for 10, but not for 100.
        const bool fresh = cached.RequestedLength >= length &&
                           Engine::Time::realtimeSinceStartup() - cached.RemoteResponseTime <= CACHE_EXPIRE_TIME;
        if (!fresh) {
            const int32_t count = filter == ScoresFilter::Friends ? 100 : length;
            const bool loaded =
                co_await m_remoteScoreHandler->LoadScoresAsync(boardType, filter, count, cancellationToken, showErrors);
            if (alive.expired() || !loaded) co_return nullptr;
        }
    }

    // Looked up again after the waits, since the load may have replaced the list. The load returns
    // only success or failure; the rows are taken from the map.
    const LeaderboardData& data = (*map)[boardType];
    static const ScoreNoteList s_noRows;
    const ScoreNoteList& rows = data.Scores ? *data.Scores : s_noRows;
    const int32_t u = data.UserIndex;
    ScoreNoteListPtr page = Pool::Get();
    int32_t pageIndex = u;
    if (filter == ScoresFilter::Overall) {
        CopyScoreRange(rows, 0, length, *page);
        // The player is below the page: at index 12 with length 10, rows 0 to 9 are returned with
        // -1 and no name.
        if (u >= length) co_return std::make_shared<LeaderboardResult>(-1, std::move(page), std::nullopt);
    } else if (filter == ScoresFilter::User || aroundUser) {
        // Centres the window on the player. At index 20 with length 10 it starts at 15, and the
        // player is row 5 of the page. At index 2 the start of -3 is raised to 0, so the player is
        // row 2. A player who is not listed gets the top rows and -1.
        const int32_t start = CopyScoreRange(rows, u < 0 ? 0 : u - length / 2, length, *page);
        pageIndex = u < 0 ? -1 : u - start;
    } else {
        CopyScoreRange(rows, 0, static_cast<int32_t>(rows.size()), *page);
    }

    // The range check also covers a cached index beyond the rows. For a player on the page, the
    // board's score becomes the last submitted one and is offered to the local progression.
    if (pageIndex >= 0 && pageIndex < static_cast<int32_t>(page->size())) {
        const int64_t score = (*page)[static_cast<size_t>(pageIndex)]->Scores;
        m_scoreSubmitted[boardType] = score;
        Progression().TrySetPlayerScore(boardType, score, false);
    } else {
        pageIndex = -1;
    }
    co_return std::make_shared<LeaderboardResult>(pageIndex, std::move(page),
                                                  m_userName ? m_userName() : std::nullopt);
}

namespace {

// A page as the targets read it; the rows are copied out, the list goes
// back with Dispose.
class FriendsPage final : public IScoresPage {
public:
    explicit FriendsPage(LeaderboardsService::ResultPtr result) : m_result(std::move(result)) {}
    ~FriendsPage() override { Dispose(); }
    int32_t UserIndex() const override { return m_result ? m_result->UserIndex : -1; }
    // A null note becomes a default row and is not skipped, so UserIndex still points at the right
    // entry. After Dispose the result is empty.
    std::vector<ScoresPageRow> Rows() const override {
        std::vector<ScoresPageRow> rows;
        if (!m_result) return rows;
        for (const ScoreNotePtr& note : m_result->Scores())
            rows.push_back(note ? ScoresPageRow{note->Index, note->Rating, note->Name, note->Scores} : ScoresPageRow{});
        return rows;
    }
    void Dispose() override {
        if (m_result) m_result->Dispose();
        m_result.reset();
    }

private:
    LeaderboardsService::ResultPtr m_result;
};

}  // namespace

// Runs quietly, with errors hidden, and passes a missing page on as null.
Base::Task<ScoresPagePtr> LeaderboardsService::GetFriendsScores(ScoresSection section, int32_t length,
                                                               Base::CancellationToken cancellationToken) {
    ResultPtr result = co_await GetScores(section, ScoresFilter::Friends, length, false, false, cancellationToken);
    if (!result) co_return nullptr;
    co_return std::make_shared<FriendsPage>(std::move(result));
}

// Takes over scoreNotes in every case: the list is stored, or goes back to the pool when the
// filter is unknown. A null list is stored as an empty one.
void LeaderboardsService::CacheScores(ScoresSection boardType, ScoresFilter filter, ScoreNoteListPtr scoreNotes,
                                      int32_t userIndex, int32_t requestLength) {
    std::map<ScoresSection, LeaderboardData>* map = MapOf(filter);
    if (map == nullptr) {
        Corvane::Core::Log::Error(LogID::Leaderboards(), "Unknown ScoresFilter type!");
        if (scoreNotes) Pool::Release(std::move(scoreNotes));
        return;
    }
    if (!scoreNotes) scoreNotes = Pool::Get();
    LeaderboardData& data = (*map)[boardType];
    // The comparison keeps a list that is already cached from being released and then stored
    // again.
    if (data.Scores && data.Scores != scoreNotes) Pool::Release(std::move(data.Scores));
    if (Progression().HaveScoreSection(boardType))
        userIndex = FixUserScoreInLeaderboards(boardType, filter, *scoreNotes, userIndex, requestLength);
    data.Scores = std::move(scoreNotes);
    data.UserIndex = userIndex;
    data.RequestedLength = requestLength;
    data.RemoteResponseTime = Engine::Time::realtimeSinceStartup();
}

// Puts the last submitted score into a list that may not show it yet and returns the player's
// index there. It relies on rows sorted best first. Take 90, 70, 50 with the player at 50 and 80
// submitted: the old row is erased, 80 goes in at index 1 with rating 2, and 70 moves to index 2
// with rating 3.
int32_t LeaderboardsService::FixUserScoreInLeaderboards(ScoresSection board, ScoresFilter filter, ScoreNoteList& notes,
                                                        int32_t userIndex, int32_t requestLength) {
    auto submitted = m_scoreSubmitted.find(board);
    if (submitted == m_scoreSubmitted.end()) return userIndex;
    const int64_t s = submitted->second;
    const int32_t m = static_cast<int32_t>(notes.size());

    if (userIndex >= 0) {
        // The listed score is already as good as the submitted one, or the index lies outside the
        // list, so nothing changes.
        if (userIndex >= m || !Beats(board, s, notes[static_cast<size_t>(userIndex)]->Scores)) return userIndex;
        notes.erase(notes.begin() + userIndex);
    } else {
        // An unlisted player is not added to the overall list.
        if (filter == ScoresFilter::Overall) return -1;
        // A full page makes room for the player's row.
        if (m == requestLength && m > 0) notes.pop_back();
    }

    const int32_t n = static_cast<int32_t>(notes.size());
    uint32_t r = 0;
    // Provisional rating for a player who beats no row: 1 in an empty list, unknown on a full
    // page, otherwise one below the last row. The loop replaces it when a row is beaten.
    if (m == requestLength || n == 0)
        r = n == 0 ? 1u : ScoreNote::kUnknownRating;
    else
        r = notes.back()->Rating + 1;

    int32_t i = n;
    for (int32_t k = 0; k < n; ++k) {
        if (Beats(board, s, notes[static_cast<size_t>(k)]->Scores)) {
            i = k;
            r = notes[static_cast<size_t>(k)]->Rating;
            break;
        }
    }
    notes.insert(notes.begin() + i, std::make_shared<ScoreNote>(i, r, kPlaceholderName, s));
    // Later rows are renumbered consecutively from the new one. They are shared objects, so pages
    // already handed out see the change. With an unknown rating the new row is last and this loop
    // does not run.
    for (int32_t k = 0; i + 1 + k < static_cast<int32_t>(notes.size()); ++k) {
        ScoreNote& row = *notes[static_cast<size_t>(i + 1 + k)];
        row.Index = i + 1 + k;
        row.Rating = r + 1u + static_cast<uint32_t>(k);
    }
    return i;
}

// ---- Uploading

Base::Task<bool> LeaderboardsService::UploadScore(ScoresSection section, Base::CancellationToken cancellationToken,
                                                  bool showError) {
    const int64_t score = Progression().PlayerScore(section);
    // Nothing to send counts as success, so a read that called this can go on.
    if (score <= 0) co_return true;
    const std::weak_ptr<bool> alive = m_alive;
    try {
        if (!m_remoteScoreHandler) co_return false;
        const bool loggedIn = co_await m_remoteScoreHandler->Login(false);
        if (alive.expired()) co_return false;
        if (!loggedIn && !m_remoteScoreHandler->IsAvailable()) co_return false;
        Corvane::Core::Log::Info(LogID::Leaderboards(), "LeaderboardsService::Uploading score");
        (void)co_await m_remoteScoreHandler->UploadScoresAsync(section, score, cancellationToken, showError);
        if (alive.expired()) co_return false;

        Progression().SetScoresNotDirty(section);
        // Must be set before the loop, because FixUserScoreInLeaderboards reads it.
        m_scoreSubmitted[section] = score;
        for (ScoresFilter filter : {ScoresFilter::Overall, ScoresFilter::User}) {
            LeaderboardData& data = (*MapOf(filter))[section];
            // Patches lists already cached, so the new score shows without a reload; their
            // response time stays as it was.
            if (data.Scores)
                data.UserIndex =
                    FixUserScoreInLeaderboards(section, filter, *data.Scores, data.UserIndex, data.RequestedLength);
        }
        co_return true;
    } catch (const std::exception& e) {
        // The dirty flag stays, so the next read or world end tries again.
        if (!alive.expired())
            Corvane::Core::Log::Error(LogID::Leaderboards(), std::string("UploadScore Error: ") + e.what());
    }
    co_return false;
}

// Skips only a score that does not beat the submitted one while no other is waiting. The upload is
// started and not awaited; after a failure the score stays dirty.
void LeaderboardsService::SubmitIfBetter(ScoresSection section, int64_t score) {
    if (!CanSubmitScore(section, score) && !Progression().IsScoresDirty(section)) return;
    // Keeps a better local best that is still waiting; the upload sends the stored one.
    Progression().TrySetPlayerScore(section, score, true);
    (void)UploadScore(section, Base::CancellationToken(), false);
}

void LeaderboardsService::SaveTotalScores(const Gameplay::WorldData& worldData, int64_t scoreWorld,
                                          int64_t scoreMode) {
    ScoresSection section = ScoresSection::Invalid;
    if (worldData.GameMode() != GameMode::Classic) {
        section = ScoresSectionUtil::GetScoresSectionByGameMode(worldData.GameMode());
    } else {
        // A Classic world feeds two boards: the mode's total goes to the story board here, and the
        // world's own score to its board below.
        SubmitIfBetter(ScoresSection::StoryMode, scoreMode);
        section = ScoresSectionUtil::GetScoresSectionByWorld(worldData.WorldIndex());
    }
    // TimeTrail and worlds outside the story have no board: nothing to keep.
    const int value = static_cast<int>(section);
    if (value < 0 || value >= static_cast<int>(ScoresSection::Count)) {
        Corvane::Core::Log::Error(LogID::Leaderboards(), "No leaderboard for the world's game mode {0}: scores not saved.",
                                  Gameplay::ToString(worldData.GameMode()));
        return;
    }
    SubmitIfBetter(section, scoreWorld);
}

}  // namespace Vitrel::UI::Leaderboards
