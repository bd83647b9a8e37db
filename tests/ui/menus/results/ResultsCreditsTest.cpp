// The continue tally after a failed level: the score the run reached, the
// credits left and the tips; the right button drains the score to what a
// continue keeps, then the variant's "Right" set runs. Story and boss rush,
// with credits and without.
#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/menus/widgets/VitrelFormatter.h"

namespace ResultsTest {
namespace {

using Vitrel::InputMode;
using Vitrel::UI::VitrelFormatter;

// The tests share one path: Fail plays and loses a level, Open shows a variant of the screen,
// ToButtons brings it to where it takes input, and DoAction starts the drain. Record and Take then
// show whether the "Right" set ran, and when.
class Credits : public ResultsScene {
protected:
    // Plays `mode` from `level` with `credits` left, carrying a run total of
    // 5000 from earlier worlds, and fails that level.
    bool Fail(GameMode mode, int level, int credits) {
        auto params = Params(mode, 0, level, 5000);
        params->Credits = credits;
        // The level is failed only if the start succeeded. A false result means there is no failed
        // run to show, so the tests assert on it.
        return Start(params) && FailLevel();
    }
    std::string Translated(const char* key) const { return manager->Translate(key); }
    std::string ScoreText() const { return results->m_creditScoreText->text(); }
    std::string Tip(const Engine::Ref<Vitrel::UI::VitrelLocaliseTextBase>& tip) const { return Key(tip.get()); }
    Engine::Color TipColour(const Engine::Ref<Vitrel::UI::VitrelLocaliseTextBase>& tip) const {
        return tip->gameObject()->GetComponent<Engine::Graphic>()->color();
    }
    // The clip's events up to the buttons.
    void ToButtons() {
        // The calls stand in for the animation clip and keep its order: the counter is set up
        // first, then the idle event makes the buttons usable and gives input back.
        results->SetupCreditsCounter();
        results->OnCreditsIdle();
    }
};

TEST_F(Credits, AStoryContinueDrainsTheTotalToNothingAndThenRetries) {
    ASSERT_TRUE(Fail(GameMode::Classic, 3, 3)) << log->Text();
    // Taken before the screen opens, so the score on display is compared with the run's own
    // counter and not with itself.
    const int64_t reached = Scores()->FinalScoreCounter().GetFailStateScore();
    ASSERT_GE(reached, 5000) << "the run's total so far";
    ASSERT_NE(Open("StoryContinue"), nullptr);
    Record("Right");
    Frames(1);

    // Input stays off while the screen plays in, and comes back only after ToButtons below.
    EXPECT_EQ(gameInput.mode, InputMode::Disabled);
    EXPECT_EQ(Key(results->m_creditHeader.get()), "CONTINUE_SCREEN_TITLE");
    EXPECT_EQ(results->CreditScoreTitle(), Translated("CREDITS_MODE_SCORE_TOTAL")) << "the run's first view is Mode";
    EXPECT_EQ(results->CreditScoreToShow(), reached);
    EXPECT_EQ(ScoreText(), VitrelFormatter::ToCommaSeparatedThousandsMonoSpaced(reached, 50));
    EXPECT_EQ(Tip(results->m_creditLeftTip), "RESULTS_RESTARTWORLD_TIP");
    EXPECT_EQ(Tip(results->m_creditRightTip), "RESULTS_RETRY_TIP");
    EXPECT_TRUE(results->m_creditLeftTip->gameObject()->activeSelf());

    ToButtons();
    EXPECT_TRUE(Shown(results->m_creditContainer));
    EXPECT_EQ(Text(results->m_creditNumber), "3");
    EXPECT_EQ(results->m_creditCounterAnimator->GetInteger("Credits"), 3);
    EXPECT_TRUE(Interactable(results->m_btnRight.get()));
    EXPECT_EQ(gameInput.mode, InputMode::UI);

    // The view toggle switches the line between the world and the mode total.
    input->TabLeft.Invoke();
    // Two presses make a full round: mode total to world total, then back to mode total.
    EXPECT_EQ(results->CreditScoreTitle(), Translated("CREDITS_WORLD_SCORE_TOTAL"));
    EXPECT_EQ(results->CreditScoreToShow(), Scores()->FinalScoreCounter().GetFailStateScore());
    input->TabLeft.Invoke();
    EXPECT_EQ(results->CreditScoreTitle(), Translated("CREDITS_MODE_SCORE_TOTAL"));

    // This starts the drain and in the same call shuts off input and both buttons, so a second
    // press cannot start another.
    results->DoAction("Right");
    EXPECT_EQ(gameInput.mode, InputMode::Disabled);
    EXPECT_FALSE(Interactable(results->m_btnRight.get()));
    EXPECT_FALSE(Interactable(results->m_btnLeft.get()));
    EXPECT_EQ(TipColour(results->m_creditLeftTip), (Engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(TipColour(results->m_creditRightTip), (Engine::Color{0, 0, 0, 1}));
    // Once the drain starts the toggle does nothing.
    input->TabLeft.Invoke();
    EXPECT_EQ(results->CreditScoreTitle(), Translated("CREDITS_MODE_SCORE_TOTAL"));

    // The drain takes about a second and a half, so 0.76 s is near its middle: a score of 5000
    // would show roughly 2500. The next 0.8 s brings the total to 1.56 s, past its end.
    Run(0.76);
    EXPECT_GT(results->CreditScoreToShow(), 0);
    EXPECT_LT(results->CreditScoreToShow(), reached) << "linear, halfway";
    Run(0.8);
    EXPECT_EQ(results->CreditScoreToShow(), 0);
    EXPECT_EQ(ScoreText(), VitrelFormatter::ToCommaSeparatedThousandsMonoSpaced(0, 50));
    // Only the number on screen drops from 3 to 2. The world's own count is still 3 at the end of
    // the test.
    results->DecrementCreditNumber();
    EXPECT_EQ(Text(results->m_creditNumber), "2");
    EXPECT_TRUE(Take().empty()) << "the counter's drain ends the tally";
    // With a credit to spend, a score of zero does not finish the tally. The set runs only after
    // this call, which the counter's own animation would make.
    results->DrainComplete();
    Frames(2);
    EXPECT_EQ(Take(), Strings{"Right"});
    EXPECT_EQ(World()->Credits(), 3) << "the restart spends the credit, not the screen";
}

// With no credits there is no counter to drain, so DrainComplete is never called here and the set
// follows the score's drain after a short wait.
TEST_F(Credits, AGameOverLeavesTheLeftTipEmptyAndRunsRightAfterTheDrain) {
    ASSERT_TRUE(Fail(GameMode::Classic, 3, 0)) << log->Text();
    ASSERT_NE(Open("StoryGameOver"), nullptr);
    Record("Right");
    Frames(1);
    EXPECT_EQ(Tip(results->m_creditLeftTip), "");
    EXPECT_EQ(Tip(results->m_creditRightTip), "RESULTS_RESTARTWORLD_TIP");
    ToButtons();
    EXPECT_EQ(Text(results->m_creditNumber), "0");
    results->DoAction("Right");
    Run(1.54);
    EXPECT_EQ(results->CreditScoreToShow(), 0);
    EXPECT_TRUE(Take().empty());
    // This makes 1.68 s since the press: the score is already at zero but the wait of 0.3 s is not
    // over. The next run reaches 1.98 s, which is past it.
    Run(0.14);
    EXPECT_TRUE(Take().empty()) << "0.3 s after the drain";
    Run(0.3);
    EXPECT_EQ(Take(), Strings{"Right"});
}

TEST_F(Credits, AScreenGoneMidDrainRunsNothingAfterIt) {
    ASSERT_TRUE(Fail(GameMode::Classic, 3, 0)) << log->Text();
    ASSERT_NE(Open("StoryGameOver"), nullptr);
    Record("Right");
    Frames(1);
    ToButtons();
    results->DoAction("Right");
    // At 0.7 s the score is still falling. The 2 s after the screen's destruction go well beyond
    // the 1.98 s by which the set would have run.
    Run(0.7);
    Engine::Object::DestroyImmediate(results->gameObject());
    Run(2.0);
    EXPECT_TRUE(Take().empty()) << "the drain stopped with its screen";
}

// Boss rush counts time instead of points, so the line is formatted as a time and the drain stops
// at the part a continue keeps, not at zero.
TEST_F(Credits, ABossRushContinueDrainsToTheBonusTimeAndNeverToggles) {
    ASSERT_TRUE(Fail(GameMode::BossRush, 0, 3)) << log->Text();
    const int64_t reached = Scores()->FinalScoreCounter().GetFailStateScore();
    const int64_t kept = Scores()->FinalScoreCounter().GetFailStateScoreReset();
    // The two values must differ, or the drain would have no distance to cover and the final check
    // would pass without it.
    ASSERT_GT(reached, kept) << "the failed level's time is on top";
    ASSERT_NE(Open("BossRushContinue"), nullptr);
    Record("Right");
    Frames(1);
    EXPECT_EQ(results->CreditScoreTitle(), Translated("CONTINUE_TIME"));
    EXPECT_EQ(ScoreText(), VitrelFormatter::LongTimeToStringMonoSpaced(reached, 50, false));
    EXPECT_EQ(Tip(results->m_creditRightTip), "RESULTS_BOSSRUSH_RETRY_TIP");
    ToButtons();
    // Input is live by now, so the unchanged title shows that this mode ignores the toggle itself.
    input->TabLeft.Invoke();
    EXPECT_EQ(results->CreditScoreTitle(), Translated("CONTINUE_TIME"));
    results->DoAction("Right");
    Run(1.6);
    EXPECT_EQ(results->CreditScoreToShow(), kept);
    results->DrainComplete();
    Frames(2);
    EXPECT_EQ(Take(), Strings{"Right"});
}

}  // namespace
}  // namespace ResultsTest
