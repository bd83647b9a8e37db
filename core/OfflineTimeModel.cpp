/*
 * Subtracts the current UTC time from the finish time; a finish 5 seconds past gives 0, not -5.
 */
#include "core/OfflineTimeModel.h"

#include <algorithm>

#include "core/DateTimeExtensions.h"

namespace Corvane::Core {

int64_t OfflineTimeModel::RemainingSeconds() const {
    return std::max<int64_t>(0, m_finishTime - DateTimeExtensions::ToEpochTimestamp(Base::DateTime::UtcNow()));
}

}  // namespace Corvane::Core
