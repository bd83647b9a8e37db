#pragma once
// The leaderboard cache's way to the backend's v2 leaderboards. One load
// of either filter refreshes both the board's top page (Overall) and its
// page around the player (User). Friends boards are not offered.
//
// Rows without a rank and rows the models could not read are left out;
// an answer without the around-me list caches an empty User page.
#include <functional>
#include <memory>

#include "backend/services/leaderboard/LeaderboardModels.h"
#include "ui/leaderboards/ScoreContracts.h"

namespace Vitrel::UI::Leaderboards {

class RemoteScoreOperatorZephron final : public IRemoteScoreOperator {
public:
    // Pages asked of the backend are never shorter than this.
    static constexpr int32_t kMinimumResults = 4;

    // isAvailable tells whether the player is signed in to the backend
    // and the device is online.
    explicit RemoteScoreOperatorZephron(std::function<bool()> isAvailable);

    void BindToScoresCache(Gameplay::Scorecount::IScoresCacher* scoresCacher) override { m_scoresCacher = scoresCacher; }
    bool IsAvailable() override;
    // The backend sign-in is the profile manager's business: always true.
    Base::Task<bool> Login(bool showError) override;
    Base::Task<bool> LoadScoresAsync(ScoresSection boardType, ScoresFilter filter, int32_t length,
                                     Base::CancellationToken cancellationToken, bool showError) override;
    // Fails with "Upload scores failed" when nothing came back.
    Base::Task<Gameplay::Scorecount::ScoreUploadResult> UploadScoresAsync(ScoresSection section, int64_t scoreCount,
                                                                        Base::CancellationToken cancellationToken,
                                                                        bool showError) override;
    void Dispose() override {}

    // Appends a row per readable ranked row; answers the player's position
    // among the appended rows, or -1.
    static int32_t UserScoresToScoreNotes(const Corvane::Zephron::Services::Leaderboard::UserScoreList& userScores,
                                          ScoreNoteList& scoreNotes);

private:
    std::function<bool()> m_isAvailable;
    Gameplay::Scorecount::IScoresCacher* m_scoresCacher = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Vitrel::UI::Leaderboards
