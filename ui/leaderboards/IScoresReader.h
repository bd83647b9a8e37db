#pragma once
// Reading one page of a board: all the leaderboard screens ask of the
// leaderboard service. The screens find it on the service the UI context
// hands them.
#include <cstdint>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "gameplay/data/ScoresSection.h"
#include "ui/leaderboards/LeaderboardResult.h"
#include "ui/leaderboards/ScoreNote.h"

namespace Vitrel::UI::Leaderboards {

class IScoresReader {
public:
    virtual ~IScoresReader() = default;
    // A page of at most `length` rows, or none (cancelled, offline, signed
    // out or failed). The caller disposes the page.
    virtual Base::Task<LeaderboardResultPtr> GetScores(Gameplay::ScoresSection boardType, ScoresFilter filter,
                                                       int32_t length, bool showErrors, bool aroundUser,
                                                       Base::CancellationToken cancellationToken) = 0;
};

}  // namespace Vitrel::UI::Leaderboards
