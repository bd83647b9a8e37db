// The glyph sets each player's rich text draws, chosen by device layout
// and swapped into the player's image-set group once a frame.
#include <gtest/gtest.h>

#include "GlyphFixture.h"
#include "ui/framework/text/StylingFixture.h"

namespace {

using namespace GlyphTest;
using Vitrel::Input::InputManager;

using InputGlyphHandlerTest = GlyphFixture;

// FindGlyphSet walks the device list in order and stops at the first expression that matches the
// layout name, so moving an entry can change which set wins. A name that nothing matches gets the
// fallback set.
TEST_F(InputGlyphHandlerTest, TheEarliestMatchingExpressionPicksTheSet) {
    // "KeyboardAndMouse" contains "Keyboard" and still ends at the fallback, so the keyboard
    // expression has to cover the whole name. The empty name stands for a player without a device.
    const std::pair<const char*, std::shared_ptr<InlineImageSet>> cases[] = {
        {"DualSenseGamepadHID", playStation},  // "DualSense" is listed later
        {"DualShock4GamepadHID", playStation},
        {"XInputControllerWindows", gamepad},
        {"Keyboard", keyboard},
        {"KeyboardAndMouse", fallback},  // anchored expression
        {"Joystick", fallback},
        {"", fallback},
    };
    for (const auto& [layout, set] : cases) EXPECT_EQ(handler->FindGlyphSet(layout), set) << layout;
}

TEST_F(InputGlyphHandlerTest, AnExpressionThatDoesNotCompileMatchesNothing) {
    // The broken expression goes to the front so that the search meets it before the entry that
    // matches. If it ended the search or matched, the keyboard set or the fallback would come
    // back.
    handler->m_deviceGlyphSets.insert(handler->m_deviceGlyphSets.begin(),
                                      InputGlyphHandler::DeviceGlyphSet("(Dual", keyboard));
    // The capture has to be in place before the first lookup, because the message is logged only
    // once for the two lookups.
    Corvane::UI::Testing::CoreLogCapture log;
    EXPECT_EQ(handler->FindGlyphSet("DualShock4GamepadHID"), playStation);
    EXPECT_EQ(handler->FindGlyphSet("DualShock4GamepadHID"), playStation);
    EXPECT_EQ(log.Count("does not compile: (Dual"), 1) << "reported once";
}

TEST_F(InputGlyphHandlerTest, NoPlayerOneSourceMeansNoPlayersYet) {
    // A recorded layout alone is not enough. While player one has no input source, LateUpdate adds
    // no set, even for a name that would match.
    InputManager::LastActiveDeviceLayout[0] = "DualShock4GamepadHID";
    handler->LateUpdate();
    EXPECT_EQ(Shown(0), kFallback);
    EXPECT_EQ(handler->m_playerImageSet[0].ActiveImageSet(), nullptr);
}

TEST_F(InputGlyphHandlerTest, PlayerTwoWithoutADeviceShowsPlayerOnesUntilItsOwnIsRecorded) {
    InputManager::ActiveInputVariants[0] = &playerOneSource;
    InputManager::LastActiveDeviceLayout[0] = "DualShock4GamepadHID";
    handler->LateUpdate();
    EXPECT_EQ(Shown(0), kPlayStation);
    EXPECT_EQ(Shown(1), kPlayStation) << "no source, no layout: player one's";

    // Once player two has a source and a layout of its own, the next LateUpdate replaces the
    // borrowed set, and player one's stays as it was.
    InputManager::ActiveInputVariants[1] = &playerTwoSource;
    InputManager::LastActiveDeviceLayout[1] = "XInputControllerWindows";
    handler->LateUpdate();
    EXPECT_EQ(Shown(0), kPlayStation);
    EXPECT_EQ(Shown(1), kGamepad);
    EXPECT_EQ(handler->m_playerImageSet[1].LastControllerLayoutName(), "XInputControllerWindows");
}

TEST_F(InputGlyphHandlerTest, AnUnmatchedLayoutRemovesTheOldSetAndAddsNothing) {
    InputManager::ActiveInputVariants[0] = &playerOneSource;
    InputManager::LastActiveDeviceLayout[0] = "Keyboard";
    handler->LateUpdate();
    ASSERT_EQ(Shown(0), kKeyboard);
    // The name changes to one without a match, so the keyboard set must leave the group. Keeping
    // it would show keys to a player who has put the keyboard down.
    InputManager::LastActiveDeviceLayout[0] = "SteeringWheel";
    handler->LateUpdate();
    EXPECT_EQ(Shown(0), kFallback) << "the authored fallback member is all that is left";
    EXPECT_EQ(handler->m_playerImageSet[0].ActiveImageSet(), nullptr);
}

TEST_F(InputGlyphHandlerTest, TheSameLayoutAgainLeavesTheGroupAlone) {
    InputManager::ActiveInputVariants[0] = &playerOneSource;
    InputManager::LastActiveDeviceLayout[0] = "Keyboard";
    // This first update does the real swap, before the counter is attached, so that the count
    // below starts from a settled group.
    handler->LateUpdate();
    int rebuilds = 0;
    auto counter = Base::Delegate<void()>([&] { ++rebuilds; });
    handler->m_playerImageSet[0].ImageSetGroup()->OnImageSetChanged().Add(counter);
    handler->LateUpdate();
    handler->LateUpdate();
    EXPECT_EQ(rebuilds, 0);
    // Reset takes the set out, which raises the change event once. It also makes the next
    // LateUpdate choose again, although the layout name is still "Keyboard".
    handler->m_playerImageSet[0].Reset();
    EXPECT_EQ(Shown(0), kFallback);
    EXPECT_EQ(rebuilds, 1);
    handler->LateUpdate();
    EXPECT_EQ(Shown(0), kKeyboard) << "after a reset the set is chosen again";
}

TEST_F(InputGlyphHandlerTest, ALayoutComesFromTheRecordThenFromTheSource) {
    // The old text shows that GetPlayerLayout clears its output even when it returns false, so a
    // caller never reads the name from an earlier call.
    std::string layout = "stale";
    EXPECT_FALSE(InputGlyphHandler::GetPlayerLayout(0, layout));
    EXPECT_EQ(layout, "");
    InputManager::ActiveInputVariants[0] = &playerOneSource;
    // The return value tells whether the player has a source, not whether a layout is known: true
    // with an empty name is a valid answer.
    EXPECT_TRUE(InputGlyphHandler::GetPlayerLayout(0, layout)) << "a source with no device yet";
    EXPECT_EQ(layout, "");
    InputManager::LastActiveDeviceLayout[0] = "Mouse";
    EXPECT_TRUE(InputGlyphHandler::GetPlayerLayout(0, layout));
    EXPECT_EQ(layout, "Mouse");
}

}  // namespace
