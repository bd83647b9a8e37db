// Hooks run after an object's members are read, and the "enabled" member
// every behaviour takes.
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/content/Template.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace ContentTest {
namespace {

// A range whose value is clamped after loading; its base derives a span.
class Span : public Engine::DataAsset {
public:
    float m_min = 0;
    float m_max = 0;
    // Not a registered field: the hook of Span derives it from the bounds, so its value depends on
    // the hook having run.
    float span = 0;
    // Each hook appends its own tag, which turns the order of the calls into a string the test can
    // compare.
    std::string order;
};

class Range : public Span {
public:
    float m_value = 0;
    // Starts at -1, a span that valid bounds cannot give, so a hook that did not run is told apart
    // from one that saw a span of 0.
    float spanSeenByRange = -1;
};

class Lamp : public Engine::Cloneable<Lamp> {
public:
    int m_watts = 0;
    // Counts OnEnable calls, so a test can tell a behaviour that was never enabled from one that
    // was enabled and then switched off.
    int enables = 0;
    void OnEnable() override { ++enables; }
};

class Hooks : public TempContent {
protected:
    // Adds this file's types to those the base fixture registers. Range names Span as its base,
    // which brings in both the inherited fields and the hook of Span.
    void SetUp() override {
        TempContent::SetUp();
        Engine::ContentType<Span>("TestSpan")
            .Field("m_min", &Span::m_min)
            .Field("m_max", &Span::m_max)
            .AfterRead([](Span& s, Engine::ContentReader& r) {
                s.order += "span;";
                // Reporting an error does not leave the hook. With a minimum of 5 and a maximum of
                // 4 the span is still computed as -1, but the reported error makes the whole load
                // answer null.
                if (s.m_max < s.m_min) r.Error("m_max is below m_min");
                s.span = s.m_max - s.m_min;
            });
        Engine::ContentType<Range>("TestRange")
            .Base<Span>()
            .Field("m_value", &Range::m_value)
            .AfterRead([](Range& range, Engine::ContentReader&) {
                range.order += "range;";
                // Copies what the base hook has left. If the hooks ran in the other order this
                // would be the initial 0 instead of the real span.
                range.spanSeenByRange = range.span;
                // The clamp needs both bounds, so it can only work once all members have been
                // read, whatever their order in the file.
                if (range.m_value < range.m_min) range.m_value = range.m_min;
                if (range.m_value > range.m_max) range.m_value = range.m_max;
            });
        Engine::ContentType<Lamp>("TestLamp").Field("m_watts", &Lamp::m_watts);
    }
};

// With a value of 12 and bounds 1 and 4, the base hook sets the span to 4 - 1 = 3, and then the
// derived hook records that 3 and pulls the value down to 4.
TEST_F(Hooks, RunAfterEveryMemberBaseFirst) {
    // The value comes before the bounds it is clamped to.
    Write("R.json", R"({"$type": "TestRange", "m_value": 12, "m_min": 1, "m_max": 4})");
    auto range = Engine::Resources::Load<Range>("R");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->m_value, 4.0f);
    EXPECT_EQ(range->order, "span;range;");
    EXPECT_EQ(range->spanSeenByRange, 3.0f);
}

TEST_F(Hooks, AnErrorFromAHookFailsTheLoad) {
    Write("Bad.json", R"({"$type": "TestRange", "m_min": 5, "m_max": 4})");
    Engine::ScopedLogCapture log;
    EXPECT_EQ(Engine::Resources::Load<Range>("Bad"), nullptr);
    EXPECT_NE(log.Text().find("Content 'Bad': m_max is below m_min"), std::string::npos) << log.Text();
}

// The second lamp leaves out "enabled" and comes out enabled, which fixes the default. The first
// lamp gets no OnEnable call from being instantiated, and its other members are read as usual.
TEST_F(Hooks, ABehaviourAuthoredDisabledStaysDisabledInEveryCopy) {
    Write("Lamps.json", R"({"$type": "Template", "root": {"name": "Lamps", "components": [
        {"$type": "TestLamp", "enabled": false, "m_watts": 40},
        {"$type": "TestLamp", "m_watts": 60}]}})");
    Engine::Application app;
    auto lamps = Engine::Resources::Load<Engine::Template>("Lamps");
    ASSERT_NE(lamps, nullptr);
    Engine::GameObject* copy = lamps->Instantiate();
    ASSERT_NE(copy, nullptr);
    auto found = copy->GetComponents<Lamp>();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_FALSE(found[0]->enabled());
    EXPECT_EQ(found[0]->enables, 0);
    EXPECT_EQ(found[0]->m_watts, 40);
    EXPECT_TRUE(found[1]->enabled());
    EXPECT_EQ(found[1]->enables, 1);
    // Enabling the lamp later delivers the first OnEnable call, so the authored state holds the
    // callback back without losing it.
    found[0]->SetEnabled(true);
    EXPECT_EQ(found[0]->enables, 1);
}

// A string is refused rather than converted, and the load fails instead of falling back to the
// default.
TEST_F(Hooks, EnabledMustBeTrueOrFalse) {
    Write("Lamp.json", R"({"$type": "Template", "root": {"name": "L", "components": [
        {"$type": "TestLamp", "enabled": "off"}]}})");
    Engine::ScopedLogCapture log;
    EXPECT_EQ(Engine::Resources::Load<Engine::Template>("Lamp"), nullptr);
    EXPECT_NE(log.Text().find("root(L).components[0].enabled: expected true or false, found a string"),
              std::string::npos)
        << log.Text();
}

TEST_F(Hooks, ProblemsBelowTheRootNameEveryObjectOnTheWay) {
    Write("Deep.json", R"({"$type": "Template", "root": {"name": "Top", "children": [
        {"name": "A"}, {"name": "B", "children": [{"name": "C", "components": [
            {"$type": "TestLamp", "m_watts": "many", "m_colour": 1}]}]}]}})");
    Engine::ScopedLogCapture log;
    EXPECT_EQ(Engine::Resources::Load<Engine::Template>("Deep"), nullptr);
    // The place is built from the root downwards: child 1 of Top is B, child 0 of B is C, and the
    // lamp is component 0 of C. Both messages are expected from one load, so a member of the wrong
    // kind does not keep the unknown member from being reported.
    const std::string at = "Content 'Deep': root(Top).children[1](B).children[0](C).components[0]";
    EXPECT_NE(log.Text().find(at + ".m_watts: expected a whole number, found a string"), std::string::npos)
        << log.Text();
    EXPECT_NE(log.Text().find(at + ": unknown member 'm_colour' of TestLamp is ignored"), std::string::npos)
        << log.Text();
}

}  // namespace
}  // namespace ContentTest
