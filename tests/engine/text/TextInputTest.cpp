/*
 * Drives text input end to end: helpers build SDL events and push them onto SDL's queue, Pump
 * polls them back and hands each to TextInput, and the tests read the outcome from its event
 * queue, its composition state or an open TouchScreenKeyboard. These are static state shared by
 * the tests, so the fixture resets them before and after each one. Nothing pushed reaches
 * TextInput until Pump runs, so a typical test pushes, pumps, then pops or inspects.
 */
#include "engine/text/TextInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/FrameSystem.h"
#include "engine/text/Clipboard.h"
#include "engine/text/TouchScreenKeyboard.h"

using namespace Engine;

namespace {

// Real SDL events pushed into SDL's queue and polled back, as the
// application's loop does.
class TextInputTest : public ::testing::Test {
protected:
    // One start of SDL's video serves the whole suite, so a test that stops video has to bring it
    // back.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override {
        // Draining comes before Reset: events left in SDL's queue by start-up or an earlier test
        // go into TextInput and are wiped with it. The other way round they would stay behind as
        // pending input.
        Pump();
        TextInput::Reset();
        TouchScreenKeyboard::CloseAll();
        TouchScreenKeyboard::SetInPlaceEditingAllowed(true);
    }
    void TearDown() override {
        TextInput::Reset();
        TouchScreenKeyboard::CloseAll();
        TouchScreenKeyboard::SetInPlaceEditingAllowed(true);
    }

    // The caller gives the modifier state with each call, so a press of Ctrl must itself carry
    // KMOD_LCTRL. SDL_PushEvent returns 1 only when the event was queued (0 means filtered out),
    // hence the exact check; a failure leaves this helper but not the calling test.
    static void Key(SDL_Keycode sym, Uint16 mod, bool down = true) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static void Text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event starts zeroed and the last byte is never written, so the text stays
        // null-terminated. A longer string would be cut by bytes, possibly inside a UTF-8
        // character.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static void Editing(const char* utf8, int start) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
        // The cursor counts characters, not bytes: the three-byte kana in the composition test
        // goes with start 1.
        e.edit.start = start;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // The application's part: every polled event fed in.
    static void Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) TextInput::FeedSDLEvent(&e);
    }
    // Leaves the queue empty, so PendingEventCount has to be checked before this is called.
    static std::vector<InputEvent> PopAll() {
        std::vector<InputEvent> out;
        InputEvent e;
        while (TextInput::PopEvent(e)) out.push_back(e);
        return out;
    }
};

}  // namespace

TEST_F(TextInputTest, KeyAndTextEventsArriveInOrderWithModifiers) {
    Key(SDLK_LCTRL, KMOD_LCTRL);
    Key(SDLK_a, KMOD_LCTRL);
    Key(SDLK_LCTRL, KMOD_NONE, false);
    Key(SDLK_h, KMOD_NONE);
    Text("h");
    Key(SDLK_LSHIFT, KMOD_LSHIFT);
    Text("\xC3\x89\xE4\xB8\xAD");  // "É中" while Shift is held
    Key(SDLK_INSERT, KMOD_LSHIFT);
    Key(SDLK_LSHIFT, KMOD_NONE, false);
    Key(SDLK_RETURN, KMOD_NONE);
    Key(SDLK_v, KMOD_LGUI | KMOD_LALT);
    Key(SDLK_LEFT, KMOD_RSHIFT | KMOD_RCTRL);
    Pump();

    struct Expected {
        KeyCode key;
        char16_t character;
        EventModifiers mods;
    };
    using M = EventModifiers;
    // Twelve pushes make eleven events: the two releases give none and the two-character text
    // gives one event per character. A typed letter arrives as a key without a character and then
    // a character without a key, while Return carries its newline in the key event. SDL's text
    // event has no modifier field, so the Shift on the two characters comes from the key events
    // fed before them.
    const Expected table[] = {
        {KeyCode::LeftControl, 0, M::Control},
        {KeyCode::A, 0, M::Control},
        {static_cast<KeyCode>('h'), 0, M::None},
        {KeyCode::None, u'h', M::None},
        {KeyCode::LeftShift, 0, M::Shift},
        {KeyCode::None, u'\u00C9', M::Shift},
        {KeyCode::None, u'\u4E2D', M::Shift},
        {KeyCode::Insert, 0, M::Shift},
        {KeyCode::Return, u'\n', M::None},
        {KeyCode::V, 0, M::Command | M::Alt},
        {KeyCode::LeftArrow, 0, M::Shift | M::Control},
    };
    const std::vector<InputEvent> got = PopAll();
    // Fatal on a mismatch, because the loop and got[9] (the V press) index by position.
    ASSERT_EQ(got.size(), std::size(table));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, EventType::KeyDown) << i;
        EXPECT_EQ(got[i].keyCode, table[i].key) << i;
        EXPECT_EQ(got[i].character, table[i].character) << i;
        EXPECT_EQ(got[i].modifiers, table[i].mods) << i;
    }
    EXPECT_TRUE(got[9].command());
    EXPECT_FALSE(got[9].control());
}

