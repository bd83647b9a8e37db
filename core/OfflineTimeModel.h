/*
 * Stores only the finish time and works out the rest from the clock at each call, so nothing has
 * to tick or be updated.
 */
#pragma once
// A countdown measured against the device clock.
#include "core/ITimeModel.h"

namespace Corvane::Core {

class OfflineTimeModel final : public ITimeModel {
public:
    OfflineTimeModel(int64_t finishTime) : m_finishTime(finishTime) {}  // implicit from epoch seconds

    int64_t FinishTimestamp() const override { return m_finishTime; }
    // Never below 0.
    int64_t RemainingSeconds() const override;
    bool IsComplete() const override { return RemainingSeconds() <= 0; }
    int CompareTo(const ITimeModel& other) const override { return Compare(other.FinishTimestamp()); }
    int CompareTo(const OfflineTimeModel& other) const { return Compare(other.m_finishTime); }

private:
    // Compares instead of subtracting, so times far apart cannot overflow: a finish of 100 against
    // 200 gives -1, and equal times give 0.
    int Compare(int64_t otherFinish) const { return m_finishTime < otherFinish ? -1 : (m_finishTime > otherFinish ? 1 : 0); }
    int64_t m_finishTime;
};

}  // namespace Corvane::Core
