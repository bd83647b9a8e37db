#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SplashFixture.h"
#include "StartupRig.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "shell/startup/Reloader.h"

namespace Vitrel::Test {
namespace {

using Initialize::Reloader;
constexpr float kTolerance = 6.5f / 60.0f;  // each wait ends on a frame boundary

class SplashShowerTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<Engine::Application>(); }
    void TearDown() override { app.reset(); }
    void RunUntilCompleted(SplashObjects& s) {
        for (int frame = 0; frame < 3000 && s.completedAt < 0; ++frame) app->RunFrames(1, kFrame);
        ASSERT_GE(s.completedAt, 0.0f);
    }
    std::unique_ptr<Engine::Application> app;
};

TEST_F(SplashShowerTest, CardsShowInOrderSkippingThoseNotForThisPlatform) {
    // Timings: the first card holds 1 s with no logo to fade; a later card
    // fades its background and its logo in (0.5 s each) before its hold.
    const CardSetup first{"First", false};
    const CardSetup shown{"Shown"};
    const CardSetup desktopOnly{"DesktopOnly", true, 1.0f, 0.5f, 16};
    const struct {
        const char* name;
        std::vector<std::shared_ptr<SplashItemInfo>> cards;
        float hidden;
        std::vector<std::string> shown;
        std::vector<float> shownAt;
        float completedAt;
    } cases[] = {
        // skipped cards cost no time and raise nothing
        {"skipped", {MakeCard(first), MakeCard(desktopOnly), nullptr, MakeCard(shown)}, 0.25f,
         {"First", "Shown"}, {0.0f, 2.25f}, 3.25f},
        // the last card shown is not the last entry: its logo fades out and
        // the hidden pause passes before the list completes
        {"last shown not last", {MakeCard(first), MakeCard(shown), MakeCard(desktopOnly)}, 0.25f,
         {"First", "Shown"}, {0.0f, 2.25f}, 4.0f},
        // no pause between cards
        {"no hidden pause", {MakeCard(first), MakeCard(shown)}, 0.0f, {"First", "Shown"}, {0.0f, 2.0f}, 3.0f},
        {"nothing to show", {MakeCard(desktopOnly), nullptr}, 0.25f, {}, {}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto s = MakeSplash(c.cards, c.hidden, false, {320, 180});
        const float start = Engine::Time::time();
        RunUntilCompleted(*s);
        EXPECT_EQ(s->shown, c.shown);
        ASSERT_EQ(s->shownAt.size(), c.shownAt.size());
        for (size_t i = 0; i < c.shownAt.size(); ++i) EXPECT_NEAR(s->shownAt[i] - start, c.shownAt[i], kTolerance) << i;
        EXPECT_NEAR(s->completedAt - start, c.completedAt, kTolerance);
    }
}

TEST_F(SplashShowerTest, TheFirstCardShowsOnlyItsBackground) {
    auto card = MakeCard({"First"});
    card->m_backgroundColour = {0.2f, 0.4f, 0.6f, 0.8f};
    auto s = MakeSplash({card, MakeCard({"Second"})}, 0.25f, false, {320, 180});
    app->RunFrames(30, kFrame);  // mid-hold
    ASSERT_EQ(s->shown, std::vector<std::string>{"First"});
    EXPECT_TRUE(s->logo->enabled());
    EXPECT_EQ(s->logo->sprite(), card->Image());
    EXPECT_FLOAT_EQ(s->logo->color().a, 0.0f);
    EXPECT_FLOAT_EQ(s->backgrounds[0]->color().a, 0.8f);
    EXPECT_FLOAT_EQ(s->backgrounds[0]->color().b, 0.6f);
    // Its (invisible) logo still fades out and the hidden pause passes; then
    // the second card fades its background in on top, then its logo, linearly.
    EXPECT_EQ(Engine::Application::backgroundLoadingPriority(), Engine::ThreadPriority::Normal);
    app->RunFrames(30 + 30 + 15 + 15, kFrame);  // to the middle of the background's fade
    EXPECT_NEAR(s->backgrounds[1]->color().a, 0.5f, 0.08f);
    EXPECT_EQ(Engine::Application::backgroundLoadingPriority(), Engine::ThreadPriority::Low);  // while fading
    EXPECT_FLOAT_EQ(s->logo->color().a, 0.0f);
    app->RunFrames(15 + 15, kFrame);  // the rest of it, half the logo's
    EXPECT_FLOAT_EQ(s->backgrounds[1]->color().a, 1.0f);
    EXPECT_NEAR(s->logo->color().a, 0.5f, 0.12f);  // a frame lost at each wait
    app->RunFrames(30, kFrame);  // holding
    EXPECT_EQ(Engine::Application::backgroundLoadingPriority(), Engine::ThreadPriority::Normal);
}

TEST_F(SplashShowerTest, BestFitCoversTheParentKeepingTheAspect) {
    const struct {
        Engine::Vector2 sprite, parent, size;
    } cases[] = {
        {{192, 108}, {1280, 720}, {1280, 720}},     // same shape: fills exactly
        {{192, 108}, {720, 1280}, {2275.5555f, 1280}},  // tall screen: overflows sideways
        {{192, 108}, {2000, 720}, {2000, 1125}},    // wide screen: overflows up and down
        {{100, 100}, {300, 200}, {300, 300}},
        {{0, 100}, {300, 200}, {300, 200}},  // no aspect to keep: fills
    };
    for (const auto& c : cases) {
        const Engine::Vector2 size = SplashShower::BestFitSize(c.sprite, c.parent);
        EXPECT_NEAR(size.x, c.size.x, 0.01f);
        EXPECT_NEAR(size.y, c.size.y, 0.01f);
    }

    // Placed as a card's background: centred anchors and that size.
    auto fit = MakeCard({"Fit"});
    fit->m_backgroundImage = Engine::Sprite::Create(nullptr, Engine::Rect{0, 0, 192, 108});
    fit->m_backgroundSizeMode = SplashItemInfo::SizeMode::BestFit;
    Engine::Screen::SetNativeFacts(720, 1280, 160.0f, {0, 0, 720, 1280});  // a phone held upright
    auto s = MakeSplash({fit}, 0.25f, false, {720, 1280});
    app->RunFrames(2, kFrame);
    Engine::Screen::Reset();
    auto* rect = s->backgrounds[0]->rectTransform();
    EXPECT_EQ(rect->anchorMin(), (Engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect->anchorMax(), (Engine::Vector2{0.5f, 0.5f}));
    EXPECT_NEAR(rect->sizeDelta().x, 2275.5555f, 0.01f);
    EXPECT_NEAR(rect->sizeDelta().y, 1280.0f, 0.01f);
}

// The controller and the start-up together, with the recording neighbours.
class SplashStartupTest : public StartupRig {
protected:
    void TearDown() override {
        Reloader::ResetForTests();
        StartupRig::TearDown();
    }
    int Starts() const { return neighbours->uiManager ? neighbours->uiManager->starts : 0; }
};

TEST_F(SplashStartupTest, TheMakerCardStartsTheStartUpAndTheListEndingLastStartsTheScreen) {
    neighbours->profiles.holdProfile = true;
    auto s = MakeSplash({MakeCard({"First"}), MakeCard({SplashScreenController::START_UP_CARD}),
                         MakeCard({"Title", true, 100.0f})},
                        0.25f, true, {320, 180});
    RunFrames(60);
    EXPECT_FALSE(Reloader::IsExist());  // not before the maker's card
    ASSERT_TRUE(RunUntil([&] { return Reloader::IsExist(); }));
    EXPECT_EQ(s->shown.back(), SplashScreenController::START_UP_CARD);

    neighbours->profiles.gate.SetResult(nullptr);
    ASSERT_TRUE(RunUntil([&] { return s->controller->_initDone; }));
    EXPECT_EQ(Starts(), 0);  // the title card is still up
    ASSERT_TRUE(RunUntil([&] { return s->completedAt >= 0; }));
    RunFrames(1);
    EXPECT_EQ(Starts(), 1);
    EXPECT_FALSE(Reloader::IsExist());

    // The splash fades away and removes its object.
    ASSERT_TRUE(RunUntil([&] { return s->hidden; }));
    RunFrames(2);
    EXPECT_FALSE(Engine::GameObject::Find("Splash"));
}

TEST_F(SplashStartupTest, TheStartUpEndingLastStartsTheScreenAndANewOneMayFollow) {
    neighbours->profiles.holdProfile = true;
    auto s = MakeSplash({MakeCard({"First"}), MakeCard({SplashScreenController::START_UP_CARD})}, 0.25f, true,
                        {320, 180});
    ASSERT_TRUE(RunUntil([&] { return s->completedAt >= 0; }));
    RunFrames(30);
    EXPECT_EQ(Starts(), 0);
    EXPECT_GT(s->spinner->color().a, 0.0f);  // busy while the start-up goes on

    neighbours->profiles.gate.SetResult(nullptr);
    ASSERT_TRUE(RunUntil([&] { return Starts() == 1; }));
    EXPECT_FALSE(Reloader::IsExist());

    // After the first screen a reloaded first scene may start again.
    Engine::ScopedLogCapture log;
    Reloader::Create(nullptr);
    EXPECT_TRUE(Reloader::IsExist());
    EXPECT_NE(log.Text().find("INITING DATA."), std::string::npos);
}

TEST_F(SplashStartupTest, AListWithoutTheMakerCardWarnsOnceAndStartsNothing) {
    Engine::ScopedLogCapture log;
    auto s = MakeSplash({MakeCard({"First"}), MakeCard({"Title"})}, 0.25f, true, {320, 180});
    ASSERT_TRUE(RunUntil([&] { return s->completedAt >= 0; }));
    RunFrames(120);
    EXPECT_FALSE(Reloader::IsExist());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1) << log.Text();
    EXPECT_NE(log.Text().find("SplashItemCorvane"), std::string::npos);
    EXPECT_TRUE(Engine::GameObject::Find("Splash"));  // waits as it is
}

}  // namespace
}  // namespace Vitrel::Test