TEST_F(TextInputTest, EventsNotPoppedInTheirFrameAreDropped) {
    // The application's frame loop, polling SDL in its first step.
    struct Poller : IFrameSystem {
        void PollEvents() override { Pump(); }
    } poller;
    // Declared after poller and so destroyed before it, while the address given to AddFrameSystem
    // is still valid.
    Application app;
    app.AddFrameSystem(&poller);
    Key(SDLK_x, KMOD_NONE);
    // The first frame polls x and leaves it pending for the code after the frame; the second polls
    // nothing new, yet the count drops to 0. The later y shows that a frame discards only old
    // input, not what it has just polled.
    app.RunFrames(1, 0.02);
    EXPECT_EQ(TextInput::PendingEventCount(), 1);
    app.RunFrames(1, 0.02);
    EXPECT_EQ(TextInput::PendingEventCount(), 0);
    Key(SDLK_y, KMOD_NONE);
    app.RunFrames(1, 0.02);
    const std::vector<InputEvent> got = PopAll();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].keyCode, static_cast<KeyCode>('y'));
}

TEST_F(TextInputTest, CommandEventsAreQueuedWithTheKeys) {
    Key(SDLK_b, KMOD_NONE);
    Pump();
    // Commands go straight into TextInput's queue without passing through SDL, so no Pump follows;
    // b was pumped first and therefore stays ahead of them at index 0.
    TextInput::SendCommand(EventType::ValidateCommand, "SelectAll");
    TextInput::SendCommand(EventType::ExecuteCommand, "SelectAll");
    const std::vector<InputEvent> got = PopAll();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].type, EventType::ValidateCommand);
    EXPECT_EQ(got[2].type, EventType::ExecuteCommand);
    EXPECT_EQ(got[2].commandName, "SelectAll");
}

TEST_F(TextInputTest, CompositionFollowsTextEditingUntilCommitted) {
    Editing("\xE3\x81\x8B", 1);  // "か"
    Pump();
    EXPECT_EQ(TextInput::compositionString(), u"\u304B");
    EXPECT_EQ(TextInput::compositionCursor(), 1);
    // Editing text changes only the composition state; a character event is queued once the text
    // is committed.
    EXPECT_EQ(TextInput::PendingEventCount(), 0);
    Text("\xE8\x8A\xB1");  // "花" committed
    Pump();
    // The commit alone clears the composition, without an empty editing event.
    EXPECT_TRUE(TextInput::compositionString().empty());
    const std::vector<InputEvent> got = PopAll();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].character, u'\u82B1');

    // With the mode off, the same editing event that set the composition above leaves it empty.
    TextInput::SetImeCompositionMode(IMECompositionMode::Off);
    Editing("\xE3\x81\x8B", 1);
    Pump();
    EXPECT_TRUE(TextInput::compositionString().empty());
    TextInput::SetImeCompositionMode(IMECompositionMode::On);
    EXPECT_EQ(TextInput::imeCompositionMode(), IMECompositionMode::On);
    TextInput::SetCompositionCursorPos({120, 40});
    EXPECT_EQ(TextInput::compositionCursorPos().x, 120);
    EXPECT_EQ(TextInput::compositionCursorPos().y, 40);
}

TEST_F(TextInputTest, ClipboardRoundTrip) {
    // SDL's clipboard holds UTF-8 and these strings are UTF-16, so the accented, Chinese and
    // Arabic samples test the conversion in both directions.
    const std::u16string samples[] = {u"plain", u"h\u00E9llo \u4E2D\u6587 \u0645\u0631\u062D\u0628\u0627", u""};
    for (const std::u16string& text : samples) {
        Clipboard::SetText(text);
        EXPECT_EQ(Clipboard::GetText(), text);
    }
    // With SDL's video subsystem up (offscreen here) SDL keeps the text.
    Clipboard::SetText(u"through SDL");
    EXPECT_TRUE(Clipboard::usesSystemClipboard());
    EXPECT_EQ(Clipboard::GetText(), u"through SDL");
}

