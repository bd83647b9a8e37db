// The shipped results screen drawn offscreen after a won world, its own
// clips pacing the tally: results_success_tally.png part-way through with a
// bonus line counted into the total; results_success.png with the header,
// the total, the carousel line and the two buttons; results_continue.png with the
// continue tally's score, credits and tips.
#include <gtest/gtest.h>

#include "ResultsFixture.h"

namespace ResultsTest {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

class Drawn : public ResultsScene {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenOffscreen(kWidth, kHeight));
        ResultsScene::SetUp();
    }
    void TearDown() override {
        ResultsScene::TearDown();
        CloseOffscreen();
    }
    // How much of the picture is far from the background's dark blue.
    static double LitShare(const Engine::Image& shot, int x0, int y0, int x1, int y1) {
        int lit = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                const Engine::Rgba8 p = shot.GetPixel(x, y);
                lit += p.r + p.g > 200;
            }
        return all ? static_cast<double>(lit) / all : 0.0;
    }
};

TEST_F(Drawn, ASuccessShowsItsTotalCarouselAndButtons) {
    ASSERT_TRUE(Start(Params(GameMode::Classic, 0, 8, 1234567)) && CompleteWorld()) << log->Text();
    // The world's objects are gone from view; only the results are drawn.
    ASSERT_NE(Open("StorySuccess", false), nullptr);
    Frames(1);
    // Part-way through the tally: the first bonus line counted into the total.
    const int64_t opening = results->AmountScores()->LongValue();
    ASSERT_TRUE(Play([&] { return results->AmountScores()->LongValue() > opening; }, 1200)) << "a bonus line is counted";
    Engine::Image tally = screen->Frame(2, 0.02);
    Vitrel::Tests::ScreenCapture::Save(tally, "results_success_tally.png");
    EXPECT_GT(LitShare(tally, kWidth / 4, kHeight / 2, 3 * kWidth / 4, 3 * kHeight / 4), 0.01) << "the bonus line is drawn";
    results->DoAction("TapToSkip");
    ASSERT_TRUE(Play([&] { return Shown(results->m_ctaButtonParent) && results->m_btnRight->transform()->localScale().x > 0.99f; },
                     1200))
        << "the tally reaches the buttons";
    Run(0.6);
    Engine::Image shot = screen->Frame(2, 0.02);
    Vitrel::Tests::ScreenCapture::Save(shot, "results_success.png");
    EXPECT_GT(LitShare(shot, kWidth / 4, kHeight / 4, 3 * kWidth / 4, kHeight / 2), 0.01) << "the total is drawn";
    EXPECT_GT(LitShare(shot, kWidth / 2, kHeight - 80, kWidth, kHeight), 0.2) << "the right button is drawn";
}

TEST_F(Drawn, AContinueShowsTheScoreCreditsAndTips) {
    ASSERT_TRUE(Start(Params(GameMode::Classic, 0, 3, 4321000)) && FailLevel()) << log->Text();
    ASSERT_NE(Open("StoryContinue", false), nullptr);
    ASSERT_TRUE(Play([&] { return Shown(results->m_ctaButtonParent); }, 600)) << "the continue tally reaches the buttons";
    Run(0.6);
    Engine::Image shot = screen->Frame(2, 0.02);
    Vitrel::Tests::ScreenCapture::Save(shot, "results_continue.png");
    EXPECT_GT(LitShare(shot, kWidth / 4, kHeight / 4, 3 * kWidth / 4, 3 * kHeight / 4), 0.01);
}

}  // namespace
}  // namespace ResultsTest
