// The picture (or the name) of one action's button for the device its
// player uses, over a small action asset and the fixture's glyph sets.
#include <gtest/gtest.h>

#include "GlyphFixture.h"
#include "base/Unicode.h"
#include "engine/input/InputActionMap.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/text/StylingFixture.h"
#include "ui/menus/glyphs/BindingSpriteComponent.h"

namespace {

using namespace GlyphTest;
using Vitrel::ActiveInputType;
using Vitrel::Input::InputManager;
using Vitrel::UI::BindingSpriteComponent;

class BindingGlyph : public GlyphFixture {
protected:
    void SetUp() override {
        GlyphFixture::SetUp();
        Engine::InputActionMap& gameplay = actions->AddActionMap("Gameplay");
        Engine::InputAction& storm = gameplay.AddAction("ShardStorm");
        storm.AddBinding("<Keyboard>/space", "PC-Player1");
        storm.AddBinding("<Keyboard>/rightCtrl", "PC-Player2");
        storm.AddBinding("<Gamepad>/buttonNorth", "Gamepad");
        storm.AddBinding("<Gamepad>/dpad/up", "PlayStation");
        Engine::InputAction& move = gameplay.AddAction("Move", Engine::InputActionType::Value);
        move.AddCompositeBinding("2DVector", {{"up", "<Keyboard>/w"}, {"down", "<Keyboard>/s"}}, "PC-Player1");
        // Same name in another map: never the one shown.
        actions->AddActionMap("UI").AddAction("Pause").AddBinding("<Keyboard>/escape", "PC-Player1");

        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Glyph");
        label = go->AddComponent<Corvane::UI::SmartText>();
        Engine::GameObject* picture = Engine::GameObject::CreateWith<Engine::RectTransform>("Picture");
        picture->transform()->SetParent(go->transform());
        image = picture->AddComponent<Engine::UI::Image>();
        glyph = go->AddComponent<BindingSpriteComponent>();
        glyph->m_glyphImage = Engine::Ref<Engine::UI::Image>(image);
        glyph->m_inputGlyphHandler = handler;
        glyph->m_actionName = "ShardStorm";
    }

    void Uses(int player, ActiveInputType kind, const std::string& layout) {
        InputManager::LastActiveInputType[player] = kind;
        if (!layout.empty()) InputManager::LastActiveDeviceLayout[player] = layout;
    }
    // The picture's set (by its height), or 0 when the name is shown.
    int PictureShown() const {
        return image->enabled() && image->sprite() ? shownHeight : 0;
    }
    std::string Label() const { return Base::Utf16ToUtf8(label->text()); }
    void Refresh() {
        glyph->Refresh(actions);
        shownHeight = 0;
        // Which picture came: the sets' pictures differ by width.
        if (image->sprite()) shownHeight = static_cast<int>(image->sprite()->rect().width);
    }

