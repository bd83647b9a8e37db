// The shipped pause menu: what the first-play tutorial allows, the input
// lock over the opening frame, the world labels and its action sets.
#include <gtest/gtest.h>

#include "PauseFixture.h"
#include "ui/screens/generic/SelectableWidget.h"

using namespace PauseTest;

namespace {

TEST_F(PauseMenu, BeforeTheFirstPlayTutorialOnlySkippingIsOfferedAndNotInTheOpeningFrame) {
    PauseScreen* pause = Open();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(Shown(pause->m_restartButton));
    EXPECT_TRUE(pause->m_leaderboardsButton->gameObject()->activeSelf());
    EXPECT_FALSE(pause->m_leaderboardsButton->interactable());
    EXPECT_TRUE(Shown(pause->m_skipTutorialButton));
    ASSERT_NE(pause->SkipTutorialWidget(), nullptr);
    EXPECT_FALSE(pause->SkipTutorialWidget()->enabled());
    EXPECT_FALSE(pause->SkipTutorialWidget()->IsNavigable());
    EXPECT_TRUE(inputManager->IsLocked());
    EXPECT_EQ(PauseScreen::Instance(), pause);

    Frames(1);
    EXPECT_TRUE(pause->SkipTutorialWidget()->enabled());
    EXPECT_FALSE(inputManager->IsLocked());
}

TEST_F(PauseMenu, AfterTheTutorialRestartShowsInPlayButNotDuringACinematic) {
    tutorials->MarkAndSaveCompleted(PauseScreen::FirstPlayTutorial);
    struct Case {
        const char* content;
        bool restart;
    };
    for (const Case& c : {Case{"PauseContent", true}, Case{"PauseCinematicContent", false}}) {
        SCOPED_TRACE(c.content);
        PauseScreen* pause = Open(c.content);
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(Shown(pause->m_restartButton), c.restart);
        EXPECT_TRUE(pause->m_leaderboardsButton->interactable());
        EXPECT_FALSE(Shown(pause->m_skipTutorialButton));
        EXPECT_EQ(pause->SkipTutorialWidget(), nullptr);
        Frames(1);
        EXPECT_FALSE(inputManager->IsLocked());
        Engine::Object::Destroy(pause->gameObject());
        Frames(1);
        EXPECT_EQ(PauseScreen::Instance(), nullptr);
    }
}

// A pause menu gone before the end of its opening frame still gives input
// back: nothing else would ever unlock it.
TEST_F(PauseMenu, InputIsUnlockedAlsoWhenTheMenuIsGoneBeforeTheFrameEnds) {
    PauseScreen* pause = Open();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(inputManager->IsLocked());
    Engine::Object::DestroyImmediate(pause->gameObject());
    EXPECT_EQ(PauseScreen::Instance(), nullptr);
    Frames(1);
    EXPECT_FALSE(inputManager->IsLocked());
}

TEST_F(PauseMenu, WithoutARunningWorldBothLabelsAreOffAndTheWorldInfoCanBeSetLater) {
    PauseScreen* pause = Open();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->m_worldHint->enabled());
    EXPECT_FALSE(pause->m_waveHint->enabled());
    pause->UpdatePauseWorldInfo("WORLD_002_NAME", "");
    EXPECT_TRUE(pause->m_worldHint->enabled());
    EXPECT_EQ(pause->m_worldHint->Key(), "WORLD_002_NAME");
    EXPECT_FALSE(pause->m_waveHint->enabled());
}

// A submit name no set answers to is a content fault: logged, nothing run.
TEST_F(PauseMenu, AnUnknownSubmitNameIsReportedAndRunsNothing) {
    PauseScreen* pause = Open();
    ASSERT_NE(pause, nullptr);
    Frames(1);
    auto* widget = GameObject::Create("Stray")->AddComponent<Vitrel::UI::SelectableWidget>();
    widget->m_submitAction = "NoSuchSet";
    pause->OnWidgetClicked(*widget);
    EXPECT_TRUE(Logged("PauseScreen: no action set named NoSuchSet"));
}

}  // namespace
