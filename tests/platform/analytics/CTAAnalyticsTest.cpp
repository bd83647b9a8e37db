// Call-to-action events and their per-name totals in the storage.
#include "platform/analytics/CTAAnalytics.h"

#include <gtest/gtest.h>

#include <string>

#include "AnalyticsWorld.h"
#include "StorageWorld.h"
#include "engine/runtime/Object.h"
#include "platform/analytics/KVSAnalyticsStorage.h"

namespace {

using Corvane::Analytics::AnalyticEvent;
using Corvane::Analytics::Analytics;
using Corvane::Analytics::CountType;
using Corvane::Analytics::CTAAnalytics;
using Corvane::Analytics::CTACategory;
using Corvane::Analytics::FlowPlacement;
using Corvane::Analytics::KVSAnalyticsStorage;

// The counts for a name are kept beyond the analytics object, so each test uses a name of its own,
// such as "cta:rate" or "cta:click". Reusing one would start a test from another test's totals.
class CallsToAction : public ::testing::Test {
protected:
    // Both components are added while the holder is inactive, so neither wakes before the other is
    // in place and the analytics object can find its storage. No provider list is set, since the
    // tests look at the returned event and the storage.
    KVSAnalyticsStorage* Make() {
        Engine::GameObject* holder = Engine::GameObject::Create("AnalyticsManager");
        holder->SetActive(false);
        auto* storage = holder->AddComponent<KVSAnalyticsStorage>();
        holder->AddComponent<Analytics>();
        holder->SetActive(true);
        return storage;
    }
    // Varies only the name and the count type. The empty last argument is the recent game mode,
    // which the first test expects to be missing from the event.
    static AnalyticEvent Generate(const std::string& name, CountType type) {
        return CTAAnalytics::GenerateCTAEvent(name, CTACategory::RateGame, "stars", type, FlowPlacement::Menus, "Main", "");
    }
    // A missing name makes at() throw and a value of another type makes std::get throw, so a wrong
    // attribute fails the test instead of reading as a default.
    template <typename T>
    static T Param(const AnalyticEvent& e, const std::string& name) {
        return std::get<T>(e.Attributes.at(name));
    }

    Engine::Application app;
    AnalyticsTests::StorageFolder folder;
};

TEST_F(CallsToAction, ImpressionsAndConversionsCountAndAreStored) {
    KVSAnalyticsStorage* storage = Make();
    Generate("cta:rate", CountType::Impression);
    // The impression above brings the totals to 1 and 0, and this conversion brings them to 1 and
    // 1. ImpressionsThisSession stays at 1 because a conversion is not an impression.
    const AnalyticEvent e = Generate("cta:rate", CountType::Conversion);
    EXPECT_EQ(e.Name, "CTA_Event");
    EXPECT_EQ(Param<std::string>(e, "CountType"), "Conversion");
    EXPECT_EQ(Param<std::string>(e, "CTA_Category"), "RateGame");
    EXPECT_EQ(Param<std::string>(e, "FlowPlacement"), "Menus");
    EXPECT_EQ(Param<int32_t>(e, "ImpressionsThisSession"), 1);
    EXPECT_EQ(Param<int32_t>(e, "ov:ImpressionCount"), 1);
    EXPECT_EQ(Param<int32_t>(e, "ov:ConversionCount"), 1);
    EXPECT_FALSE(e.Attributes.contains("RecentGameMode")) << "an empty text is dropped";
    EXPECT_EQ(storage->GetString("cta:rate", std::nullopt),
              std::optional<std::string>(R"({"ImpressionCount":1,"ConversionCount":1})"));
}

TEST_F(CallsToAction, AClickChangesNoTotalsAndWritesNothing) {
    KVSAnalyticsStorage* storage = Make();
    const AnalyticEvent e = Generate("cta:click", CountType::Click);
    EXPECT_EQ(Param<int32_t>(e, "ov:ImpressionCount"), 0);
    EXPECT_EQ(Param<int32_t>(e, "ov:ConversionCount"), 0);
    // An empty string is what the storage answers for a key that was never written, so this shows
    // that the click stored no totals, not even zeros.
    EXPECT_EQ(storage->GetString("cta:click", std::nullopt), std::optional<std::string>(""));
}

TEST_F(CallsToAction, AHistoryOutlivesItsAnalyticsObjectSafely) {
    Make();
    Generate("cta:switch", CountType::Impression);
    // Takes the storage component with it, since both sit on the same game object. A history that
    // held on to the old storage would be left with a dangling pointer.
    Engine::Object::DestroyImmediate(Analytics::Instance()->gameObject());
    // The next analytics object: the kept history writes through it.
    KVSAnalyticsStorage* storage = Make();
    Generate("cta:switch", CountType::Impression);
    // The first impression made 1 and the second, through the new storage, makes 2, so the count
    // carries on across the two objects.
    EXPECT_EQ(storage->GetString("cta:switch", std::nullopt),
              std::optional<std::string>(R"({"ImpressionCount":2,"ConversionCount":0})"));
}

// Make is not called, so there is no analytics object and no storage. The missing storage is
// reported once, and the impression is still counted in memory, from 0 to 1.
TEST_F(CallsToAction, WithoutStorageTheEventStillFires) {
    AnalyticsTests::ConsoleLines console;
    const AnalyticEvent e = Generate("cta:nostore", CountType::Impression);
    EXPECT_EQ(console.Count("Analytics storage is not ready for event cta:nostore."), 1);
    EXPECT_EQ(Param<int32_t>(e, "ov:ImpressionCount"), 1);
}

}  // namespace
