// The row of controller pictures and the header that puts it in place of
// a text's image tag, over a running input system with real devices.
#include <gtest/gtest.h>

#include "GlyphFixture.h"
#include "base/Unicode.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/menus/glyphs/DisplayGlyphsForConnectedControllers.h"
#include "ui/menus/glyphs/TranslateKeyMultiGlyph.h"

namespace {

using namespace GlyphTest;
using Vitrel::Input::InputManager;
using Vitrel::UI::DisplayGlyphsForConnectedControllers;
using Vitrel::UI::TranslateKeyMultiGlyph;

// Sets up a row with one authored image and a closing text, next to an input system to which tests
// add and remove pads. SetActive is the entry point: it works out which pads to show, looks up a
// picture for each and adjusts the row's children, which Shown then reads back as sprite widths.
// The header tests sit on top of this, since a header hands the key from its text's image tag to
// the same row. Widths identify the pictures: 20 and 21 are PlayStation, 30 is the other pads.
class ControllerRow : public GlyphFixture {
protected:
    void SetUp() override {
        GlyphFixture::SetUp();
        // As at start-up: every layout but the touchscreen.
        input.SetSupportedDevices({"Keyboard", "Mouse", "Gamepad"});
        // Player one's pictures, and wider ones for everyone else.
        playStation->m_InlineImageList = {Picture("Button_Submit", 0, 20), Picture("Button_Submit_P2", 0, 21)};
        // This set has no _P2 picture, so players other than the first must fall back to the plain
        // one.
        gamepad->m_InlineImageList = {Picture("Button_Submit", 0, 30)};
        rowObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Row");
        // Child order matters: the image comes first and RightText last, and copies of the image
        // are expected to land between them.
        Engine::GameObject* first = Child("Glyph");
        Child("RightText");
        auto* image = first->AddComponent<Engine::UI::Image>();
        // The height is negative on purpose. A test checks that the row works with 8, its size
        // without the sign.
        static_cast<Engine::RectTransform*>(first->transform())->SetSizeDelta({10, -8});
        row = rowObject->AddComponent<DisplayGlyphsForConnectedControllers>();
        row->m_buttonImages.emplace_back(image);
        // Awake is called after the image has joined the list, so that it runs with the image
        // present.
        row->Awake();
        row->m_inputGlyphHandler = handler;
    }
    Engine::GameObject* Child(const char* name) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        go->transform()->SetParent(rowObject->transform());
        return go;
    }
    // Adds the pad to the input system and also returns it, so that a test can remove the same
    // device later.
    std::shared_ptr<Engine::Gamepad> Pad(const std::string& layout, const std::string& description) {
        auto pad = std::make_shared<Engine::Gamepad>(layout, layout, description, nullptr);
        input.AddDevice(pad);
        return pad;
    }
    // The widths of the pictures shown, in row order.
    std::vector<float> Shown() const {
        std::vector<float> widths;
        // Children without an image, such as RightText, are skipped, and so are inactive ones. The
        // row object's own active state is not looked at, so tests check that separately.
        for (int i = 0; i < rowObject->transform()->childCount(); ++i) {
            Engine::GameObject* child = rowObject->transform()->GetChild(i)->gameObject();
            auto* image = child->GetComponent<Engine::UI::Image>();
            if (image && child->activeSelf() && image->sprite()) widths.push_back(image->sprite()->rect().width);
        }
        return widths;
    }

    Engine::Application app;
    // Built from the application, so it has to be declared after it: members are constructed in
    // the order they are declared.
    Engine::InputSystem input{app};
    Engine::GameObject* rowObject = nullptr;
    DisplayGlyphsForConnectedControllers* row = nullptr;
};

TEST_F(ControllerRow, EveryKindOfUnpairedPadShowsItsPictureOnce) {
    Pad("DualShock4GamepadHID", "Wireless Controller");
    Pad("XInputController", "Xbox Controller");
    Pad("DualShock4GamepadHID", "Wireless Controller");
    Pad("XInputController", "");  // the on-screen controls' virtual pad
    // The null source makes the row consider the unpaired pads. Four pads of two layouts must give
    // two pictures, in the order in which the layouts were first added.
    row->SetActive(true, nullptr, "Button_Submit");
    EXPECT_EQ(Shown(), (std::vector<float>{21, 30})) << "keyboard and mouse show none; others prefer _P2";
    // One authored image plus one copy. The check is fatal because index 1 is read below.
    ASSERT_EQ(row->m_buttonImages.size(), 2u);
    EXPECT_EQ(rowObject->transform()->GetChild(2)->gameObject()->name(), "RightText") << "copies go before the last";
    auto* rect = static_cast<Engine::RectTransform*>(row->m_buttonImages[1]->transform());
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 8) << "the authored height, kept positive";
    // The picture is 30 by 10, so a height of 8 gives a width of 24.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 8 * 30 / 10.0f) << "the picture's aspect";
    EXPECT_EQ(rect->anchorMax(), rect->anchorMin());
}

