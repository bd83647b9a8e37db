/*
 * Adds amounts of matching kinds, checking the other operand's type at run time.
 */
#include "gameplay/levels/ScoreData.h"

#include "base/Exceptions.h"

namespace Vitrel::Gameplay {

void ClassicScoreData::Add(const IScoreData& other) {
    const auto* points = dynamic_cast<const ClassicScoreData*>(&other);
    // Thrown before the sum is touched, so a mismatch leaves the score unchanged.
    if (!points) throw Base::NotImplementedException();
    Score += points->Score;
}

// For example, 2.7504 seconds becomes 2750; the fraction of a millisecond is dropped.
TimeScoreData::TimeScoreData(float seconds) : Time(static_cast<int64_t>(seconds * 1000.0f)) {}

void TimeScoreData::Add(const IScoreData& other) {
    const auto* time = dynamic_cast<const TimeScoreData*>(&other);
    if (!time) throw Base::NotImplementedException();
    Time += time->Time;
}

}  // namespace Vitrel::Gameplay
