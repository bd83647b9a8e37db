// The shipped analytics template as the components task instantiates it,
// and the profile manager joining each new analytics object once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/GameContent.h"
#include "app/GameStartupNeighbours.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "platform/analytics/AmazonAnalyticsProvider.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/CorvaneAnalyticsProvider.h"
#include "platform/analytics/KVSAnalyticsStorage.h"
#include "shell/startup/InitComponentsTask.h"
#include "shell/startup/StartupSteps.h"

namespace Vitrel {
namespace {

using Corvane::Analytics::AnalyticEvent;
using Corvane::Analytics::Analytics;

class ProfileStandIn : public IMultiProfileManager, public Corvane::Analytics::ICommonSegmentationProvider {
public:
    // With co_return the body is a coroutine, which is how it yields a Task; the profile it
    // delivers is null.
    Base::Task<std::shared_ptr<UserProfile>> Initialise(std::shared_ptr<Services>) override { co_return nullptr; }
    void InitLocalCloudSaveData() override {}
    Base::Task<void> SignInToZephron() override { co_return; }
    Base::Task<void> InitLanguage() override { co_return; }
    void AttachCommonSegmentationParams(AnalyticEvent& e) override { e.AddString("gamerProfileID", "gamer1"); }
};

class GameStartupAnalytics : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameContent(); }

    Analytics* InstantiateAndRegister() {
        StartupSteps::InstantiateTemplate(InitComponentsTask::ANALYTICS_MANAGER);
        GameStartupNeighbours().RegisterAnalyticsSegmentation(profiles);
        // Exists is asked before Instance, so a template that produced no analytics object comes
        // back as nullptr and is caught by the caller's ASSERT.
        return Analytics::Exists() ? Analytics::Instance() : nullptr;
    }

    Engine::Application app;
    ProfileStandIn profiles;
};

TEST_F(GameStartupAnalytics, TheTemplateCarriesTheStoreAndTheProviders) {
    Analytics* analytics = InstantiateAndRegister();
    ASSERT_NE(analytics, nullptr);
    // A null Storage fails here as well, because dynamic_cast of a null pointer gives null.
    EXPECT_NE(dynamic_cast<Corvane::Analytics::KVSAnalyticsStorage*>(analytics->Storage), nullptr);
    // Has to be an ASSERT, as the next lines index the list. The order counts too: Amazon's
    // provider is expected first and Corvane's second.
    ASSERT_EQ(analytics->Providers().size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<Corvane::Analytics::Amazon::AmazonAnalyticsProvider>(analytics->Providers()[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Corvane::Analytics::CorvaneAnalyticsProvider>(analytics->Providers()[1]), nullptr);
}

TEST_F(GameStartupAnalytics, TheProfileManagerJoinsEachNewAnalyticsObjectOnce) {
    // The first pass destroys its analytics object at the end, so the second one has to build and
    // join a new one while the profiles object stays the same.
    for (int pass = 0; pass < 2; ++pass) {
        Analytics* analytics = InstantiateAndRegister();
        ASSERT_NE(analytics, nullptr);
        const auto& list = analytics->SegmentationProviders();
        // A count of exactly 1 rules out both a manager that was not joined and one that was
        // joined twice.
        EXPECT_EQ(std::count(list.begin(), list.end(), &profiles), 1) << pass;
        AnalyticEvent e("funnel.nuf", true);
        // Runs the whole list, skipping null entries, so the id must still be there after the
        // other providers have added their parameters.
        for (auto* provider : list)
            if (provider) provider->AttachCommonSegmentationParams(e);
        EXPECT_EQ(std::get<std::string>(e.Attributes.at("gamerProfileID")), "gamer1");
        // As the profile restart does between the two start-up passes.
        Engine::Object::DestroyImmediate(analytics->gameObject());
    }
}

}  // namespace
}  // namespace Vitrel
