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
#include "engine/runtime/Debug.h"
#include "ui/menus/glyphs/BindingSpriteComponent.h"
#include "ui/menus/glyphs/ControlsMenuRows.h"
#include "ui/menus/glyphs/DisplayGlyph.h"

namespace {

using namespace GlyphTest;
using Vitrel::ActiveInputType;
using Vitrel::Input::InputManager;
using Vitrel::UI::BindingSpriteComponent;

// Builds an action asset and a hand-wired glyph component, then drives it by writing the input
// manager's records and calling Refresh. Tests set a player's device with Uses, call Refresh, and
// read the result through PictureShown, Label and BindingIndex. Uses changes the records without
// raising an event, so nothing is expected to change on screen until Refresh runs. The later tests
// reuse the same asset and records for the controls menu's rows and for a glyph that follows its
// image set group.
class BindingGlyph : public GlyphFixture {
protected:
    void SetUp() override {
        // The base must run first, because it creates the handler that is given to the component
        // further down.
        GlyphFixture::SetUp();
        Engine::InputActionMap& gameplay = actions->AddActionMap("Gameplay");
        // Binding indexes follow the order of these calls: space is 0, right control 1, the pad's
        // north button 2 and the pad's up direction 3. The tests compare BindingIndex with these
        // numbers, so a new binding belongs at the end.
        Engine::InputAction& storm = gameplay.AddAction("ShardStorm");
        storm.AddBinding("<Keyboard>/space", "PC-Player1");
        storm.AddBinding("<Keyboard>/rightCtrl", "PC-Player2");
        storm.AddBinding("<Gamepad>/buttonNorth", "Gamepad");
        storm.AddBinding("<Gamepad>/dpad/up", "PlayStation");
        Engine::InputAction& move = gameplay.AddAction("Move", Engine::InputActionType::Value);
        // A composite with two named parts, so that a test can ask for the key of one part instead
        // of the whole action.
        move.AddCompositeBinding("2DVector", {{"up", "<Keyboard>/w"}, {"down", "<Keyboard>/s"}}, "PC-Player1");
        // Same name in another map: never the one shown.
        actions->AddActionMap("UI").AddAction("Pause").AddBinding("<Keyboard>/escape", "PC-Player1");

        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Glyph");
        label = go->AddComponent<Corvane::UI::SmartText>();
        Engine::GameObject* picture = Engine::GameObject::CreateWith<Engine::RectTransform>("Picture");
        picture->transform()->SetParent(go->transform());
        image = picture->AddComponent<Engine::UI::Image>();
        glyph = go->AddComponent<BindingSpriteComponent>();
        // The fields that content would fill in are set by hand, after the label and the image
        // they work with exist.
        glyph->m_glyphImage = Engine::Ref<Engine::UI::Image>(image);
        glyph->m_inputGlyphHandler = handler;
        glyph->m_actionName = "ShardStorm";
    }

    // Writes the two records directly. An empty layout leaves the layout record as it was, so a
    // case that wants no layout at all must call ClearRecords first.
    void Uses(int player, ActiveInputType kind, const std::string& layout) {
        InputManager::LastActiveInputType[player] = kind;
        if (!layout.empty()) InputManager::LastActiveDeviceLayout[player] = layout;
    }
    // The picture's set (by its height), or 0 when the name is shown.
    int PictureShown() const {
        // Relies on the value cached by the last Refresh, while the enabled flag and the sprite
        // are read live. A sprite left on a disabled image counts as no picture.
        return image->enabled() && image->sprite() ? shownHeight : 0;
    }
    std::string Label() const { return Base::Utf16ToUtf8(label->text()); }
    void Refresh() {
        // The asset is passed in on each call, so an action added to it between two refreshes can
        // be found by the second.
        glyph->Refresh(actions);
        shownHeight = 0;
        // Which picture came: the sets' pictures differ by width.
        if (image->sprite()) shownHeight = static_cast<int>(image->sprite()->rect().width);
    }

