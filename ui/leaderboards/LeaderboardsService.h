#pragma once
// The game's leaderboard cache and best-score uploader. Pages of a board
// (from the top, or around the player) are cut from a cache that reloads
// when it is too short or older than CACHE_EXPIRE_TIME; the player's best
// is uploaded before a read of a board whose best is not yet uploaded, and
// at the end of every world. After an upload the cached pages show the new
// best at once (FixUserScoreInLeaderboards).
//
// On every board a higher score is better, except BossRush (a time).
//
//   auto page = co_await service.GetScores(ScoresSection::Endless, ScoresFilter::User, 10, true, true, token);
//   if (page) { ... page->Scores() ...; page->Dispose(); }
//
// Main thread only; several reads may be in flight, sharing the cache.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "gameplay/data/ScoresSection.h"
#include "shell/startup/IScoresHolder.h"
#include "shell/startup/ServiceContracts.h"
#include "ui/leaderboards/IScoresReader.h"
#include "ui/leaderboards/LeaderboardResult.h"
#include "ui/leaderboards/ScoreContracts.h"

namespace Vitrel::Gameplay {
class GameplayProgression;
class GameplayProgressionData;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI::Leaderboards {

class LeaderboardsService final : public ILeaderboardsService,
                                  public IScoresReader,
                                  public IScoresHolder,
                                  public Gameplay::Scorecount::IScoresCacher {
public:
    static constexpr float CACHE_EXPIRE_TIME = 60.0f;
    // The real-time wait before every read, so widgets opening together
    // settle before anything is sent.
    static constexpr int kReadDelayMilliseconds = 400;
    static constexpr const char* kPlaceholderName = "Username (This gets replaced)";

    // The player's name for the rows that are theirs; none without a profile.
    using UserNameSource = std::function<std::optional<std::string>()>;

    struct LeaderboardData {
        int32_t UserIndex = -1;
        int32_t RequestedLength = -1;
        float RemoteResponseTime = -std::numeric_limits<float>::infinity();
        ScoreNoteListPtr Scores;
    };

    using LeaderboardResult = Leaderboards::LeaderboardResult;
    using ResultPtr = LeaderboardResultPtr;

    // Binds the operator to this cache. The progression service must
    // outlive this one; its live document is read on every call.
    LeaderboardsService(std::unique_ptr<IRemoteScoreOperator> remoteScoreHandler,
                        Gameplay::GameplayProgression& progression, UserNameSource userName = {});
    ~LeaderboardsService() override;
    LeaderboardsService(const LeaderboardsService&) = delete;
    LeaderboardsService& operator=(const LeaderboardsService&) = delete;

    // Disposes the current operator and binds the new one; the cache stays.
    void OverrideService(std::unique_ptr<IRemoteScoreOperator> remoteScoreHandler,
                         Gameplay::GameplayProgression& progression);

    // A page of the board, or none (cancelled, unavailable, a needed upload
    // or the load failed, an unknown filter). aroundUser matters for Friends only.
    Base::Task<ResultPtr> GetScores(ScoresSection boardType, ScoresFilter filter, int32_t length, bool showErrors,
                                    bool aroundUser, Base::CancellationToken cancellationToken) override;
    // The Friends page from the top, without error popups, for the world's
    // leaderboard targets.
    Base::Task<ScoresPagePtr> GetFriendsScores(ScoresSection section, int32_t length,
                                               Base::CancellationToken cancellationToken) override;
    void CacheScores(ScoresSection boardType, ScoresFilter filter, ScoreNoteListPtr scoreNotes, int32_t userIndex,
                     int32_t requestLength) override;
    // End of a world: records the world's (or the mode's) and the story
    // board's scores and starts their uploads without waiting.
    void SaveTotalScores(const Gameplay::WorldData& worldData, int64_t scoreWorld, int64_t scoreMode) override;
    // No score known for the board yet, or score beats the known one.
    bool CanSubmitScore(ScoresSection section, int64_t score) const;
    // Uploads the stored best; true when there was nothing to upload.
    Base::Task<bool> UploadScore(ScoresSection section, Base::CancellationToken cancellationToken, bool showError);

    // Appends fullScores[start, min(start + count, size)) to scores, start
    // raised to 0; answers the start used.
    static int32_t CopyScoreRange(const ScoreNoteList& fullScores, int32_t start, int32_t count,
                                  ScoreNoteList& scores);
    // Puts the last submitted score in place of a worse row of the player;
    // answers the player's new index.
    int32_t FixUserScoreInLeaderboards(ScoresSection board, ScoresFilter filter, ScoreNoteList& notes,
                                       int32_t userIndex, int32_t requestLength);
    // x beats y on the board (lower for BossRush, higher elsewhere).
    static bool Beats(ScoresSection board, int64_t x, int64_t y);

    // The cached page of a board and filter; none before its first use.
    const LeaderboardData* CachedData(ScoresSection board, ScoresFilter filter) const;

private:
    std::map<ScoresSection, LeaderboardData>* MapOf(ScoresFilter filter);
    Gameplay::GameplayProgressionData& Progression() const;
    void SubmitIfBetter(ScoresSection section, int64_t score);

    std::map<ScoresSection, LeaderboardData> m_globalLeaderboard;
    std::map<ScoresSection, LeaderboardData> m_aroundUserLeaderboard;
    std::map<ScoresSection, LeaderboardData> m_friendsLeaderboard;
    std::map<ScoresSection, int64_t> m_scoreSubmitted;
    Gameplay::GameplayProgression* m_progression = nullptr;
    std::unique_ptr<IRemoteScoreOperator> m_remoteScoreHandler;
    UserNameSource m_userName;
    // Expires with the service: a read or upload that resumes after that
    // touches nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Vitrel::UI::Leaderboards
