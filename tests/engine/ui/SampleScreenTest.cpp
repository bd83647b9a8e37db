// The sample screen template from content: it draws, its references point
// into the copy, and real SDL mouse and keyboard input drives its controls.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CanvasGLFixture.h"
#include "SdlEventPump.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/input/InputContentTypes.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/FrameSystem.h"
#include "engine/text/TextContent.h"
#include "engine/text/TextInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIContent.h"

namespace UITest {
namespace {

using Engine::GameObject;

// Follows names separated by '/' down through direct children, taking the first child that matches
// at each level. A missing name ends the walk with null, so callers that use the result at once
// rely on the path existing.
GameObject* Find(GameObject* from, const std::string& path) {
    GameObject* at = from;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        GameObject* next = nullptr;
        for (size_t i = 0; i < at->childCount() && !next; ++i)
            if (at->GetChildAt(i)->name() == name) next = at->GetChildAt(i);
        at = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return at;
}

class SampleScreen : public CanvasGLFixture<256> {
protected:
    void SetUp() override {
        CanvasGLFixture::SetUp();
        // The base fixture brings its own canvas. It is removed so that it can neither draw nor
        // take input beside the loaded screen.
        Engine::Object::DestroyImmediate(canvas->gameObject());
        Engine::RegisterTextContent();
        Engine::RegisterInputContentTypes();
        Engine::UI::RegisterUIContent();
        // Never shown; it exists to give the pushed events a window id. It has the canvas's size,
        // so window and canvas pixels match one to one.
        window = SDL_CreateWindow("ui", 0, 0, kSize, kSize, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        input = std::make_unique<Engine::InputSystem>(*app);
        pump = std::make_unique<SdlEventPump>(*input);
        // As a frame system the pump reads SDL's queue while frames run, so a pushed event has no
        // effect until the next frame.
        app->AddFrameSystem(pump.get(), -1000);
        // Throws away whatever creating the window or an earlier test left in the queue, so a test
        // sees just its own events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

        Engine::ScopedLogCapture log;
        screenTemplate = Engine::Resources::Load<Engine::Template>("UI/SampleScreen");
        ASSERT_NE(screenTemplate, nullptr) << log.Text();
        screen = screenTemplate->Instantiate();
        ASSERT_NE(screen, nullptr);
        // The capture covers both loading and copying, so a warning from either step fails the
        // set-up.
        EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
        Frames(2);
    }
    void TearDown() override {
        // TearDown runs even when an assertion ended SetUp early, hence the null checks. The order
        // matters: the app must let go of the pump before it is destroyed, the pump refers to the
        // input system, and the input system refers to the app that the base class takes down
        // last.
        if (pump) app->RemoveFrameSystem(pump.get());
        pump.reset();
        input.reset();
        Engine::TextInput::Reset();
        if (window) SDL_DestroyWindow(window);
        Engine::Resources::UnloadAll();
        CanvasGLFixture::TearDown();
    }
    void Frames(int n) { app->RunFrames(n, 1.0 / 60.0); }

    // SDL's window pixels count from the top; the canvas's from the bottom.
    void Push(Uint32 type, float x, float canvasY) {
        SDL_Event e;
        SDL_zero(e);
        e.type = type;
        // SDL events carry whole pixels, so positions are rounded. The y axis is flipped: in the
        // 256 pixel window, canvas y 154 becomes window y 102.
        const int wx = static_cast<int>(std::lround(x)), wy = static_cast<int>(std::lround(kSize - canvasY));
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window);
            e.motion.x = wx;
            e.motion.y = wy;
        } else {
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = wx;
            e.button.y = wy;
        }
        SDL_PushEvent(&e);
        // Each event gets a frame of its own, so a press and its release are never handled
        // together.
        Frames(1);
    }
    // Sends a full keystroke over two frames, one with the key down and one with it up. Without
    // the release, a second stroke of the same key would not be a new press.
    void Key(SDL_Scancode code, SDL_Keycode sym) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e;
            SDL_zero(e);
            e.type = type;
            e.key.windowID = SDL_GetWindowID(window);
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.scancode = code;
            e.key.keysym.sym = sym;
            SDL_PushEvent(&e);
            Frames(1);
        }
    }
    // Null both when no event system is current and when nothing is selected.
    GameObject* selected() const {
        Engine::EventSystem* es = Engine::EventSystem::current();
        return es ? es->currentSelectedGameObject() : nullptr;
    }
    // The screen's colour at a canvas point.
    Engine::Rgba8 At(const Engine::Image& shot, int x, int canvasY) const { return shot.GetPixel(x, kSize - 1 - canvasY); }

    SDL_Window* window = nullptr;
    // Declared before the pump, which holds a reference to it; members are destroyed in reverse
    // order, so the pump would still go first.
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<SdlEventPump> pump;
    std::shared_ptr<Engine::Template> screenTemplate;
    // Points at the copy made from the template. Tests look for controls here, not under the
    // template's own root.
    GameObject* screen = nullptr;
};

