#pragma once
// A countdown to a finish time in epoch seconds; models order by finish time.
#include <cstdint>

namespace Corvane::Core {

class ITimeModel {
public:
    virtual ~ITimeModel() = default;
    virtual int64_t FinishTimestamp() const = 0;
    virtual int64_t RemainingSeconds() const = 0;
    virtual bool IsComplete() const = 0;
    // -1, 0 or 1 by finish timestamp.
    virtual int CompareTo(const ITimeModel& other) const = 0;
};

}  // namespace Corvane::Core
