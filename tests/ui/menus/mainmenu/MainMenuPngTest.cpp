// The shipped main menu over the animated background, drawn offscreen for a
// signed-in player who has played the first game: main_menu.png in the test
// output folder.
#include <gtest/gtest.h>

#include "MainMenuFixture.h"
#include "core/pool/ObjectPoolManager.h"
#include "ui/menus/title/AnimatedBack.h"

using namespace MainMenuTest;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class MainMenuPng : public MainMenu {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenOffscreen(kWidth, kHeight));
        MainMenu::SetUp();
        // The first scene's pool, from which the buttons take their looks.
        GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
    }
    void TearDown() override {
        MainMenu::TearDown();
        CloseOffscreen();
    }
};

TEST_F(MainMenuPng, TheMenuShowsItsButtonsUnderTheLogoAndTheNameAtTheTopLeft) {
    auto back = Engine::Resources::Load<Engine::Template>("UI/Background/AnimatedBack");
    ASSERT_NE(back, nullptr);
    auto* background = back->Instantiate()->GetComponent<Vitrel::UI::AnimatedBack>();
    ASSERT_NE(background, nullptr);
    background->TryPlayStart();
    tutorials->MarkAndSaveCompleted(MainMenuScreen::FirstPlayTutorial);
    SignIn("Ada");
    ASSERT_NO_FATAL_FAILURE(Open());
    Run(1.5);
    Engine::Image shot = screen->Frame(2, 0.02);
    screen->Save(shot, "main_menu.png");

    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(GoOnlineShown());
    EXPECT_FALSE(menu->m_exitButton->gameObject()->activeSelf());
    EXPECT_EQ(Base::Utf16ToUtf8(nameField->m_inputField->text()), "Ada");
    // The name field's light box at the top left (rows count from the top).
    const Engine::Rgba8 field = shot.GetPixel(120, 18);
    EXPECT_GT(field.r, 180);
    EXPECT_GT(field.b, 180);
}

}  // namespace