std::string Show(Engine::Rgba8 p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

// Allows 8 steps of 255 per channel, enough for rounding and blending but far less than the gaps
// between the colours compared here.
bool Near(Engine::Rgba8 p, int r, int g, int b) {
    return std::abs(p.r - r) <= 8 && std::abs(p.g - g) <= 8 && std::abs(p.b - b) <= 8;
}

TEST_F(SampleScreen, DrawsItsParts) {
    Engine::Image shot = Frame();
    // Saved before the colour checks so that the picture is there to look at when one of them
    // fails. The expected bytes are the authored fractions times 255: the background's 0.12, 0.14
    // and 0.24 give 31, 36 and 61.
    ASSERT_TRUE(shot.SavePNG(std::string(VITREL_TEST_OUTPUT_DIR) + "/sample_screen.png"));
    // Background (0.12, 0.14, 0.24) between the parts.
    EXPECT_TRUE(Near(At(shot, 4, 120), 31, 36, 61)) << Show(At(shot, 4, 120));
    // The warning image is authored disabled: the background shows where it sits.
    EXPECT_TRUE(Near(At(shot, 128, 108), 31, 36, 61)) << Show(At(shot, 128, 108));
    // The first button is selected (gold tint), the others plain light grey.
    EXPECT_TRUE(Near(At(shot, 20, 236), 242, 207, 97)) << Show(At(shot, 20, 236));
    EXPECT_TRUE(Near(At(shot, 20, 180), 242, 242, 242)) << Show(At(shot, 20, 180));
    // The first row of the scroll view, inside the mask; nothing drawn below the view.
    EXPECT_TRUE(Near(At(shot, 140, 220), 242, 140, 89)) << Show(At(shot, 140, 220));
    EXPECT_TRUE(Near(At(shot, 140, 130), 31, 36, 61)) << Show(At(shot, 140, 130));
    // The slider's fill reaches three tenths of its area; the track beyond it.
    EXPECT_TRUE(Near(At(shot, 40, 48), 89, 191, 242)) << Show(At(shot, 40, 48));
    // The fill's area runs from x 24 to 232, so three tenths end near 86. The point at 40 lies
    // inside the fill and this one at 200 well past it.
    EXPECT_TRUE(Near(At(shot, 200, 48), 77, 84, 115)) << Show(At(shot, 200, 48));
}

TEST_F(SampleScreen, TheCopyHoldsItsOwnPartsWithTheDisabledOneDisabled) {
    auto* warning = Find(screen, "Warning")->GetComponent<Engine::UI::Image>();
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->enabled());
    auto* scroll = Find(screen, "ScrollView")->GetComponent<Engine::ScrollRect>();
    auto* bar = Find(screen, "ScrollView/Scrollbar")->GetComponent<Engine::Scrollbar>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(scroll->verticalScrollbar(), bar);
    // A copy that kept the template's references would scroll the template's bar. The link must
    // lead to the bar inside the copy instead.
    EXPECT_NE(scroll->verticalScrollbar(), Find(screenTemplate->root(), "ScrollView/Scrollbar")->GetComponent<Engine::Scrollbar>());
    EXPECT_EQ(scroll->content(), Find(screen, "ScrollView/Viewport/Content")->transform());
    // The scroll rect keeps its bar at the visible share of the content, at the top.
    EXPECT_NEAR(bar->size(), 104.0f / 230.0f, 0.01f);
    // The view shows 104 of 230 units, a bar size of about 0.45. Value 1 is the top of the content
    // and 0 the bottom.
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4f);
    // Moving the bar scrolls the content.
    bar->SetValue(0.0f);
    Frames(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-3f);
}

TEST_F(SampleScreen, AMouseClickAtAButtonClicksIt) {
    // The other button is counted as well, to show that the click reaches the one under the
    // pointer and no more.
    int plays = 0, quits = 0;
    Find(screen, "Menu/Play")->GetComponent<Engine::Button>()->onClick().Add([&] { ++plays; });
    Find(screen, "Menu/Quit")->GetComponent<Engine::Button>()->onClick().Add([&] { ++quits; });
    // The pointer is moved there first, then pressed and released at the same spot, since a click
    // needs both on one button.
    Push(SDL_MOUSEMOTION, 64, 154);
    Push(SDL_MOUSEBUTTONDOWN, 64, 154);
    Push(SDL_MOUSEBUTTONUP, 64, 154);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(plays, 0);
}

