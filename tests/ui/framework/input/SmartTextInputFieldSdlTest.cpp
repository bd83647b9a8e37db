// SDL events pushed into a running application reach a focused field
// through the input system, text entry and the event system, as they do in
// the game: a click focuses it, typing edits it, Return submits it. With
// in-place editing off the phone keyboard owns the text until it is done.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "InputFieldFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/SdlEventPump.h"
#include "app/GameContent.h"
#include "core/ConfigManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Debug.h"
#include "ui/framework/input/VitrelSmartTextInputField.h"

namespace Corvane::UI::Testing {
namespace {

class InputFieldSdl : public InputFieldScene {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("field", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        InputFieldScene::SetUp();
        // The module reads the input system, not the fixture's plain input.
        eventSystem->GetComponent<Engine::StandaloneInputModule>()->SetInputOverride(nullptr);
        Engine::Object::DestroyImmediate(input);
        input = nullptr;
        system = std::make_unique<Engine::InputSystem>(app);
        pump = std::make_unique<UITest::SdlEventPump>(*system);
        app.AddFrameSystem(pump.get(), -1000);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
    }
    void TearDown() override {
        if (pump) app.RemoveFrameSystem(pump.get());
        pump.reset();
        system.reset();
        InputFieldScene::TearDown();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A field whose background takes the pointer.
    Field* ClickableField() {
        Field* field = MakeField();
        field->gameObject()->AddComponent<Engine::UI::Image>()->SetColor({1, 1, 1, 1});
        Frames(1);
        return field;
    }
    // A left click at a window pixel (SDL counts from the top-left corner).
    void Click(int x, int y) {
        SDL_Event move;
        SDL_zero(move);
        move.type = SDL_MOUSEMOTION;
        move.motion.windowID = SDL_GetWindowID(window);
        move.motion.x = x;
        move.motion.y = y;
        SDL_PushEvent(&move);
        for (bool down : {true, false}) {
            SDL_Event e;
            SDL_zero(e);
            e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
            Frames(1);
        }
    }
    void Text(const char* utf8) {
        SDL_Event e;
        SDL_zero(e);
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
    void KeyDown(SDL_Keycode sym) {
        SDL_Event e;
        SDL_zero(e);
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<Engine::InputSystem> system;
    std::unique_ptr<UITest::SdlEventPump> pump;
};

TEST_F(InputFieldSdl, AClickFocusesTypingEditsAndReturnSubmits) {
    Field* field = ClickableField();  // screen rect 10..410 x 10..50
    Reports reports(field);
    Click(100, 570);
    Frames(1);
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), field->gameObject());
    Text("h\xC3\xA9");  // "hé"
    Frames(1);
    KeyDown(SDLK_BACKSPACE);
    Text("i!");
    Frames(1);
    EXPECT_EQ(field->text(), u"hi!");
    EXPECT_EQ(field->textComponent()->text(), u"hi!");
    KeyDown(SDLK_RETURN);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(reports.submitted.size(), 1u);
    EXPECT_EQ(reports.submitted[0], u"hi!");
    ASSERT_EQ(reports.ended.size(), 1u);
}

TEST_F(InputFieldSdl, ThePhoneKeyboardOwnsTheTextWithoutInPlaceEditing) {
    const struct {
        const char* name;
        SDL_Keycode closing;
        std::u16string text;
        bool submits;
    } cases[] = {
        {"done keeps the typing and submits", SDLK_RETURN, u"older", true},
        {"cancelled restores the old text", SDLK_ESCAPE, u"old", false},
    };
    Engine::TouchScreenKeyboard::SetInPlaceEditingAllowed(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field* field = ClickableField();
        field->SetText(u"old");
        auto reports = std::make_unique<Reports>(field);
        Click(100, 570);
        Frames(1);
        ASSERT_TRUE(field->isFocused());
        ASSERT_TRUE(field->touchScreenKeyboard());
        EXPECT_EQ(field->touchScreenKeyboard()->text(), u"old");
        Text("er");
        Frames(1);
        // The field follows the keyboard's text and puts the caret at its end.
        EXPECT_EQ(field->text(), u"older");
        EXPECT_EQ(field->caretPosition(), 5);
        KeyDown(c.closing);
        Frames(2);
        EXPECT_FALSE(field->isFocused());
        EXPECT_FALSE(field->touchScreenKeyboard());
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(reports->submitted.size(), c.submits ? 1u : 0u);
        ASSERT_EQ(reports->ended.size(), 1u);
        EXPECT_EQ(reports->ended[0], c.text);
        // The next case clicks a fresh field at the same place.
        reports.reset();
        Engine::Object::DestroyImmediate(field->gameObject());
    }
}

// The game's player-name field from its template, on the real fonts.
TEST_F(InputFieldSdl, ThePlayerNameTemplateReportsOneTypedName) {
    RegisterGameContent();
    Core::ConfigManager::s_instance.reset();
    ResetStylingLists();
    Engine::ScopedLogCapture log;
    auto authored = Engine::Resources::Load<Engine::Template>("UI/PlayerNameField");
    ASSERT_NE(authored, nullptr) << log.Text();
    Engine::GameObject* go = authored->Instantiate(root());
    ASSERT_NE(go, nullptr);
    auto* field = go->GetComponent<Vitrel::SmartTextInputField>();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->textComponent(), nullptr);
    EXPECT_EQ(field->contentType(), Vitrel::SmartTextInputField::ContentType::Username);
    std::vector<std::u16string> ended;
    const Base::Delegate<void(const std::u16string&)> onEnd([&](const std::u16string& name) { ended.push_back(name); });
    field->onEndEdit().Add(onEnd);
    Frames(1);
    EXPECT_TRUE(field->placeholder()->enabled());

    Click(400, 300);  // the template sits in the middle of the screen
    Frames(1);
    ASSERT_TRUE(field->isFocused());
    Text("Kai ");
    Text("\xE5\xBC\xB5");  // a Han character
    Frames(1);
    EXPECT_FALSE(field->placeholder()->enabled());
    KeyDown(SDLK_RETURN);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], u"Kai \u5F35");
    field->onEndEdit().Remove(onEnd);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

}  // namespace
}  // namespace Corvane::UI::Testing
