#pragma once
// Date-times to and from whole seconds since 1970-01-01 00:00:00 UTC.
#include <cstdint>

#include "base/DateTime.h"

namespace Corvane::Core {

class DateTimeExtensions {
public:
    static constexpr Base::DateTime EpochTimeStamp = Base::DateTime::UnixEpoch;

    // Seconds since the epoch, truncated towards zero; the date-time's kind
    // is not looked at.
    static int64_t ToEpochTimestamp(Base::DateTime dateTime);
    // The UTC date-time that many seconds after the epoch.
    static Base::DateTime ToDateTime(int64_t seconds);
};

}  // namespace Corvane::Core