TEST_F(ControllerRow, FewerPadsHideTheSpareImagesAndNoneHidesEvenTheFirst) {
    auto ps = Pad("DualShock4GamepadHID", "Wireless Controller");
    auto xbox = Pad("XInputController", "Xbox Controller");
    row->SetActive(true, nullptr, "Button_Submit");
    // Confirms that a second image was really created, so that the next step tests hiding a spare
    // one.
    ASSERT_EQ(Shown().size(), 2u);
    input.RemoveDevice(xbox);
    row->SetActive(true, nullptr, "");
    EXPECT_EQ(Shown(), (std::vector<float>{21})) << "the key is remembered";
    // With the last pad gone, the authored image has to be hidden as well, not just the copies.
    input.RemoveDevice(ps);
    row->SetActive(true, nullptr, "");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ControllerRow, OtherPlayersLookUpTheirOwnPictureFirst) {
    // No pads are connected. The call is made so that the row takes Button_Submit as its key for
    // the lookups below.
    row->SetActive(true, nullptr, "Button_Submit");
    EXPECT_EQ(row->GetInlineImageInfo("DualShock4GamepadHID", true)->Image->rect().width, 20);
    // The flag tells whether the lookup is for player one. When it is false the key with _P2 added
    // is tried first, which finds 21 instead of 20.
    EXPECT_EQ(row->GetInlineImageInfo("DualShock4GamepadHID", false)->Image->rect().width, 21);
    EXPECT_EQ(row->GetInlineImageInfo("XInputController", false)->Image->rect().width, 30)
        << "no _P2 picture: the plain one";
    // "Joystick" matches none of the fixture's layout patterns, so the very entry of the fallback
    // set is expected, compared by address.
    EXPECT_EQ(row->GetInlineImageInfo("Joystick", true), fallback->GetByKey("Button_Submit"));
    // Neither the PlayStation set nor the fallback set has this key, with or without _P2, so the
    // lookup runs out of choices.
    row->m_defaultKey = "Button_Pause";
    EXPECT_EQ(row->GetInlineImageInfo("DualShock4GamepadHID", false), nullptr) << "no picture at all";
}

TEST_F(ControllerRow, HidingTheRowHidesItsObject) {
    row->SetActive(false, nullptr, "Button_Cancel");
    EXPECT_FALSE(rowObject->activeSelf());
    // Nothing in the fixture sets this key, so it is the one the row held before the call. The key
    // passed along with a hide must not replace it.
    EXPECT_EQ(row->m_defaultKey, "Button_ShardStorm") << "a hide keeps the key";
}

TEST(TranslateKeyMultiGlyphSplit, TheTagSplitsTheTextAndATextWithoutOneIsAllLeft) {
    // The text is cut into what stands before the tag, the picture key inside it and what follows.
    // Spaces next to the tag stay with the text pieces, so the pieces can be laid out side by side
    // without losing the gaps.
    struct Case {
        const char* text;
        const char* left;
        const char* key;
        const char* right;
    };
    const Case cases[] = {
        {"Press <img=Button_Submit/> to join", "Press ", "Button_Submit", " to join"},
        {"<img=Button_Submit/>", "", "Button_Submit", ""},
        {"Press <img=A/> or <img=B/>", "Press ", "A", " or <img=B/"},
        // No whole tag: everything on the left, no pictures.
        {"Press Start to join", "Press Start to join", "", ""},
        {"Press <img=Button_Submit to join", "Press <img=Button_Submit to join", "", ""},
        {"/> then <img=", "/> then <img=", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // Split is called without any object, so this test needs neither the application nor the
        // row.
        const auto pieces = TranslateKeyMultiGlyph::Split(c.text);
        EXPECT_EQ(pieces.left, c.left) << c.text;
        EXPECT_EQ(pieces.glyphKey, c.key) << c.text;
        EXPECT_EQ(pieces.right, c.right) << c.text;
    }
}

TEST_F(ControllerRow, AHeaderWithoutAnImageTagHidesTheRow) {
    Pad("XInputController", "Xbox Controller");
    Engine::GameObject* headerObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Header");
    auto* left = Engine::GameObject::CreateWith<Engine::RectTransform>("Left")->AddComponent<Corvane::UI::SmartText>();
    auto* right = Engine::GameObject::CreateWith<Engine::RectTransform>("Right")->AddComponent<Corvane::UI::SmartText>();
    // Old text is planted to show that a header without a tag empties the right side instead of
    // leaving it alone.
    right->SetTextUtf8("stale");
    auto* header = headerObject->AddComponent<TranslateKeyMultiGlyph>();
    header->m_headerLeft = Engine::Ref<Corvane::UI::SmartText>(left);
    header->m_headerRight = Engine::Ref<Corvane::UI::SmartText>(right);
    // The header drives the fixture's own row, so Shown and rowObject can be used to see what it
    // did.
    header->m_glyph = Engine::Ref<DisplayGlyphsForConnectedControllers>(row);

    // A key without a text reads as "#" + key.
    header->Translate("NO_SUCH_HINT", 1, false);
    EXPECT_EQ(Base::Utf16ToUtf8(left->text()), "#NO_SUCH_HINT");
    EXPECT_EQ(Base::Utf16ToUtf8(right->text()), "");
    EXPECT_FALSE(rowObject->activeSelf());

    // The text has no translation, so it comes back with "#" in front and its tag intact. The
    // split works on that result, which is why the mark turns up in the left piece.
    header->Translate("JOIN <img=Button_Submit/> NOW", 1, false);
    EXPECT_EQ(Base::Utf16ToUtf8(left->text()), "#JOIN ");
    EXPECT_EQ(Base::Utf16ToUtf8(right->text()), " NOW");
    EXPECT_TRUE(rowObject->activeSelf());
    // Index 1 is the second player, for whom no source is registered. The pad's set has no _P2
    // picture, so the plain one with width 30 is shown.
    EXPECT_EQ(Shown(), (std::vector<float>{30})) << "no source for player two: the unpaired pads";
    header->Hide();
    EXPECT_FALSE(rowObject->activeSelf());
}

}  // namespace
