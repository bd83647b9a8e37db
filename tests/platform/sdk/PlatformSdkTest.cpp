// The dummy back end and its no-op families.
#include "platform/sdk/PlatformSdk.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "engine/runtime/Debug.h"
#include "platform/sdk/ErrorCodes.h"
#include "platform/sdk/IAccessApi.h"
#include "platform/sdk/IProfilesApi.h"
#include "platform/sdk/NoOpAccessApi.h"
#include "platform/sdk/NoOpProfilesApi.h"
#include "platform/sdk/WorkerPool.h"

namespace Lumora::Games {
namespace {

using Player::Profiles::CurrentProfile;

// Holds every worker of the shared pool until released, so what is posted
// behind the holds can be seen waiting.
class HeldWorkers {
public:
    HeldWorkers() : m_shared(m_release.get_future().share()) {
        // The pool runs its queue in order: every worker takes a hold first.
        for (int i = 0; i < WorkerPool::Shared().ThreadCount(); ++i)
            WorkerPool::Shared().Post([release = m_shared] { release.wait(); });
    }
    ~HeldWorkers() { Release(); }
    void Release() {
        if (!m_released) m_release.set_value();
        m_released = true;
    }

private:
    std::promise<void> m_release;
    std::shared_future<void> m_shared;
    bool m_released = false;
};

TEST(PlatformSdk, EveryFlagIsFalseAndTheVersionIsUnversioned) {
    PlatformSdk sdk;
    EXPECT_FALSE(sdk.IsAccessFeatureSupported());
    EXPECT_FALSE(sdk.IsProfilesFeatureSupported());
    EXPECT_EQ(sdk.GetNativeSdkVersion(), "unversioned");
    EXPECT_TRUE(sdk.GetTestParams().empty());
    // A flag made its family; the family is the same object afterwards.
    EXPECT_NE(dynamic_cast<Player::Access::NoOpAccessApi*>(sdk.GetAccessApi()), nullptr);
    EXPECT_EQ(sdk.GetAccessApi(), sdk.GetAccessApi());
    EXPECT_EQ(sdk.GetProfilesApi(), sdk.GetProfilesApi());
}

TEST(PlatformSdk, NotifyUpdateRunsTheSubscribersInOrderAndRemovedOnesNoMore) {
    PlatformSdk sdk;
    std::vector<int> ran;
    Base::Action first([&] { ran.push_back(1); });
    Base::Action second([&] { ran.push_back(2); });
    sdk.OnUpdate.Add(first);
    sdk.OnUpdate.Add(second);
    sdk.NotifyUpdate();
    sdk.OnUpdate.Remove(first);
    sdk.NotifyUpdate();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 2}));
}

TEST(NoOpProfilesApi, ThePlaceholderProfileAndItsLanguage) {
    PlatformSdk sdk;
    Player::Profiles::IProfilesApi& profiles = *sdk.GetProfilesApi();
    auto read = [&] {
        Player::Profiles::CurrentProfileResult result = profiles.GetCurrentProfile();
        EXPECT_EQ(result.Error, nullptr);
        return result.Data;
    };
    std::shared_ptr<const CurrentProfile> before = read();
    EXPECT_EQ(before->PlayerID, "0");
    EXPECT_EQ(before->Handle, "NoOp_player");
    EXPECT_EQ(before->PreferredLanguage, "no-OP");

    Base::Task<LumoraResult<std::string>> set;
    {
        HeldWorkers held;
        set = profiles.SetPreferredLanguage("fr-FR");
        EXPECT_FALSE(set.IsCompleted());  // answered by a worker, not by the caller
    }
    ASSERT_TRUE(WorkerPool::Shared().WaitUntilIdle());
    ASSERT_TRUE(set.IsCompleted());
    EXPECT_EQ(set.Result().Error, nullptr);
    EXPECT_EQ(set.Result().Data, "fr-FR");
    std::shared_ptr<const CurrentProfile> after = read();
    EXPECT_EQ(after->PreferredLanguage, "fr-FR");
    EXPECT_EQ(after->PlayerID, "0");
    EXPECT_EQ(after->Handle, "NoOp_player");
    EXPECT_EQ(before->PreferredLanguage, "no-OP");  // replaced, not changed in place

    Base::Task<LumoraResult<std::string>> reset = profiles.ResetPreferredLanguage();
    ASSERT_TRUE(WorkerPool::Shared().WaitUntilIdle());
    EXPECT_EQ(reset.Result().Data, "no-OP");
    EXPECT_EQ(read()->PreferredLanguage, "no-OP");

    Base::Task<LumoraResult<Player::Profiles::ProfilesMap>> lookup = profiles.GetProfiles({"p1"});
    ASSERT_TRUE(WorkerPool::Shared().WaitUntilIdle());
    ASSERT_NE(lookup.Result().Error, nullptr);
    EXPECT_EQ(lookup.Result().Error->code, ErrorCodes::Common::Internal);
    EXPECT_FALSE(lookup.Result().Error->message.has_value());
}

TEST(NoOpProfilesApi, LegacyIdentifiersAreNotSupported) {
    PlatformSdk sdk;
    std::shared_ptr<const CurrentProfile> profile = sdk.GetProfilesApi()->GetCurrentProfile().Data;
    for (const LumoraResult<std::string>& result : {profile->GetLegacyGamerProfileID(), profile->GetLegacyGamerAccessToken()}) {
        ASSERT_NE(result.Error, nullptr);
        EXPECT_EQ(result.Error->code, -9);
        EXPECT_EQ(result.Error->message, "Not supported on this platform");
        EXPECT_EQ(result.Data, "");
    }
}

TEST(NoOpAccessApi, RequestPlayerAccessRaisesUIHiddenBeforeItsCompletedResult) {
    PlatformSdk sdk;
    Player::Access::IAccessApi& access = *sdk.GetAccessApi();
    std::vector<std::string> order;
    access.OnLumoraUIHidden.Add(Base::Action([&] { order.push_back("hidden"); }));
    Engine::ScopedLogCapture log;
    Base::Task<Player::Access::PlayerAccessResult> request = access.RequestPlayerAccess();
    order.push_back("returned");
    EXPECT_EQ(order, (std::vector<std::string>{"hidden", "returned"}));
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result().Error, nullptr);
    EXPECT_EQ(request.Result().Data->PlayerId, "NoOpPlayerId");
    EXPECT_EQ(log.Text(), "LumoraSdkImpl NoOpShowLumoraUI\n");

    Base::Task<LumoraResult<std::string>> code = access.GetPlayerAuthorizationCode();
    ASSERT_TRUE(code.IsCompleted());
    EXPECT_EQ(code.Result().Data, Player::Access::NoOpAccessApi::AuthorizationCode);
}

}  // namespace
}  // namespace Lumora::Games
