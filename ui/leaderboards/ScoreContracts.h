#pragma once
// How the leaderboard cache and its remote side meet: the operator uploads
// through IScoreUploader and hands loaded pages to the bound IScoresCacher.
#include <cstdint>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "gameplay/data/ScoresSection.h"
#include "ui/leaderboards/ScoreNote.h"

namespace Vitrel::Gameplay::Scorecount {

struct ScoreUploadResult {
    int32_t Rank = 0;
    int64_t Score = 0;
};

class IScoresCacher {
public:
    virtual ~IScoresCacher() = default;
    // Takes the list; it goes back to the pool when replaced.
    virtual void CacheScores(ScoresSection section, UI::Leaderboards::ScoresFilter filter,
                             UI::Leaderboards::ScoreNoteListPtr scoreNotes, int32_t userIndex,
                             int32_t requestLength) = 0;
};

class IScoreUploader {
public:
    virtual ~IScoreUploader() = default;
    // Fails (the task's error) when the upload did not get through.
    virtual Base::Task<ScoreUploadResult> UploadScoresAsync(ScoresSection section, int64_t scoreCount,
                                                            Base::CancellationToken cancellationToken,
                                                            bool showError) = 0;
};

}  // namespace Vitrel::Gameplay::Scorecount

namespace Vitrel::UI::Leaderboards {

using Gameplay::ScoresSection;

// The leaderboard cache's only way out: sign-in, availability, pages and
// uploads. A successful load calls the bound cacher (for one filter or
// more) before it completes with true.
class IRemoteScoreOperator : public Gameplay::Scorecount::IScoreUploader {
public:
    virtual void BindToScoresCache(Gameplay::Scorecount::IScoresCacher* scoresCacher) = 0;
    virtual bool IsAvailable() = 0;
    virtual Base::Task<bool> Login(bool showError) = 0;
    virtual Base::Task<bool> LoadScoresAsync(ScoresSection boardType, ScoresFilter filter, int32_t length,
                                             Base::CancellationToken cancellationToken, bool showError) = 0;
    // Lets go of whatever it holds; called before the owner lets it go.
    virtual void Dispose() = 0;
};

// The board's name on the backend: the section's member name.
const char* BoardName(ScoresSection section);

}  // namespace Vitrel::UI::Leaderboards