TEST_F(TextInputTest, ClipboardWithoutVideoStaysInProcess) {
    // SDL counts subsystem starts, so this single quit stops video only while the suite's SDL_Init
    // is the one start outstanding.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Clipboard::SetText(u"local \u0E01");
    EXPECT_FALSE(Clipboard::usesSystemClipboard());
    EXPECT_EQ(Clipboard::GetText(), u"local \u0E01");
    // Gives the later tests their video back. The checks above are EXPECTs, which do not end the
    // test, so this line is reached even when they fail.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
}

TEST_F(TextInputTest, KeyboardOwningTheTextTakesTyping) {
    TouchScreenKeyboard::SetInPlaceEditingAllowed(false);
    auto kb = TouchScreenKeyboard::Open(u"abc", TouchScreenKeyboardType::EmailAddress, false, false, false, false, u"",
                                        5);
    EXPECT_TRUE(kb->active());
    EXPECT_EQ(kb->status(), TouchScreenKeyboard::Status::Visible);
    EXPECT_EQ(kb->type(), TouchScreenKeyboardType::EmailAddress);
    // The cursor starts behind the initial text, at 3 for "abc".
    EXPECT_EQ(kb->selection().start, 3);
    kb->SetSelection({1, 1});  // "b"
    Text("XYZW");              // replaces "b", cut to the limit of 5
    Pump();
    // Without "b" two characters remain, which leaves room for 5 - 2 = 3, so W is dropped. The
    // cursor ends behind the inserted text at 1 + 3 = 4, and the backspace below removes the Z in
    // front of it.
    EXPECT_EQ(kb->text(), u"aXYZc");
    EXPECT_EQ(kb->selection().start, 4);
    EXPECT_EQ(kb->selection().length, 0);
    Key(SDLK_BACKSPACE, KMOD_NONE);
    Pump();
    EXPECT_EQ(kb->text(), u"aXYc");
    EXPECT_EQ(TextInput::PendingEventCount(), 0);  // nothing reached the field's queue
    // Return ends the editing here instead of adding a newline.
    Key(SDLK_RETURN, KMOD_NONE);
    Pump();
    EXPECT_EQ(kb->status(), TouchScreenKeyboard::Status::Done);
    EXPECT_FALSE(kb->active());
    EXPECT_FALSE(TouchScreenKeyboard::visible());
}

TEST_F(TextInputTest, KeyboardStatusOnCancelFocusLossAndReactivation) {
    TouchScreenKeyboard::SetInPlaceEditingAllowed(false);
    struct Case {
        SDL_EventType type;
        SDL_Keycode key;
        TouchScreenKeyboard::Status status;
    } cases[] = {{SDL_KEYDOWN, SDLK_ESCAPE, TouchScreenKeyboard::Status::Canceled},
                 {SDL_WINDOWEVENT, 0, TouchScreenKeyboard::Status::LostFocus}};
    for (const Case& c : cases) {
        auto kb = TouchScreenKeyboard::Open(u"text");
        SDL_Event e{};
        e.type = c.type;
        // The parts of SDL_Event share one union, so only the member that matches the type is
        // filled in.
        if (c.type == SDL_KEYDOWN) e.key.keysym.sym = c.key;
        else e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        Pump();
        EXPECT_EQ(kb->status(), c.status);
        EXPECT_FALSE(kb->active());
        // Cancelling and losing focus both leave the text readable on the closed keyboard.
        EXPECT_EQ(kb->text(), u"text");
    }
    auto kb = TouchScreenKeyboard::Open(u"t");
    // Deactivating from code reports the same status as a lost window focus, and it can be undone.
    kb->SetActive(false);
    EXPECT_EQ(kb->status(), TouchScreenKeyboard::Status::LostFocus);
    kb->SetActive(true);
    EXPECT_EQ(kb->status(), TouchScreenKeyboard::Status::Visible);
    // A second keyboard takes over from the first.
    auto other = TouchScreenKeyboard::Open(u"u");
    EXPECT_FALSE(kb->active());
    EXPECT_TRUE(other->active());
}

TEST_F(TextInputTest, InPlaceEditingLeavesTypingToTheField) {
    auto kb = TouchScreenKeyboard::Open(u"ab", TouchScreenKeyboardType::Default, true, true);
    Text("c");
    Key(SDLK_RETURN, KMOD_NONE);
    Pump();
    EXPECT_EQ(kb->text(), u"ab");
    EXPECT_EQ(kb->status(), TouchScreenKeyboard::Status::Visible);
    // The character and the Return both went to the queue, leaving the open keyboard's own text
    // and status alone.
    EXPECT_EQ(PopAll().size(), 2u);
    // Lowering the limit cuts existing text at once, from the end.
    kb->SetCharacterLimit(1);
    EXPECT_EQ(kb->text(), u"a");
}
