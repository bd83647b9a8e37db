/*
 * Tests how a palette resolves a colour key and when it announces a change of override set. The
 * fixture installs a palette with two override sets and counts the change event; its tests switch
 * sets by name or index, then read back colours, captured log messages and the event count. The
 * last test builds its own palette with repeated keys and does without the fixture.
 */
#include "ui/framework/text/MasterColourList.h"

#include <gtest/gtest.h>

#include "StylingFixture.h"

namespace Corvane::UI {
namespace {

using Engine::Color;
using Testing::CoreLogCapture;
using Testing::MakePalette;
using Testing::MasterColour;

constexpr Color kMagenta{1, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 0.5f};
constexpr Color kGreen{0, 1, 0, 1};

class Palette : public Testing::StylingRegistry {
protected:
    void SetUp() override {
        // Night (index 0) replaces only A and Dusk (index 1) only B, so under either set the other
        // key has to come from the base list.
        palette = MakePalette({MasterColour("A", kRed), MasterColour("B", kBlue, false)},
                              {{"Night", {MasterColour("A", kGreen)}, {}}, {"Dusk", {MasterColour("B", kRed)}, {}}});
        Install(palette);
        // Subscribing last means events counts only the changes a test makes itself.
        palette->OverrideSetChanged().Add([this] { ++events; });
    }
    std::shared_ptr<MasterColourList> palette;
    int events = 0;
};

TEST_F(Palette, LooksUpTheActiveSetThenTheBasePaletteThenMagenta) {
    struct Case {
        const char* set;  // null: no set active
        const char* key;
        Color colour;
        bool overrideAlpha;
        bool warns;
    };
    // Under Dusk, B comes back red with OverrideAlpha() true although the base B has false: the
    // override entry replaces the whole entry, not just its colour.
    const Case cases[] = {
        {nullptr, "A", kRed, true, false},     {nullptr, "B", kBlue, false, false},
        {"Night", "A", kGreen, true, false},   {"Night", "B", kBlue, false, false},
        {"Dusk", "B", kRed, true, false},      {nullptr, "Missing", kMagenta, true, true},
        {"Night", "Missing", kMagenta, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set ? c.set : "(none)") + " / " + c.key);
        if (c.set)
            palette->SetActiveOverride(std::string(c.set));
        else
            palette->UnsetActiveOverride();
        // Opened after the set is switched, so only messages from the lookup are counted.
        CoreLogCapture log;
        const MasterColour entry = palette->GetColour(c.key);
        EXPECT_EQ(entry.Colour(), c.colour);
        EXPECT_EQ(entry.OverrideAlpha(), c.overrideAlpha);
        EXPECT_EQ(log.Count(std::string("Couldn't find Colour: ") + c.key), c.warns ? 1 : 0);
        if (c.warns) {
            // The empty key tells the fallback apart from a real magenta entry.
            EXPECT_TRUE(entry.Key().empty());
        }
    }
}

TEST_F(Palette, BadIndexOrNameKeepsTheActiveSetAndRaisesNothing) {
    palette->SetActiveOverride(1);
    ASSERT_EQ(events, 1);
    CoreLogCapture log;
    // With two sets the count is 2, one past the last valid index. The -1 below is refused as
    // well, although ActiveOverrideIndex() reports -1 when no set is active; clearing goes through
    // UnsetActiveOverride().
    palette->SetActiveOverride(palette->OverrideSetsCount());
    palette->SetActiveOverride(-1);
    EXPECT_EQ(log.Count("Requested colour set override outside bounds."), 2);
    palette->SetActiveOverride(std::string("Noon"));
    EXPECT_EQ(log.Count("Couldn't find colour override set with name 'Noon'"), 1);
    EXPECT_EQ(palette->ActiveOverrideIndex(), 1);
    EXPECT_EQ(events, 1);
}

TEST_F(Palette, EveryChangeRaisesTheEventOnce) {
    palette->SetActiveOverride(std::string("Night"));
    EXPECT_EQ(palette->ActiveOverrideIndex(), 0);
    palette->SetActiveOverride(1);
    palette->UnsetActiveOverride();
    EXPECT_EQ(palette->ActiveOverrideIndex(), -1);
    EXPECT_EQ(events, 3);
}

TEST(PaletteKeys, ADuplicateKeyKeepsItsFirstEntryAndWarnsOnceWhenBuilt) {
    auto palette = MakePalette({MasterColour("A", kRed), MasterColour("A", kGreen)},
                               {{"Night", {MasterColour("C", kBlue), MasterColour("C", kRed)}, {}}});
    // The capture opens after MakePalette and still sees both warnings, so the keys are indexed on
    // the first lookup, not at construction. Night's repeated C is reported then too, before that
    // set is active, and the second lookup adds nothing.
    CoreLogCapture log;
    EXPECT_EQ(palette->GetColour("A").Colour(), kRed);
    EXPECT_EQ(palette->GetColour("A").Colour(), kRed);
    EXPECT_EQ(log.Count("Duplicate key 'A'"), 1);
    EXPECT_EQ(log.Count("Duplicate key 'C'"), 1);
    palette->SetActiveOverride(0);
    EXPECT_EQ(palette->GetColour("C").Colour(), kBlue);
}

}  // namespace
}  // namespace Corvane::UI