    // Declared before the fixture's other members, so the application is constructed ahead of them
    // and outlives them when the fixture is destroyed.
    Engine::Application app;
    std::shared_ptr<Engine::InputActionAsset> actions = std::make_shared<Engine::InputActionAsset>();
    Corvane::UI::SmartText* label = nullptr;
    Engine::UI::Image* image = nullptr;
    BindingSpriteComponent* glyph = nullptr;
    // Holds the sprite's width in whole units, as Refresh stores it: 41 for a picture made with
    // Picture("Button_ShardStorm", 0, 41).
    int shownHeight = 0;
};

TEST_F(BindingGlyph, ThePlayersDeviceChoosesTheBindingAndTheSet) {
    // Each set gets its own width, so the number read back tells which set was used. The
    // PlayStation set has no picture for this action, which forces the fall back to text in the
    // DualShock case.
    keyboard->m_InlineImageList = {Picture("Button_ShardStorm", 0, 41)};
    gamepad->m_InlineImageList = {Picture("Button_ShardStorm", 0, 42)};
    playStation->m_InlineImageList = {Picture("Button_Submit", 0, 43)};
    // One device situation and what it must lead to. The second row expects the keyboard's picture
    // although "Mouse" matches none of the layout patterns in the fixture, so the kind matters
    // there and not just the layout.
    struct Case {
        ActiveInputType kind;
        const char* layout;
        // Position of the chosen binding in the order SetUp added them.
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
        // Without this the last case, which has no layout, would inherit the DualShock layout left
        // by the case before it.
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
    // Each row takes away the picture that won in the row before, or replaces it with one of lower
    // rank. The order tested is Button_ShardStorm_P2, then Button_ShardStorm, then Button_Right
    // Control, then the key's name as text.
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
        // The list is replaced after earlier lookups have run, so the dictionary is rebuilt to
        // match this case's pictures.
        keyboard->RebuildDictionary();
        // Both players are put on the keyboard, which is the situation where the second one reads
        // the PC-Player2 bindings.
        Uses(0, ActiveInputType::Keyboard, "Keyboard");
        Uses(1, ActiveInputType::Keyboard, "Keyboard");
        // Player indexes start at zero, so 1 is the second player.
        glyph->m_playerIndex = 1;
        Refresh();
        EXPECT_EQ(glyph->BindingIndex(), 1) << "the PC-Player2 binding";
        EXPECT_EQ(PictureShown(), c.picture) << c.text;
        EXPECT_EQ(Label(), c.text);
    }
}

TEST_F(BindingGlyph, APartOfACompositeNamesItsKeyWithThePart) {
    // Both the action's picture and the part's picture are present. A width of 61 would mean that
    // the wanted part was ignored.
    keyboard->m_InlineImageList = {Picture("Button_Move", 0, 61), Picture("Button_Movedown", 0, 62)};
    Uses(0, ActiveInputType::Keyboard, "Keyboard");
    glyph->m_actionName = "Move";
    glyph->m_hasSubtype = true;
    // The part's name is appended to the action's to form the key: "Button_" + "Move" + "down"
    // gives Button_Movedown, the picture of width 62.
    glyph->m_subTypeWanted = "down";
    Refresh();
    EXPECT_EQ(PictureShown(), 62);
}

TEST_F(BindingGlyph, AnActionThatCannotBeFoundShowsNothingAndSaysSo) {
    Corvane::UI::Testing::CoreLogCapture log;
    // Old text is planted so that the empty label checked below proves that the failed refresh
    // cleared it.
    label->SetTextUtf8("stale");
    glyph->m_actionName = "Pause";  // only in the "UI" map
    Refresh();
    EXPECT_EQ(glyph->InputAction(), nullptr);
    EXPECT_EQ(Label(), "");
    EXPECT_FALSE(image->enabled());
    // The count is exact, so one refresh must report the missing action once, not once for each
    // step of the lookup.
    EXPECT_EQ(log.Count("Unable to find Action associated with: Pause"), 1);

    // Found later (the asset gained it): the next refresh shows it.
    actions->FindActionMap("Gameplay")->AddAction("Pause").AddBinding("<Keyboard>/escape", "PC-Player1");
    Refresh();
    // A fatal check: if the action is still missing, the label comparison after it would say
    // nothing useful. The expected text is the key's name because no set in the fixture has a
    // picture for Pause.
    ASSERT_NE(glyph->InputAction(), nullptr);
    EXPECT_EQ(Label(), "Escape");
}

TEST_F(BindingGlyph, AKeyboardPlayerSeesNoPadBindingsAndNoMouseMovement) {
    Engine::InputAction& look = actions->FindActionMap("Gameplay")->AddAction("Look");
    // Both bindings carry the keyboard player's own group, so filtering by group would let them
    // through. It is the device path, mouse movement or a pad control, that must rule them out.
    look.AddBinding("<Mouse>/delta", "PC-Player1");
    look.AddBinding("<Gamepad>/rightStick", "PC-Player1");
    Uses(0, ActiveInputType::Keyboard, "Keyboard");
    glyph->m_actionName = "Look";
    Corvane::UI::Testing::CoreLogCapture log;
    Refresh();
    // The action does exist in the map, but with no usable binding left it is reported in the same
    // way as one that is missing.
    EXPECT_EQ(log.Count("Unable to find Action associated with: Look"), 1);
}

}  // namespace

