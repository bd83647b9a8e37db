// The event's adders: which values are kept, with which kind, and which are
// refused with an error line.
#include "platform/analytics/AnalyticEvent.h"

#include <gtest/gtest.h>

#include <string>

#include "AnalyticsWorld.h"
#include "platform/analytics/AnalyticsEnums.h"

namespace {

using Corvane::Analytics::AnalyticEvent;
using Corvane::Analytics::CountType;
using Corvane::Analytics::EnumValue;
using AnalyticsTests::ConsoleLines;

// AddString and the Add overloads word their refusal differently: the text "Ignoring" comes from
// AddString alone.
TEST(AnalyticEventAdders, EmptyStringsAreRefusedWithTheirOwnMessages) {
    ConsoleLines console;
    AnalyticEvent e("funnel.nuf", false);
    e.AddString("Mode", "");
    EXPECT_TRUE(e.Attributes.empty());
    EXPECT_EQ(console.Count("Mode value was null - Ignoring"), 1);

    // Cleared so that the counts below cover just the Add calls.
    console.lines.clear();
    // The cast makes this a null C string, which is refused. A bare nullptr is another case and is
    // stored as an empty value, as the test of kinds shows.
    e.Add("Mode", std::string()).Add("Mode", "").Add("Mode", static_cast<const char*>(nullptr));
    EXPECT_TRUE(e.Attributes.empty());
    EXPECT_EQ(console.Count("Mode value was null"), 3);
    EXPECT_EQ(console.Count("Ignoring"), 0);
}

TEST(AnalyticEventAdders, ASecondValueReplacesTheFirst) {
    AnalyticEvent e("x", false);
    // Each adder returns the event, so calls can be chained; the later value for a name wins.
    e.AddInt("Level", 3).AddInt("Level", 4);
    ASSERT_EQ(e.Attributes.size(), 1u);
    EXPECT_EQ(std::get<int32_t>(e.Attributes.at("Level")), 4);
}

TEST(AnalyticEventAdders, ValuesKeepTheirKind) {
    enum class Unnamed { A = 7 };
    const Base::DateTime when = Base::DateTime::FromUnixTimeSeconds(1'700'000'000);
    AnalyticEvent e("x", false);
    e.AddFloat("f", 1.5f)
        .AddDouble("d", 0.1)
        .Add("i64", int64_t{1} << 40)
        .Add("flag", true)
        .Add("count", CountType::Click)
        .Add("unnamed", Unnamed::A)
        .Add("when", when)
        .Add("none", nullptr)
        .Add("text", "words");
    // std::get throws when the variant holds another type, so these lines check the kind as well
    // as the value. A float widened to double would fail here.
    EXPECT_EQ(std::get<float>(e.Attributes.at("f")), 1.5f);
    EXPECT_EQ(std::get<double>(e.Attributes.at("d")), 0.1);
    // 1 << 40 does not fit in 32 bits, so a narrowed value would show.
    EXPECT_EQ(std::get<int64_t>(e.Attributes.at("i64")), int64_t{1} << 40);
    EXPECT_TRUE(std::get<bool>(e.Attributes.at("flag")));
    // An enum is kept as its number together with its name.
    EXPECT_EQ(std::get<EnumValue>(e.Attributes.at("count")), (EnumValue{1, "Click"}));
    // Without a known name the number 7 is still kept and the name is empty.
    EXPECT_EQ(std::get<EnumValue>(e.Attributes.at("unnamed")), (EnumValue{7, ""}));
    EXPECT_EQ(std::get<Base::DateTime>(e.Attributes.at("when")), when);
    // The entry exists and holds no value, unlike an empty string, which adds no entry.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(e.Attributes.at("none")));
    EXPECT_EQ(std::get<std::string>(e.Attributes.at("text")), "words");
}

}  // namespace