    Engine::Application app;
    std::shared_ptr<Engine::InputActionAsset> actions = std::make_shared<Engine::InputActionAsset>();
    Corvane::UI::SmartText* label = nullptr;
    Engine::UI::Image* image = nullptr;
    BindingSpriteComponent* glyph = nullptr;
    int shownHeight = 0;
};

TEST_F(BindingGlyph, ThePlayersDeviceChoosesTheBindingAndTheSet) {
    keyboard->m_InlineImageList = {Picture("Button_ShardStorm", 0, 41)};
    gamepad->m_InlineImageList = {Picture("Button_ShardStorm", 0, 42)};
    playStation->m_InlineImageList = {Picture("Button_Submit", 0, 43)};
    struct Case {
        ActiveInputType kind;
        const char* layout;
        int binding;
        int picture;  // the set's picture width, 0 for the name as text
        const char* text;
    };
    const Case cases[] = {
        {ActiveInputType::Keyboard, "Keyboard", 0, 41, ""},
        {ActiveInputType::Keyboard | ActiveInputType::Pointer, "Mouse", 0, 41, ""},
        {ActiveInputType::Controller, "XInputControllerWindows", 2, 42, ""},
        // "Dual" pads read the PlayStation bindings; no picture: the name,
        // with the pad's cross called a joystick.
        {ActiveInputType::Controller, "DualShock4GamepadHID", 3, 0, "Joystick Up"},
        // No input kind yet: every binding counts, no layout is "Mouse".
        {ActiveInputType::None, "", 0, 0, "Space"},
    };
    for (const Case& c : cases) {
        ClearRecords();
        Uses(0, c.kind, c.layout);
        Refresh();
        EXPECT_EQ(glyph->BindingIndex(), c.binding) << c.layout;
        EXPECT_EQ(PictureShown(), c.picture) << c.layout;
        EXPECT_EQ(Label(), c.text) << c.layout;
        EXPECT_EQ(image->enabled(), c.picture != 0) << "the picture and the name never show together";
    }
}

TEST_F(BindingGlyph, ASecondKeyboardPlayersKeyTriesP2ThenPlainThenTheKeysName) {
    struct Case {
        std::vector<Info> keyboardSet;
        int picture;
        const char* text;
    };
    const Case cases[] = {
        {{Picture("Button_ShardStorm", 0, 51), Picture("Button_ShardStorm_P2", 0, 52)}, 52, ""},
        {{Picture("Button_ShardStorm", 0, 51), Picture("Button_Right Control", 0, 53)}, 51, ""},
        {{Picture("Button_Right Control", 0, 53)}, 53, ""},
        {{}, 0, "Right Control"},
    };
    for (const Case& c : cases) {
        keyboard->m_InlineImageList = c.keyboardSet;
        keyboard->RebuildDictionary();
        Uses(0, ActiveInputType::Keyboard, "Keyboard");
        Uses(1, ActiveInputType::Keyboard, "Keyboard");
        glyph->m_playerIndex = 1;
        Refresh();
        EXPECT_EQ(glyph->BindingIndex(), 1) << "the PC-Player2 binding";
        EXPECT_EQ(PictureShown(), c.picture) << c.text;
        EXPECT_EQ(Label(), c.text);
    }
}

TEST_F(BindingGlyph, APartOfACompositeNamesItsKeyWithThePart) {
    keyboard->m_InlineImageList = {Picture("Button_Move", 0, 61), Picture("Button_Movedown", 0, 62)};
    Uses(0, ActiveInputType::Keyboard, "Keyboard");
    glyph->m_actionName = "Move";
    glyph->m_hasSubtype = true;
    glyph->m_subTypeWanted = "down";
    Refresh();
    EXPECT_EQ(PictureShown(), 62);
}

TEST_F(BindingGlyph, AnActionThatCannotBeFoundShowsNothingAndSaysSo) {
    Corvane::UI::Testing::CoreLogCapture log;
    label->SetTextUtf8("stale");
    glyph->m_actionName = "Pause";  // only in the "UI" map
    Refresh();
    EXPECT_EQ(glyph->InputAction(), nullptr);
    EXPECT_EQ(Label(), "");
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(log.Count("Unable to find Action associated with: Pause"), 1);

    // Found later (the asset gained it): the next refresh shows it.
    actions->FindActionMap("Gameplay")->AddAction("Pause").AddBinding("<Keyboard>/escape", "PC-Player1");
    Refresh();
    ASSERT_NE(glyph->InputAction(), nullptr);
    EXPECT_EQ(Label(), "Escape");
}

TEST_F(BindingGlyph, AKeyboardPlayerSeesNoPadBindingsAndNoMouseMovement) {
    Engine::InputAction& look = actions->FindActionMap("Gameplay")->AddAction("Look");
    look.AddBinding("<Mouse>/delta", "PC-Player1");
    look.AddBinding("<Gamepad>/rightStick", "PC-Player1");
    Uses(0, ActiveInputType::Keyboard, "Keyboard");
    glyph->m_actionName = "Look";
    Corvane::UI::Testing::CoreLogCapture log;
    Refresh();
    EXPECT_EQ(log.Count("Unable to find Action associated with: Look"), 1);
}

}  // namespace