namespace {

using Vitrel::UI::ControlSchemeComposite;
using Vitrel::UI::ControlsMenuConsolePC;
using Vitrel::UI::DisplayGlyph;
using Vitrel::UI::InputBindingComponent;
using Vitrel::UI::InputDeviceComponent;

// A labelled row under `parent` showing the action for the player.
InputBindingComponent* Row(Engine::GameObject* parent, int player, const std::shared_ptr<InputGlyphHandler>& handler) {
    // The text component goes on before the binding component, and the row receives no action
    // asset. The test gives the asset to the menu, so the menu's Refresh has to bring it to the
    // rows.
    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Row");
    go->transform()->SetParent(parent->transform());
    go->AddComponent<Corvane::UI::SmartText>();
    auto* row = go->AddComponent<InputBindingComponent>();
    row->m_actionName = "ShardStorm";
    row->m_playerIndex = player;
    row->m_inputGlyphHandler = handler;
    return row;
}

TEST_F(BindingGlyph, TheControlsMenuShowsEachPlayersBindingsInTheirSection) {
    Uses(0, ActiveInputType::Keyboard, "Keyboard");
    Uses(1, ActiveInputType::Keyboard, "Keyboard");
    auto* menu = Engine::GameObject::Create("Controls")->AddComponent<ControlsMenuConsolePC>();
    // The asset is set here alone, and one Refresh of the menu must reach the rows of both
    // sections.
    menu->m_inputActions = actions;
    ControlSchemeComposite* sections[2];
    InputBindingComponent* rows[2];
    // Each section holds one row, and the row's player index matches the section's position.
    for (int p = 0; p < 2; ++p) {
        Engine::GameObject* section = Engine::GameObject::CreateWith<Engine::RectTransform>("Section");
        sections[p] = section->AddComponent<ControlSchemeComposite>();
        rows[p] = Row(section, p, handler);
    }
    menu->m_sectionPlayer1 = Engine::Ref<ControlSchemeComposite>(sections[0]);
    menu->m_sectionPlayer2 = Engine::Ref<ControlSchemeComposite>(sections[1]);
    menu->Refresh();
    // The rows have no image and the keyboard set has no picture for the action, so the key names
    // appear: binding 0 for player one and binding 1 for player two.
    EXPECT_EQ(Base::Utf16ToUtf8(rows[0]->Text()->text()), "Space");
    EXPECT_EQ(Base::Utf16ToUtf8(rows[1]->Text()->text()), "Right Control");

    Engine::GameObject* warning = Engine::GameObject::Create("Warning");
    rows[1]->m_warning = Engine::Ref<Engine::GameObject>(warning);
    // The capture must be open before the warning is switched on, since that call writes the
    // message checked below.
    Engine::ScopedLogCapture log;
    rows[1]->SetWarningActive(true);
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_NE(log.Text().find("Warning activated for ShardStorm, on binding index 1: <Keyboard>/rightCtrl"),
              std::string::npos)
        << log.Text();
    rows[1]->SetWarningActive(false);
    EXPECT_FALSE(warning->activeSelf());
}

TEST_F(BindingGlyph, ADeviceRowShowsForItsOwnKindOfDevice) {
    // The two flags say which kind of device the row stands for. Setting both does not make a row
    // show for a pointer or for no kind, and a pad row stays hidden when keyboard and controller
    // are combined.
    struct Case {
        ActiveInputType kind;
        bool isKeyboard, isController, shown;
    };
    const Case cases[] = {
        {ActiveInputType::Keyboard, true, false, true},  {ActiveInputType::Keyboard, false, true, false},
        {ActiveInputType::Controller, false, true, true}, {ActiveInputType::Controller, true, false, false},
        {ActiveInputType::Pointer, true, true, false},     {ActiveInputType::None, true, true, false},
        {ActiveInputType::Keyboard | ActiveInputType::Controller, false, true, false},
    };
    for (const Case& c : cases) {
        ClearRecords();
        // Player two has used nothing: player one's kind decides.
        Uses(0, c.kind, "Keyboard");
        // A new object for each case, so that the active state left by one case cannot decide the
        // next.
        Engine::GameObject* go = Engine::GameObject::Create("Device");
        auto* row = go->AddComponent<InputDeviceComponent>();
        // The row asks for player two, who has no record after ClearRecords, while the record
        // written above belongs to player one.
        row->m_playerIndex = 1;
        row->m_isKeyboard = c.isKeyboard;
        row->m_isController = c.isController;
        row->Show(actions);
        EXPECT_EQ(go->activeSelf(), c.shown) << "kind " << static_cast<int>(c.kind);
    }
}

TEST_F(BindingGlyph, ADisplayGlyphFollowsItsGroupAndKeepsItsHeight) {
    gamepad->m_InlineImageList = {Picture("Button_ShardStorm", 0, 40)};
    playStation->m_InlineImageList = {Picture("Button_ShardStorm", 0, 20)};
    // The manager stores the address of a fixture member. TearDown clears the map before that
    // member is destroyed.
    InputManager::ActiveInputVariants[0] = &playerOneSource;
    Uses(0, ActiveInputType::Controller, "XInputController");
    // Called by hand so that player one's group already holds the gamepad pictures when the glyph
    // is first enabled.
    handler->LateUpdate();

    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Display");
    // The object is kept inactive while its parts are added and its fields assigned, so that
    // enabling it later finds everything in place.
    go->SetActive(false);
    go->AddComponent<Corvane::UI::SmartText>();
    Engine::GameObject* picture = Engine::GameObject::CreateWith<Engine::RectTransform>("Picture");
    picture->transform()->SetParent(go->transform());
    auto* pictureImage = picture->AddComponent<Engine::UI::Image>();
    // The authored height of 6 is what must survive. The width of 5 is replaced by one computed
    // from the picture.
    static_cast<Engine::RectTransform*>(picture->transform())->SetSizeDelta({5, 6});
    auto* display = go->AddComponent<DisplayGlyph>();
    display->m_actionName = "ShardStorm";
    display->m_glyphImage = Engine::Ref<Engine::UI::Image>(pictureImage);
    display->m_inputGlyphHandler = handler;
    display->m_inputActions = actions;
    // This is the same shared group that the handler's LateUpdate changes, which is how the glyph
    // can learn of a new device.
    display->m_inlineImageSetGroup = handler->m_playerImageSet[0].m_imageSetGroup;
    go->SetActive(true);
    // Fatal on failure, because the lines below read through the sprite.
    ASSERT_TRUE(pictureImage->sprite());
    auto* rect = static_cast<Engine::RectTransform*>(picture->transform());
    EXPECT_FLOAT_EQ(pictureImage->sprite()->rect().width, 40);
    // A picture 40 wide and 10 high at height 6 gives a width of 24.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 6 * 40 / 10.0f) << "the authored height at the picture's aspect";

    // Player one picks up a PlayStation pad: the group changes, the glyph follows.
    Uses(0, ActiveInputType::Controller, "DualShock4GamepadHID");
    // Only the handler is updated here. The display is not called, so the new picture must reach
    // it through the group.
    handler->LateUpdate();
    EXPECT_FLOAT_EQ(pictureImage->sprite()->rect().width, 20);
    // The width goes from 24 to 12 while the height stays at 6, so repeated changes of device do
    // not let the size drift.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 6 * 20 / 10.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 6);

    go->SetActive(false);
    // The player returns to the first pad, whose picture is 40 wide. Staying at 20 shows that the
    // change was not followed.
    Uses(0, ActiveInputType::Controller, "XInputController");
    handler->LateUpdate();
    EXPECT_FLOAT_EQ(pictureImage->sprite()->rect().width, 20) << "a disabled glyph stops following";
}

}  // namespace
