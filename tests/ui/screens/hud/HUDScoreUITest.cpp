// The score and multiplier elements on a built world, driven by the
// world's own score service.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Time.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/levels/WorldController.h"
#include "tests/ui/screens/hud/HUDElementsFixture.h"
#include "ui/menus/widgets/VitrelFormatter.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/hud/HUDMultiplierUI.h"
#include "ui/screens/hud/HUDScoreUI.h"

namespace Vitrel::UI::Test {
namespace {

using Gameplay::GameMode;

// Drives the score and multiplier elements through the world's IScoreController and checks what
// they show and play. An element is added once the level exists, since Scores() dereferences the
// built world's controller, and the reading helpers need AddScore to have run. Waits are chosen
// around the lengths of the count, the combo's hide and the punch, so changing one of those
// lengths means changing the waits too. Sounds pile up in the fixture's recorder, so tests compare
// its size before and after a step.
class HUDScore : public HUDElements {
public:
    HUDScoreUI* AddScore() {
        Engine::GameObject* object = Child("Score");
        // Inactive until the texts are assigned, because activation already writes to them: the
        // first test reads "0" straight after AddScore, with no frame run.
        object->SetActive(false);
        score = object->AddComponent<HUDScoreUI>();
        score->m_scoreText = Text("Value", object);
        score->m_comboScoreText = Text("Combo", object);
        score->m_scoreName = Child("Caption", object)->AddComponent<VitrelLocaliseSmartText>();
        object->SetActive(true);
        return score;
    }
    HUDMultiplierUI* AddMultiplier() {
        // The template's own multiplier would sound too.
        if (auto* shipped = Canvas()->GetComponentInChildren<HUDMultiplierUI>()) shipped->gameObject()->SetActive(false);
        Engine::GameObject* object = Child("Multiplier");
        object->SetActive(false);
        multiplier = object->AddComponent<HUDMultiplierUI>();
        multiplier->m_scoreText = Text("Value", object);
        object->SetActive(true);
        return multiplier;
    }
    Gameplay::IScoreController& Scores() const { return *world->ScoreController(); }
    bool ComboShown() const { return score->m_comboScoreText->gameObject()->activeSelf(); }
    std::string Shown() const { return score->m_scoreText->text(); }

