// The rival panel over leaderboard pages: the next name above the player
// shows, passing it plays the switch clip and its end writes the next
// rival, and past the top the panel keeps the player's own name with a
// full bar.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Image.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/levels/WorldController.h"
#include "tests/gameplay/levels/TargetTestSupport.h"
#include "tests/ui/screens/hud/HUDElementsFixture.h"
#include "ui/framework/text/SmartText.h"
#include "ui/screens/hud/HUDScoreUI.h"
#include "ui/screens/hud/HUDTargetUI.h"
#include "ui/screens/hud/IHUDTargetUIHandler.h"

namespace Vitrel::UI::Test {
namespace {

using Gameplay::Testing::Row;
using Gameplay::Testing::Rows;
using Gameplay::Testing::ScriptedScoresHolder;

class HUDRival : public HUDElements {
public:
    HUDRival() { scoresService = &pages; }
    void SetUp() override {
        Corvane::Core::NetworkState::Instance()->OnNetworkConnectivityChanged("true");
        Build(WorldAs(0, Gameplay::GameMode::Classic), {.levelIndex = 0});
        ASSERT_TRUE(WaitLevelCreated());
        Engine::GameObject* object = Child("Rival");
        object->SetActive(false);
        switchClip = object->AddComponent<Engine::Animation>();
        auto clip = std::make_shared<Engine::AnimationClip>("TargetScore_Full");
        clip->SetLength(0.5f);
        switchClip->AddClip(clip, "TargetScore_Full");
        rival = object->AddComponent<HUDTargetUI>();
        rival->m_scoreUI = Canvas()->gameObject()->GetComponentInChildren<HUDScoreUI>(true);
        rival->m_userText = Child("Name", object)->AddComponent<Corvane::UI::SmartText>();
        rival->m_scoreText = Text("Value", object);
        rival->m_progressBarBackground = Child("Back", object)->AddComponent<Engine::UI::Image>();
        rival->m_progressBar = Child("Bar", object)->AddComponent<Engine::UI::Image>();
        object->SetActive(true);
        app.RunFrames(1, kFrame);
        object->SetActive(true);  // the panel switches itself off on its first frame; content shows it
    }
    // The world saves its scores through the pages as it ends: before they go.
    void TearDown() override {
        if (world) EndWorld();
        HUDElements::TearDown();
    }
    // Every page the targets asked for, answered with the same board.
    void AnswerPages() {
        const auto board = Rows({{1, "Cid", 5000}, {2, "Bea", 2000}, {3, "Ann", 500}, {4, "Me", 0}});
        // The world's page and the mode's are asked for one after the other.
        for (size_t i = 0; i < pages.requests.size(); ++i) {
            pages.Answer(i, 3, board);
            app.RunFrames(2, kFrame);
        }
    }
    void Score(int64_t points) {
        world->ScoreController()->AddBossBrickScore(0, points);
        world->ScoreController()->FinishCombo();
        app.RunFrames(1, kFrame);
    }
    std::u16string Name() const { return rival->m_userText->text(); }
    float Fill() const { return rival->m_progressBar->fillAmount(); }

    ScriptedScoresHolder pages;
    Engine::Animation* switchClip = nullptr;
    HUDTargetUI* rival = nullptr;
};

TEST_F(HUDRival, PassingRivalsSwitchesToTheNextOneUpTheBoardAndKeepsTheTopRank) {
    ASSERT_FALSE(pages.requests.empty()) << "the targets ask for their pages";
    EXPECT_FALSE(rival->m_userText->enabled()) << "hidden while the pages load";
    AnswerPages();
    EXPECT_TRUE(rival->m_userText->enabled());
    EXPECT_EQ(Name(), u"Ann");
    EXPECT_EQ(rival->m_scoreText->text(), "500");

    Score(300);
    EXPECT_FLOAT_EQ(Fill(), 301.0f / 501.0f) << "before the first pass the fill counts from -1";
    Score(300);  // 600: Ann passed
    EXPECT_TRUE(switchClip->IsPlaying("TargetScore_Full"));
    EXPECT_EQ(Name(), u"Ann") << "the clip's end writes the next rival";
    rival->OnTargetScoreReached();
    EXPECT_EQ(Name(), u"Bea");
    EXPECT_EQ(rival->m_scoreText->text(), "2,000");
    EXPECT_FLOAT_EQ(Fill(), (600.0f - 500.0f) / (2000.0f - 500.0f));

    Score(1600);  // 2200: Bea passed
    rival->OnTargetScoreReached();
    EXPECT_EQ(Name(), u"Cid");
    Score(4000);  // 6200: the top of the board
    EXPECT_EQ(Name(), u"Me") << "the player's own name at the top";
    EXPECT_EQ(rival->m_scoreText->text(), "6,200");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    Score(100);
    EXPECT_EQ(rival->m_scoreText->text(), "6,300") << "and the score keeps counting there";
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(HUDRival, FailedPagesLeaveThePanelHidden) {
    for (size_t i = 0; i < pages.requests.size(); ++i) {
        pages.AnswerNone(i);
        app.RunFrames(2, kFrame);
    }
    EXPECT_FALSE(rival->m_userText->enabled());
    EXPECT_FALSE(rival->m_progressBar->enabled());
}

}  // namespace
}  // namespace Vitrel::UI::Test
