// The pause menu over the play screen and the global dimmer, drawn
// offscreen for a player past the first-play tutorial:
// pause_over_play.png in the test output folder.
#include <gtest/gtest.h>

#include "PauseFixture.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/ui/Image.h"
#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/framework/GlobalDarkenator.h"
#include "ui/screens/generic/GenericScreen.h"

using namespace PauseTest;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class PausePng : public PauseMenu {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenOffscreen(kWidth, kHeight));
        PauseMenu::SetUp();
        GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
    }
    void TearDown() override {
        PauseMenu::TearDown();
        CloseOffscreen();
    }
};

TEST_F(PausePng, ThePauseMenuSitsOverTheDimmedPlayScreen) {
    tutorials->MarkAndSaveCompleted(PauseScreen::FirstPlayTutorial);
    // Play: a bright field standing in for the world, the play screen's
    // pause button over it.
    auto* field = MakeRect("Field", canvas->transform());
    field->GetComponent<Engine::RectTransform>()->SetAnchorMin({0, 0});
    field->GetComponent<Engine::RectTransform>()->SetAnchorMax({1, 1});
    field->GetComponent<Engine::RectTransform>()->SetSizeDelta({0, 0});
    field->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.75f, 0.45f, 1});
    auto play = Engine::Resources::Load<Engine::Template>("UI/Screens/GameplayMain/GameplayMain");
    auto playContent = Engine::Resources::Load<Vitrel::UI::Data::Content::GenericContentData>(
        "UI/Screens/GameplayMain/GameplayMainContent");
    ASSERT_TRUE(play && playContent) << log->Text();
    auto* playScreen = play->Instantiate(canvas->transform())->GetComponent<Vitrel::UI::GenericScreen>();
    ASSERT_NE(playScreen, nullptr);
    playScreen->Init(playContent);
    playScreen->SetContext(context);
    playScreen->Show();
    // The dimmer as the pause shows it.
    auto* dimmer = MakeRect("Darkenator", canvas->transform());
    auto* dimRect = dimmer->GetComponent<Engine::RectTransform>();
    dimRect->SetAnchorMin({0, 0});
    dimRect->SetAnchorMax({1, 1});
    dimRect->SetSizeDelta({0, 0});
    dimmer->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
    dimmer->AddComponent<Vitrel::UI::GlobalDarkenator>()->Show(true);

    PauseScreen* pause = Open();
    ASSERT_NE(pause, nullptr);
    pause->UpdatePauseWorldInfo("WORLD_000_NAME", "PAUSE_TITLE");
    Run(0.5);
    Engine::Image shot = screen->Frame(2, 0.02);
    screen->Save(shot, "pause_over_play.png");

    // Rows count from the top. The corner: the green field under the dimmer.
    const Engine::Rgba8 corner = shot.GetPixel(20, kHeight - 20);
    EXPECT_GT(corner.g, corner.r);
    EXPECT_LT(corner.g, 120);
    // The panel's middle: the menu's blue.
    const Engine::Rgba8 panel = shot.GetPixel(kWidth / 2 - 120, kHeight / 2);
    EXPECT_GT(panel.b, panel.g);
}

}  // namespace
