#include "platform/sdk/ErrorCodeStrings.h"

#include <map>

#include "platform/sdk/ErrorCodes.h"

std::string ErrorCodeStrings::NameOf(const Lumora::Games::LumoraError* error) {
    using Lumora::Games::ErrorCodes;
    static const std::map<int32_t, const char*> s_names = {
        {ErrorCodes::Common::Internal, "ErrorCommonInternal"},
        {ErrorCodes::Common::PlatformNotInitialized, "ErrorCommonPlatformNotInitialized"},
        {ErrorCodes::Common::PlayerNotSelected, "ErrorCommonPlayerNotSelected"},
        {ErrorCodes::Common::InterruptedByPlayerSwitch, "ErrorCommonInterruptedByPlayerSwitch"},
        {ErrorCodes::Common::DiskAccess, "ErrorCommonDiskAccess"},
        {ErrorCodes::Common::Timeout, "ErrorCommonTimeout"},
        {ErrorCodes::Common::Network, "ErrorCommonNetwork"},
        {ErrorCodes::Common::ServiceUnavailable, "ErrorCommonServiceUnavailable"},
        {ErrorCodes::BlobStore::BlobNameNotFound, "ErrorBlobStoreBlobNameNotFound"},
        {ErrorCodes::BlobStore::BlobLimitExceeded, "ErrorBlobStoreBlobLimitExceeded"},
        {ErrorCodes::BlobStore::BlobSizeLimitExceeded, "ErrorBlobStoreBlobSizeLimitExceeded"},
        {ErrorCodes::BlobStore::BlobNameInvalid, "ErrorBlobStoreBlobNameInvalid"},
        {ErrorCodes::Profiles::ProfileRequestLimitExceeded, "ErrorProfilesProfileRequestLimitExceeded"},
        {ErrorCodes::Profiles::ProfileNotFound, "ErrorProfilesProfileNotFound"},
        {ErrorCodes::Profiles::ProfileUnavailable, "ErrorProfilesProfileUnavailable"},
        {ErrorCodes::Profiles::PreferredLanguageInvalid, "ErrorProfilesPreferredLanguageInvalid"},
        {ErrorCodes::Stats::StatNameNotFound, "ErrorStatsStatNameNotFound"},
        {ErrorCodes::Stats::StatValueNotFound, "ErrorStatsStatValueNotFound"},
        {ErrorCodes::Stats::StatArchived, "ErrorStatsStatArchived"},
        {ErrorCodes::Leaderboards::LeaderboardNotFound, "ErrorLeaderboardsLeaderboardNotFound"},
        {ErrorCodes::Leaderboards::LeaderboardNameInvalid, "ErrorLeaderboardsLeaderboardNameInvalid"},
        {ErrorCodes::Leaderboards::LeaderboardPlayerEntryNotFound, "ErrorLeaderboardsLeaderboardPlayerEntryNotFound"},
        {ErrorCodes::Leaderboards::LeaderboardNonRecurring, "ErrorLeaderboardsLeaderboardNonRecurring"},
        {ErrorCodes::Leaderboards::LeaderboardVersionNotFound, "ErrorLeaderboardsLeaderboardVersionNotFound"},
        {ErrorCodes::Achievements::AchievementNotFound, "ErrorAchievementsAchievementNotFound"},
        {ErrorCodes::Achievements::AchievementArchived, "ErrorAchievementsAchievementArchived"},
    };
    if (!error) return "Ok";
    auto it = s_names.find(error->code);
    return it == s_names.end() ? "UnknownErrorCode" : it->second;
}