    HUDScoreUI* score = nullptr;
    HUDMultiplierUI* multiplier = nullptr;
};

TEST_F(HUDScore, CountsUpToEachNewTotalAndShowsTheComboWhileItRuns) {
    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    AddScore();
    EXPECT_EQ(Shown(), "0");
    EXPECT_FALSE(ComboShown());

    Scores().AddBossBrickScore(0, 1234567);
    EXPECT_TRUE(ComboShown());
    Seconds(1.1);
    EXPECT_EQ(score->m_comboScoreText->text(), "1,234,567");

    Scores().FinishCombo();
    // Read after FinishCombo, when the combo's points are in the total the count runs to.
    const int64_t total = Scores().GetWorldScoreCount();
    // A large total keeps the halfway checks strict: an in-cubic count at half time stands at 0.5
    // cubed, an eighth, so 1000 would show about 125, clear of both ends.
    ASSERT_GT(total, 1000);
    Seconds(0.5);
    // Halfway through an in-cubic count: above nothing, below the total.
    EXPECT_GT(score->CurrentScore(), 0);
    EXPECT_LT(score->CurrentScore(), total);
    // Text and number must agree in the middle of the count as well, not just at its end.
    EXPECT_EQ(Shown(), VitrelFormatter::ToCommaSeparatedThousands(score->CurrentScore()));
    EXPECT_FALSE(ComboShown()) << "the combo text hides 0.25 s after its end";
    Seconds(0.6);
    EXPECT_EQ(score->CurrentScore(), total);
    EXPECT_EQ(Shown(), VitrelFormatter::ToCommaSeparatedThousands(total));
}

TEST_F(HUDScore, ANewComboWithinTheHideKeepsTheComboText) {
    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    AddScore();
    Scores().AddBossBrickScore(0, 500);
    // The first combo ends at 0.1 s, so its text would hide at 0.35 s. The second starts at 0.2 s
    // and has to cancel that hide; the check at 0.7 s comes well after it was due.
    Seconds(0.1);
    Scores().FinishCombo();
    Seconds(0.1);
    Scores().AddBossBrickScore(0, 700);
    Seconds(0.5);
    EXPECT_TRUE(ComboShown());
}

TEST_F(HUDScore, TheClassicToggleSwapsTheCaptionWithAPunchAndShowsTheOtherTotalAtOnce) {
    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    AddScore();
    EXPECT_EQ(score->m_scoreName->Key(), HUDScoreUI::kWorldTotalKey);
    Scores().AddBossBrickScore(0, 900);
    Scores().FinishCombo();
    // The count is still running here, so the shown number differs from its goal and the equality
    // below holds only if the toggle jumps to the other total.
    Seconds(0.2);  // mid-count
    score->OnToggleScoreClicked();
    EXPECT_EQ(score->m_scoreName->Key(), HUDScoreUI::kModeTotalKey);
    EXPECT_EQ(score->CurrentScore(), Scores().GetTotalScoreCount()) << "no count on a view change";
    app.RunFrames(3, kFrame);
    const Engine::Vector3 punched = score->m_scoreText->transform()->localScale();
    // The punch squashes one way and stretches the other, swinging.
    EXPECT_LT((punched.x - 1.0f) * (punched.y - 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(punched.z, 1.0f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(score->m_scoreText->transform()->localScale().x, 1.0f) << "the punch ends at rest";
}

TEST_F(HUDScore, BossRushShowsNoScore) {
    Build(WorldAs(0, GameMode::BossRush), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    AddScore();
    EXPECT_FALSE(score->m_scoreText->gameObject()->activeSelf());
    EXPECT_FALSE(ComboShown());
    EXPECT_EQ(Shown(), "");
    // The value stays at -1 instead of 0, which tells a mode without a score from a score of
    // nothing.
    EXPECT_EQ(score->CurrentScore(), -1);
}

TEST_F(HUDScore, MultiplierRisesPlayARisingPitchThatStartsAgainAfterTwoSeconds) {
    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    AddMultiplier();
    EXPECT_EQ(multiplier->m_scoreText->text(), "") << "empty until the first change";
    // Factor between one rise and the next: the nth rise in a row plays at q to the power n.
    const float q = HUDMultiplierUI::kPitchScalar;
    struct Step {
        float addition;    // added to the multiplier
        double wait;       // real seconds before it
        const char* text;
        float pitch;       // of the sound played, 0 for none
    };
    // The multiplier runs 1, 1.5, 2, 3, 1, 2, 3 and the text drops the fraction, so 1.5 still
    // reads "1x" and is silent. The fall to 1 is silent too but does not reset the series: the
    // next rise comes 0.6 s later and plays the fourth pitch. Only the 2.5 s wait, longer than the
    // two-second limit, brings the pitch back to q.
    const Step steps[] = {
        {1.0f, 0.0, "1x", q},          {0.5f, 0.5, "1x", 0},  // within one integer
        {0.5f, 0.5, "2x", q * q},      {1.0f, 0.5, "3x", std::pow(q, 3.0f)},
        {-2.0f, 0.1, "1x", 0},                                // a fall
        {1.0f, 0.5, "2x", std::pow(q, 4.0f)},
        {1.0f, 2.5, "3x", q},                                  // after a pause
    };
    for (const Step& step : steps) {
        Seconds(step.wait);
        const size_t before = sound.pitches.size();
        Scores().AddToScoreMultiplier(step.addition, 0.0f);
        EXPECT_EQ(multiplier->m_scoreText->text(), step.text);
        // Exact comparison is fine here, as 0 is a literal marker in the table and no power of q
        // equals it.
        if (step.pitch == 0) {
            EXPECT_EQ(sound.pitches.size(), before) << step.text;
        } else {
            // Stops the test when nothing was played, since back() on an empty vector is
            // undefined.
            ASSERT_EQ(sound.pitches.size(), before + 1) << step.text;
            EXPECT_EQ(sound.sounds.back(), Audio::AudioId::IngameMULTIPLIERUP);
            EXPECT_FALSE(sound.loops.back());
            EXPECT_NEAR(sound.pitches.back(), step.pitch, 1e-4f) << step.text;
        }
    }
}

TEST(HUDMultiplierPitch, IsClampedToItsRange) {
    EXPECT_FLOAT_EQ(HUDMultiplierUI::PitchForSteps(0), HUDMultiplierUI::kMinPitch);
    // Twelve steps make the square root of two, half an octave, so one step is the 24th root of
    // two, about 1.029.
    EXPECT_NEAR(HUDMultiplierUI::PitchForSteps(12), std::sqrt(2.0f), 1e-4f);
    // Forty unclamped steps would give 2 to the power 40/24, about 3.17, so the upper limit has to
    // cut in.
    EXPECT_FLOAT_EQ(HUDMultiplierUI::PitchForSteps(40), HUDMultiplierUI::kMaxPitch);
}

TEST_F(HUDScore, OnABossLevelTheMultiplierTextIsOffAndSilent) {
    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 7});
    ASSERT_TRUE(WaitLevelCreated());
    // Makes sure that this level really has a boss bar; without one the checks below would test an
    // ordinary level.
    ASSERT_TRUE(Level()->ShowBossBar());
    AddMultiplier();
    const size_t before = sound.pitches.size();
    Scores().AddToScoreMultiplier(3.0f, 0.0f);
    EXPECT_FALSE(multiplier->m_scoreText->enabled());
    // The text is still written while its component is disabled, so only the drawing and the sound
    // are held back.
    EXPECT_EQ(multiplier->m_scoreText->text(), "3x");
    EXPECT_EQ(sound.pitches.size(), before);
}

}  // namespace
}  // namespace Vitrel::UI::Test
