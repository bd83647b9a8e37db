#pragma once
// The stored play-session record, kept under "analytics_session" as one
// compact JSON object. Dates are Windows file times in UTC, each wrapped as
// {"value": ...}; an absent date is -1.
#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"

namespace Corvane::Analytics {

struct SessionStorage {
    static constexpr int64_t NoDate = -1;

    int64_t StartTime = NoDate;
    int64_t StopTime = NoDate;
    int64_t PreStartTime = NoDate;
    int64_t LastActiveDay = NoDate;
    int64_t CohortDate = NoDate;
    std::string SessionId;
    int64_t SessionPlayDuration = 0;
    int32_t TotalSession = 0;
    int32_t ActiveDays = 0;
    int64_t LifetimePlayDuration = 0;

    std::string ToJson() const;
    // None for text that is not such a record.
    static std::optional<SessionStorage> FromJson(const std::string& text);

    static int64_t ToStored(const std::optional<Base::DateTime>& date);
    static std::optional<Base::DateTime> FromStored(int64_t fileTime);
};

}  // namespace Corvane::Analytics
