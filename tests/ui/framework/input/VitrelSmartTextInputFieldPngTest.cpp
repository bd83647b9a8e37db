// The player-name template drawn by the real canvas after typing well past
// the length the name had when editing began: the whole name shows.
// Writes name_field.png to the temporary folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "app/GameContent.h"
#include "core/ConfigManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/text/TextInput.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/CanvasGLFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/framework/input/VitrelSmartTextInputField.h"
#include "ui/framework/text/SmartText.h"
#include "ui/framework/UnicodeDataFixture.h"
#include "ui/framework/text/StylingFixture.h"

namespace Corvane::UI {
namespace {

// The pixel ranges in this test hold for this size only. A centred field 360 wide and 48 high
// starts at (512 - 360) / 2 = 76 across and (512 - 48) / 2 = 232 down.
constexpr int kSize = 512;

class NameFieldPng : public UITest::CanvasGLFixture<kSize> {
protected:
    // Unicode data, game content and styling lists are prepared before the canvas fixture starts.
    // The event system comes last, and its module is given a plain BaseInput to read.
    void SetUp() override {
        ::Vitrel::Tests::InstallUnicodeData();
        RegisterGameContent();
        Core::ConfigManager::s_instance.reset();
        Testing::ResetStylingLists();
        UITest::CanvasGLFixture<kSize>::SetUp();
        Engine::GameObject* es = Engine::GameObject::Create("EventSystem");
        eventSystem = es->AddComponent<Engine::EventSystem>();
        es->AddComponent<Engine::StandaloneInputModule>()->SetInputOverride(es->AddComponent<Engine::BaseInput>());
    }
    // The text input queue is static, so it is cleared to keep unread keys from the next test.
    // Resources are unloaded only after the canvas fixture has been torn down.
    void TearDown() override {
        Engine::TextInput::Reset();
        UITest::CanvasGLFixture<kSize>::TearDown();
        Engine::Resources::UnloadAll();
        Testing::ResetStylingLists();
    }
    // The rightmost column of dark ink inside the white field (x 76..436).
    static int RightmostInk(const Engine::Image& img, int yTop, int yBottom) {
        // The result stays -1 when no pixel is dark enough.
        int right = -1;
        // The scan stays four pixels inside the field at either side. It must not leave the field,
        // because the background, roughly 41, 46, 66 in eight-bit channels, would also pass as
        // ink.
        for (int y = yTop; y < yBottom; ++y)
            for (int x = 80; x < 432; ++x) {
                const auto p = img.GetPixel(x, y);
                if (p.r < 90 && p.g < 90 && p.b < 110) right = std::max(right, x);
            }
        return right;
    }
    Engine::EventSystem* eventSystem = nullptr;
};

TEST_F(NameFieldPng, TheWholeNameShowsWhileTyping) {
    UITest::MakeRect("Background", root(), {0, 0, kSize, kSize})
        ->AddComponent<Engine::UI::Image>()
        ->SetColor({0.16f, 0.18f, 0.26f, 1});
    auto authored = Engine::Resources::Load<Engine::Template>("UI/PlayerNameField");
    ASSERT_NE(authored, nullptr);
    auto* field = authored->Instantiate(root())->GetComponent<Vitrel::SmartTextInputField>();
    ASSERT_NE(field, nullptr);
    field->SetTextWithoutNotify(u"Al");
    field->ActivateInputField();
    // The focus is checked only after a frame has followed the activation. The next frame then
    // gives the picture to compare with.
    Frame();
    ASSERT_TRUE(field->isFocused());
    const Engine::Image before = Frame();
    // Caret 2 is the end of "Al", so the 16 typed characters are appended.
    field->SetCaretPosition(2);
    for (char16_t c : std::u16string_view(u"exandra Nakamura")) {
        // Each key is pushed and consumed at once, without a frame in between.
        Engine::TextInput::PushEvent(Engine::InputEvent::KeyboardEvent(Engine::KeyCode::None, c));
        Engine::BaseEventData data(eventSystem);
        field->OnUpdateSelected(data);
    }
    const Engine::Image after = Frame();
    EXPECT_EQ(field->textComponent()->text(), u"Alexandra Nakamura");
    // The field's band: rows 232..280 from the top (48 high, centred).
    const int inkBefore = RightmostInk(before, 236, 276);
    const int inkAfter = RightmostInk(after, 236, 276);
    std::printf("ink ends at x %d before typing and at x %d after\n", inkBefore, inkAfter);
    // A label still cut to the two old letters would leave the ink where it was. This check does
    // not stop the test, so the picture is written even when it fails.
    EXPECT_GT(inkAfter, inkBefore + 150);

    const std::string path = (std::filesystem::path(VITREL_TEST_OUTPUT_DIR) / "name_field.png").string();
    std::string error;
    ASSERT_TRUE(after.SavePNG(path, &error)) << error;
    std::printf("wrote %s\n", path.c_str());
}

}  // namespace
}  // namespace Corvane::UI
