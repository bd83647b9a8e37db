#pragma once
// A self-contained score operator with generated boards, for running the
// leaderboard screens without a backend: 150 rows "john doe (i)" per board,
// and the player's uploads placed among them as "USER".
#include <map>
#include <string>
#include <vector>

#include "ui/leaderboards/ScoreContracts.h"

namespace Vitrel::Gameplay {
class GameplayProgression;
}

namespace Vitrel::UI::Leaderboards {

class RemoteScoreOperatorDummy final : public IRemoteScoreOperator {
public:
    static constexpr const char* UserName = "USER";
    static constexpr int32_t kRowsPerBoard = 150;

    struct TestLeaderboardData {
        TestLeaderboardData(ScoresSection type, ScoreNoteList data) : LeaderboardType(type), Items(std::move(data)) {}
        void SetItems(ScoreNoteList items) { Items = std::move(items); }

        ScoresSection LeaderboardType;
        ScoreNoteList Items;
    };

    // Builds the boards and starts uploading every stored best. The
    // progression service must outlive the operator.
    explicit RemoteScoreOperatorDummy(Gameplay::GameplayProgression& progression);

    void BindToScoresCache(Gameplay::Scorecount::IScoresCacher* scoresCacher) override { m_scoresCacher = scoresCacher; }
    bool IsAvailable() override { return true; }
    Base::Task<bool> Login(bool showError) override;
    // Waits 500 ms of real time (cancellable), then caches the page.
    Base::Task<bool> LoadScoresAsync(ScoresSection boardType, ScoresFilter filter, int32_t length,
                                     Base::CancellationToken cancellationToken, bool showError) override;
    // Waits 50 ms of game time (cancellable), then places the player's row.
    Base::Task<Gameplay::Scorecount::ScoreUploadResult> UploadScoresAsync(ScoresSection section, int64_t scoreCount,
                                                                        Base::CancellationToken cancellationToken,
                                                                        bool showError) override;
    void Dispose() override {}

    TestLeaderboardData* GetBoard(ScoresSection section);
    // A pooled list of the board's rows from startRank, at most length of them.
    static ScoreNoteListPtr GetScores(const TestLeaderboardData& board, int32_t startRank, int32_t length);

private:
    void CreateDummyScores();

    std::vector<TestLeaderboardData> _leaderboardDatas;
    std::map<ScoresSection, int32_t> _userScoresIndexes;
    Gameplay::GameplayProgression& _progression;
    Gameplay::Scorecount::IScoresCacher* m_scoresCacher = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Vitrel::UI::Leaderboards
