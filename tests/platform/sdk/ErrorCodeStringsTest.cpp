#include "platform/sdk/ErrorCodeStrings.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/sdk/ErrorCodes.h"
#include "platform/sdk/Profile.h"

namespace Lumora::Games {
namespace {

TEST(ErrorCodeStrings, NamesAResultByItsErrorCode) {
    struct Case {
        std::optional<int32_t> code;  // none: a success
        const char* name;
    };
    const Case cases[] = {
        {std::nullopt, "Ok"},
        {ErrorCodes::Common::Internal, "ErrorCommonInternal"},
        {ErrorCodes::Common::ServiceUnavailable, "ErrorCommonServiceUnavailable"},
        {ErrorCodes::Common::NotSupported, "UnknownErrorCode"},  // the one common code without a name
        {ErrorCodes::BlobStore::BlobNameInvalid, "ErrorBlobStoreBlobNameInvalid"},
        {ErrorCodes::Profiles::PreferredLanguageInvalid, "ErrorProfilesPreferredLanguageInvalid"},
        {ErrorCodes::Stats::StatArchived, "ErrorStatsStatArchived"},
        {ErrorCodes::Leaderboards::LeaderboardPlayerEntryNotFound, "ErrorLeaderboardsLeaderboardPlayerEntryNotFound"},
        {ErrorCodes::Achievements::AchievementArchived, "ErrorAchievementsAchievementArchived"},
        {-42, "UnknownErrorCode"},  // a code the platform reports that is not listed
        {0, "UnknownErrorCode"},
    };
    for (const Case& c : cases) {
        LumoraResult<std::string> result = c.code ? LumoraResult<std::string>(*c.code, "why")
                                                  : LumoraResult<std::string>(std::string("data"));
        EXPECT_EQ(ErrorCodeStrings::GetErrorString(result), c.name) << (c.code ? *c.code : 1);
    }
}

TEST(LumoraResult, SuccessIsANullErrorEvenWithNullData) {
    LumoraResult<std::shared_ptr<const Player::Profiles::Profile>> fromNull(nullptr);
    EXPECT_EQ(fromNull.Error, nullptr);
    EXPECT_EQ(fromNull.Data, nullptr);
    EXPECT_EQ(ErrorCodeStrings::GetErrorString(fromNull), "Ok");

    LumoraResult<int32_t> failed(ErrorCodes::Common::Timeout, std::nullopt);
    ASSERT_NE(failed.Error, nullptr);
    EXPECT_EQ(failed.Error->code, -6);
    EXPECT_FALSE(failed.Error->message.has_value());
    EXPECT_EQ(failed.Data, 0);  // the type's default
}

}  // namespace
}  // namespace Lumora::Games
