#pragma once
// The platform's error codes: negative, each family in its own block of a
// thousand, the common codes -1 to -9. The platform may report codes that
// are not listed here; results carry them as given.
#include <cstdint>

namespace Lumora::Games {

struct ErrorCodes {
    struct Common {
        static constexpr int32_t Internal = -1;
        static constexpr int32_t PlatformNotInitialized = -2;
        static constexpr int32_t PlayerNotSelected = -3;
        static constexpr int32_t InterruptedByPlayerSwitch = -4;
        static constexpr int32_t DiskAccess = -5;
        static constexpr int32_t Timeout = -6;
        static constexpr int32_t Network = -7;
        static constexpr int32_t ServiceUnavailable = -8;
        static constexpr int32_t NotSupported = -9;
    };
    struct BlobStore {
        static constexpr int32_t BlobNameNotFound = -1001;
        static constexpr int32_t BlobLimitExceeded = -1002;
        static constexpr int32_t BlobSizeLimitExceeded = -1003;
        static constexpr int32_t BlobNameInvalid = -1004;
    };
    struct Profiles {
        static constexpr int32_t ProfileRequestLimitExceeded = -2001;
        static constexpr int32_t ProfileNotFound = -2002;
        static constexpr int32_t ProfileUnavailable = -2003;
        static constexpr int32_t PreferredLanguageInvalid = -2004;
    };
    struct Stats {
        static constexpr int32_t StatNameNotFound = -3001;
        static constexpr int32_t StatValueNotFound = -3002;
        static constexpr int32_t StatArchived = -3003;
    };
    struct Leaderboards {
        static constexpr int32_t LeaderboardNotFound = -4001;
        static constexpr int32_t LeaderboardNameInvalid = -4002;
        static constexpr int32_t LeaderboardPlayerEntryNotFound = -4003;
        static constexpr int32_t LeaderboardNonRecurring = -4004;
        static constexpr int32_t LeaderboardVersionNotFound = -4005;
    };
    struct Achievements {
        static constexpr int32_t AchievementNotFound = -5001;
        static constexpr int32_t AchievementArchived = -5002;
    };
};

// The status of the player-identity results. Its values reuse error codes.
enum class RequestStatus : int32_t {
    Ok = 0,
    ErrorUnknown = -1,
    ErrorLimitExceeded = -2001,
    ErrorNetwork = -7,
    ErrorPlatformNotInitialized = -2,
};

}  // namespace Lumora::Games