TEST_F(SampleScreen, ArrowKeysMoveTheSelectionDownTheButtonsAndEnterSubmits) {
    int options = 0;
    Find(screen, "Menu/Options")->GetComponent<Engine::Button>()->onClick().Add([&] { ++options; });
    // The selection starts on the first button, so one step down lands on the second.
    Key(SDL_SCANCODE_DOWN, SDLK_DOWN);
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->name(), "Options");
    Key(SDL_SCANCODE_RETURN, SDLK_RETURN);
    EXPECT_EQ(options, 1);
    Key(SDL_SCANCODE_DOWN, SDLK_DOWN);
    EXPECT_EQ(selected()->name(), "Quit");
    Key(SDL_SCANCODE_DOWN, SDLK_DOWN);
    EXPECT_EQ(selected()->name(), "Slider");
    // On the slider, right steps the value instead of moving on.
    auto* slider = selected()->GetComponent<Engine::Slider>();
    Key(SDL_SCANCODE_RIGHT, SDLK_RIGHT);
    // The slider starts at 3 and moves by whole steps, so one key press gives 4.
    EXPECT_EQ(slider->value(), 4.0f);
    EXPECT_EQ(selected()->name(), "Slider");
    // The slider uses just its own horizontal direction; up still leaves it for the control above.
    Key(SDL_SCANCODE_UP, SDLK_UP);
    EXPECT_EQ(selected()->name(), "Quit");
}

// A virtual SDL game controller, as a player's gamepad.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc d;
        // Fields not set below, among them the optional callbacks, must be zero, as SDL reads the
        // whole structure.
        SDL_zero(d);
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = "Menu Pad";
        const int index = SDL_JoystickAttachVirtualEx(&d);
        // A constructor cannot use the ASSERT macros, which return from the function, so a failure
        // is recorded here and the code goes on.
        EXPECT_GE(index, 0) << SDL_GetError();
        m_joystick = SDL_JoystickOpen(index);
    }
    ~VirtualPad() {
        // The instance id has to be read while the joystick is open. Device indexes shift as
        // devices come and go, so the pad to detach is looked up by that id. If opening failed,
        // the id is -1 and no listed device matches.
        const SDL_JoystickID id = m_joystick ? SDL_JoystickInstanceID(m_joystick) : -1;
        if (m_joystick) SDL_JoystickClose(m_joystick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    void SetButton(SDL_GameControllerButton button, bool down) {
        // The controller button's value doubles as the raw button index, which is valid because
        // the pad was given that many buttons. The new state is seen when SDL next updates its
        // joysticks, so a frame must follow.
        SDL_JoystickSetVirtualButton(m_joystick, button, down ? 1 : 0);
    }

private:
    SDL_Joystick* m_joystick = nullptr;
};

TEST_F(SampleScreen, AGamepadMovesTheSelectionAndItsSouthButtonSubmits) {
    // The test's window never has the focus; SDL would hold the pad's events back.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    VirtualPad pad;
    // Gives the input system time to notice the new pad before any button is pressed.
    Frames(2);
    int options = 0;
    Find(screen, "Menu/Options")->GetComponent<Engine::Button>()->onClick().Add([&] { ++options; });
    // Down moves the selection to Options and the south button then submits it. Each press and
    // each release gets its own frame, so neither is missed.
    for (SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_A}) {
        pad.SetButton(button, true);
        Frames(1);
        pad.SetButton(button, false);
        Frames(1);
    }
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->name(), "Options");
    EXPECT_EQ(options, 1);
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

TEST_F(SampleScreen, DraggingTheSliderHandleRaisesOneEventPerChange) {
    auto* slider = Find(screen, "Slider")->GetComponent<Engine::Slider>();
    std::vector<float> changes;
    slider->onValueChanged().Add([&](float v) { changes.push_back(v); });
    // The handle sits at 3 of 0..10 along an area 24..232 wide.
    const float unit = 208.0f / 10.0f;
    // One unit is 20.8 pixels, so the handle's centre is at 24 + 62.4 = 86.4.
    const float handleX = 24.0f + 3 * unit;
    Push(SDL_MOUSEMOTION, handleX, 48);
    Push(SDL_MOUSEBUTTONDOWN, handleX, 48);
    EXPECT_TRUE(changes.empty());  // taking the handle does not move it
    // Values round to whole numbers. The first move, 4 pixels, gives about 3.2 and stays at 3, so
    // it raises nothing. One unit gives 4, and 3 pixels more is still 4. Three units give 6, and
    // one unit left of the start gives 2. That leaves the events 4, 6, 2, and the release adds
    // none.
    for (float x : {handleX + 4, handleX + unit, handleX + unit + 3, handleX + 3 * unit, handleX - unit})
        Push(SDL_MOUSEMOTION, x, 48);
    Push(SDL_MOUSEBUTTONUP, handleX - unit, 48);
    EXPECT_EQ(changes, (std::vector<float>{4, 6, 2}));
    EXPECT_EQ(slider->value(), 2.0f);
}

}  // namespace
}  // namespace UITest
