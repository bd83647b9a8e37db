// Delivery of events to the providers: common segmentation, failures of a
// segmentation provider or a provider, absent list entries, focus and
// teardown.
#include "platform/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnalyticsWorld.h"
#include "engine/runtime/Object.h"

namespace {

using Corvane::Analytics::AnalyticEvent;
using Corvane::Analytics::Analytics;
using Corvane::Analytics::ICommonSegmentationProvider;
using AnalyticsTests::ConsoleLines;
using AnalyticsTests::MakeAnalytics;
using AnalyticsTests::RecordingProvider;

// Uses the key that the callers in these tests also set, "Mode", so the value that reaches a
// provider shows which side wrote last.
class AddsMode : public ICommonSegmentationProvider {
public:
    void AttachCommonSegmentationParams(AnalyticEvent& e) override { e.AddString("Mode", "segmented"); }
};

// Its exception text ends up in the console line that the failure test counts, so changing it here
// means changing the expected line too.
class Throws : public ICommonSegmentationProvider {
public:
    void AttachCommonSegmentationParams(AnalyticEvent&) override { throw std::runtime_error("no profile"); }
};

// The providers are shared pointers held by the fixture as well as by the analytics object, so
// their records can still be read after that object is destroyed. The members are destroyed in
// reverse order, which puts the old console sink back while the application still exists.
class AnalyticsDelivery : public ::testing::Test {
protected:
    Engine::Application app;
    ConsoleLines console;
    std::shared_ptr<RecordingProvider> first = std::make_shared<RecordingProvider>();
    std::shared_ptr<RecordingProvider> second = std::make_shared<RecordingProvider>();
};

TEST_F(AnalyticsDelivery, WithoutCommonSegmentationProvidersGetExactlyTheCallersParameters) {
    MakeAnalytics({first, second});
    // The false argument turns common segmentation off, so the one attribute, Level = 2, is all
    // that may arrive. With true, the library would add its own, such as AdvertizingID.
    Analytics::Event("Level Start", false).AddInt("Level", 2).Send();
    for (const auto& provider : {first, second}) {
        ASSERT_EQ(provider->sent.size(), 1u);
        EXPECT_EQ(provider->sent[0].Name, "Level Start");
        ASSERT_EQ(provider->sent[0].Attributes.size(), 1u);
        EXPECT_EQ(std::get<int32_t>(provider->sent[0].Attributes.at("Level")), 2);
    }
}

TEST_F(AnalyticsDelivery, CommonParametersComeAfterTheCallersAndReplaceThem) {
    MakeAnalytics({first});
    AddsMode mode;
    Analytics::RegisterSegmentationProvider(&mode);
    Analytics::Event("x", true).AddString("Mode", "caller").Send();
    // ASSERT stops the test here if nothing arrived, because indexing sent[0] on an empty vector
    // is undefined.
    ASSERT_EQ(first->sent.size(), 1u);
    EXPECT_EQ(std::get<std::string>(first->sent[0].Attributes.at("Mode")), "segmented");
    // The library's own segmentation is there too.
    EXPECT_TRUE(first->sent[0].Attributes.contains("AdvertizingID"));

    // With the provider gone, the same event keeps "caller". The earlier "segmented" therefore
    // came from this provider and not from the library's own segmentation.
    Analytics::RemoveSegmentationProvider(&mode);
    Analytics::Event("x", true).AddString("Mode", "caller").Send();
    EXPECT_EQ(std::get<std::string>(first->sent[1].Attributes.at("Mode")), "caller");
}

TEST_F(AnalyticsDelivery, FailuresOfOneProviderNeverStopTheOthers) {
    first->throwOnSend = true;
    // The failing provider and the empty entry both come before the healthy one, so second
    // receives the event only if the loop gets past a throw and a null.
    MakeAnalytics({first, nullptr, second});
    Throws throws;
    AddsMode mode;
    Analytics::RegisterSegmentationProvider(nullptr);
    Analytics::RegisterSegmentationProvider(&throws);
    // Registered after the null and the throwing provider, so finding "Mode" on the delivered
    // event shows that attaching went on after the failure.
    Analytics::RegisterSegmentationProvider(&mode);

    Analytics::Event("x", true).Send();
    // One line although two providers are listed: the common parameters are attached once for the
    // event, not once for each provider.
    EXPECT_EQ(console.Count("Could not attach segmentation provider parameters to AnalyticEvent</color> no profile"), 1);
    EXPECT_EQ(console.Count("Could not send AnalyticEvent with provider</color> provider is down"), 1);
    ASSERT_EQ(second->sent.size(), 1u);
    EXPECT_EQ(std::get<std::string>(second->sent[0].Attributes.at("Mode")), "segmented");
}

TEST_F(AnalyticsDelivery, LifecycleCallsReachEveryPresentProviderInOrder) {
    // An unset list entry is skipped by every loop, waking up included.
    Analytics* analytics = MakeAnalytics({first, nullptr});
    Analytics::SetUserID("u-1");
    analytics->OnApplicationFocus(false);
    analytics->OnApplicationFocus(true);
    // Destroys the object at once rather than later, so Shutdown is already recorded when the
    // calls are compared below.
    Engine::Object::DestroyImmediate(analytics->gameObject());
    EXPECT_EQ(first->calls,
              (std::vector<std::string>{"Initialise", "SetUserID u-1", "PauseSession", "ResumeSession", "Shutdown"}));
    EXPECT_FALSE(Analytics::Exists());
}

TEST_F(AnalyticsDelivery, WithoutAnAnalyticsObjectNothingMakesOne) {
    // One made on demand would lack the template's storage and providers,
    // and would stand in the way of the template's own object.
    AddsMode mode;
    Analytics::RemoveSegmentationProvider(&mode);
    Analytics::Event("x", true).Send();
    Analytics::PauseSession();
    // Removing a segmentation provider, sending and pausing are all static calls that work without
    // an object, and none of them may create one.
    EXPECT_FALSE(Analytics::Exists());
    MakeAnalytics({first});
    EXPECT_EQ(console.Count("Multiple instances"), 0);
}

}  // namespace
