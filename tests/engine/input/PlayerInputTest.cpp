/*
 * Drives the input system from device state to player actions: a test changes a virtual pad or a
 * key, runs Frame(), and then reads what the actions of each PlayerInput report. Values such as
 * Move last as long as the control is held, while a trigger lasts for the frame of the press, so
 * the number of Frame() calls between a change and a check matters. Join() ties a player to a
 * control scheme and a list of devices, and the tests check how that pairing separates players,
 * changes and ends.
 */
#include <gtest/gtest.h>

#include "engine/input/Gamepad.h"
#include "engine/runtime/Debug.h"
#include "tests/engine/input/InputFixture.h"

namespace VitrelTest {
namespace {

using namespace Engine;

using PlayerInputTest = InputFixture;

// The action must exist under this name, because the result of the lookup is dereferenced
// directly.
Vector2 Move(PlayerInput* p) { return p->actions()->FindAction("Gameplay/Move")->ReadValue<Vector2>(); }
bool Triggered(PlayerInput* p, const char* action) { return p->actions()->FindAction(action)->triggered(); }

TEST_F(PlayerInputTest, VirtualGamepadReachesOnlyItsPlayersActions) {
    VirtualPad padA("Pad A"), padB("Pad B");
    Frame();
    ASSERT_TRUE(DeviceOf(padA) && DeviceOf(padB));
    PlayerInput* p0 = Join(0, "Gamepad", {DeviceOf(padA)});
    PlayerInput* p1 = Join(1, "Gamepad", {DeviceOf(padB)});
    ASSERT_TRUE(p0 && p1);
    EXPECT_NE(p0->actions(), p1->actions());  // each player has its own copy

    padB.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    padB.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    EXPECT_FLOAT_EQ(Move(p1).x, 1.0f);
    EXPECT_FLOAT_EQ(Move(p1).y, 0.0f);
    EXPECT_TRUE(Triggered(p1, "Gameplay/LaunchBall"));
    EXPECT_FLOAT_EQ(Move(p0).x, 0.0f);
    EXPECT_FALSE(Triggered(p0, "Gameplay/LaunchBall"));
    // Only pad B was moved, so its device must carry the later update time.
    EXPECT_EQ(p1->devices().front()->lastUpdateTime() > p0->devices().front()->lastUpdateTime(), true);

    Frame();  // held: triggered only in the frame of the press
    EXPECT_FALSE(Triggered(p1, "Gameplay/LaunchBall"));
    EXPECT_FLOAT_EQ(Move(p1).x, 1.0f);

    // Stick up reads as positive y.
    padA.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    // SDL gives stick up as negative and its range is lopsided: -32768 / 32767 would be -1.00003,
    // so the value must be limited as well as flipped to give exactly 1.
    Frame();
    EXPECT_FLOAT_EQ(Move(p0).y, 1.0f);
}

TEST_F(PlayerInputTest, TwoKeyboardLayoutsDriveTwoPlayers) {
    auto kb = input->keyboard();
    PlayerInput* p0 = Join(0, "PC-Player1", {kb, input->mouse()});
    // Both players hold the same keyboard, so only the scheme decides which keys reach whom.
    PlayerInput* p1 = Join(1, "PC-Player2", {kb});
    ASSERT_TRUE(p0 && p1);
    EXPECT_EQ(p0->currentControlScheme(), "PC-Player1");

    Key(SDL_SCANCODE_D, true);
    Key(SDL_SCANCODE_W, true);
    Key(SDL_SCANCODE_SPACE, true);
    Frame();
    // Diagonals of digital keys are normalised.
    EXPECT_NEAR(Move(p1).x, 0.7071f, 1e-3f);
    // W and D together give (1, 1), whose length is 1.4142, so each component becomes 1 / 1.4142 =
    // 0.7071.
    EXPECT_NEAR(Move(p1).y, 0.7071f, 1e-3f);
    EXPECT_TRUE(Triggered(p1, "LaunchBall"));
    EXPECT_FLOAT_EQ(Move(p0).x, 0.0f);
    EXPECT_FALSE(Triggered(p0, "LaunchBall"));

    Key(SDL_SCANCODE_LEFT, true);
    Key(SDL_SCANCODE_SLASH, true);
    Frame();
    EXPECT_FLOAT_EQ(Move(p0).x, -1.0f);
    EXPECT_TRUE(Triggered(p0, "LaunchBall"));
    // Space is still down from the frame before, and a held key does not trigger again.
    EXPECT_FALSE(Triggered(p1, "LaunchBall"));

    // Tab belongs to both layouts: both players see it.
    Key(SDL_SCANCODE_TAB, true);
    Frame();
    EXPECT_TRUE(Triggered(p0, "Score"));
    EXPECT_TRUE(Triggered(p1, "Score"));
}

TEST_F(PlayerInputTest, DisablingGameplayMapSilencesItsActions) {
    PlayerInput* p = Join(0, "PC-Player1", {input->keyboard()});
    Key(SDL_SCANCODE_RIGHT, true);
    Frame();
    ASSERT_FLOAT_EQ(Move(p).x, 1.0f);

    p->actions()->FindActionMap("Gameplay")->Disable();
    Key(SDL_SCANCODE_SLASH, true);
    Key(SDL_SCANCODE_RETURN, true);
    // The right arrow stays down from here to the end, so the zero below comes from the disabled
    // map and not from a released key.
    Frame();
    EXPECT_FLOAT_EQ(Move(p).x, 0.0f);
    EXPECT_FALSE(Triggered(p, "LaunchBall"));
    EXPECT_TRUE(Triggered(p, "UI/Submit"));  // the other map still works

    // Enabling again does not fire for a key that was already held.
    p->actions()->FindActionMap("Gameplay")->Enable();
    Frame();
    // Slash went down while the map was off: a button needs a fresh press, but Move picks up the
    // held arrow at once.
    EXPECT_FALSE(Triggered(p, "LaunchBall"));
    EXPECT_FLOAT_EQ(Move(p).x, 1.0f);
}

TEST_F(PlayerInputTest, RumbleReachesThePadAndStopsWhenThePlayerLeaves) {
    VirtualPad pad;
    Frame();
    auto device = DeviceOf(pad);
    ASSERT_TRUE(device);
    PlayerInput* p = Join(0, "Gamepad", {device});
    ASSERT_TRUE(p);

    device->SetMotorSpeeds(0.25f, 0.75f);
    Frame();
    ASSERT_FALSE(pad.rumble().empty());
    // The cast cuts off the fraction: 0.25 * 65535 = 16383.75 becomes 16383, and 0.75 * 65535 =
    // 49151.25 becomes 49151.
    EXPECT_EQ(pad.rumble().front().low, static_cast<Uint16>(0.25f * 65535.0f));
    EXPECT_EQ(pad.rumble().front().high, static_cast<Uint16>(0.75f * 65535.0f));

    // Destruction is immediate, so the stop must already have reached the pad without another
    // Frame(). From here on p must not be used; only the pad and the device are.
    Object::DestroyImmediate(p->gameObject());
    ASSERT_FALSE(pad.rumble().empty());
    EXPECT_EQ(pad.rumble().back().low, 0);
    EXPECT_EQ(pad.rumble().back().high, 0);
    EXPECT_EQ(device->lowFrequencyMotorSpeed(), 0.0f);
}

TEST_F(PlayerInputTest, MotorSpeedsAreClampedAndNaNStopsTheMotor) {
    VirtualPad pad;
    Frame();
    auto device = DeviceOf(pad);
    ASSERT_TRUE(device);
    // NaN fails every ordered comparison, so a plain clamp would let it through; it has to be
    // turned into 0 separately.
    device->SetMotorSpeeds(2.0f, std::nanf(""));
    EXPECT_EQ(device->lowFrequencyMotorSpeed(), 1.0f);
    EXPECT_EQ(device->highFrequencyMotorSpeed(), 0.0f);
}

TEST_F(PlayerInputTest, UnpluggedPadLeavesItsPlayer) {
    auto pad = std::make_unique<VirtualPad>();
    Frame();
    auto device = DeviceOf(*pad);
    PlayerInput* p = Join(0, "Gamepad", {device});
    ASSERT_EQ(p->devices().size(), 1u);
    // Destroying the virtual pad is the unplugging, and the player's device list is checked after
    // the next frame.
    pad.reset();
    Frame();
    EXPECT_TRUE(p->devices().empty());
    EXPECT_FALSE(device->added());
    device->SetMotorSpeeds(1.0f, 1.0f);  // a kept device of an unplugged pad is harmless
    EXPECT_FLOAT_EQ(Move(p).x, 0.0f);
}

TEST_F(PlayerInputTest, SwitchingToDevicesOfNoSingleSchemeUsesEveryBinding) {
    VirtualPad pad;
    Frame();
    PlayerInput* p = Join(0, "Gamepad", {DeviceOf(pad)});
    // No scheme covers a pad plus a keyboard, so the scheme name becomes empty and bindings of
    // both devices work side by side: slash launches and Start pauses.
    p->SwitchCurrentControlScheme({DeviceOf(pad), input->keyboard()});
    EXPECT_EQ(p->currentControlScheme(), "");
    EXPECT_EQ(p->devices().size(), 2u);
    Key(SDL_SCANCODE_SLASH, true);
    pad.SetButton(SDL_CONTROLLER_BUTTON_START, true);
    Frame();
    EXPECT_TRUE(Triggered(p, "LaunchBall"));
    EXPECT_TRUE(Triggered(p, "Pause"));

    // Given devices alone, the call finds the scheme itself: keyboard with mouse fits PC-Player1.
    p->SwitchCurrentControlScheme({input->keyboard(), input->mouse()});
    EXPECT_EQ(p->currentControlScheme(), "PC-Player1");
    // An unknown scheme name is refused with false and leaves the current scheme in place.
    EXPECT_FALSE(p->SwitchCurrentControlScheme("NoSuchScheme", {input->keyboard()}));
    EXPECT_EQ(p->currentControlScheme(), "PC-Player1");
}

TEST_F(PlayerInputTest, PlayerIndexDefaultsToLowestFreeAndNoDevicesTakesUnpaired) {
    // An index of -1 asks for the lowest free one, here 0 and then 1.
    PlayerInput* p0 = Join(-1, "", {});
    EXPECT_EQ(p0->playerIndex(), 0);
    // It took every device nobody held.
    EXPECT_TRUE(input->GetUnpairedInputDevices().empty());
    // Nothing is left to pair by now, yet the player is still created.
    PlayerInput* p1 = Join(-1, "", {});
    EXPECT_EQ(p1->playerIndex(), 1);
    EXPECT_EQ(PlayerInput::GetPlayerByIndex(1), p1);
}

}  // namespace
}  // namespace VitrelTest
