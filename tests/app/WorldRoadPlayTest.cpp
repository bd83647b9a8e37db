// The first story world played as a player meets it, with the shipped
// content and the game's UI: started from the story card, each level begun
// by its HUD's start label, its objective bricks broken by the ball through
// the physics (the test throws the ball at them), levels 0 to 2 in a row.
// Pictures of levels 1 and 2 in play are kept as road_level1.png and
// road_level2.png in the test output folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/FragmentsController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/effects/TransitionParticles.h"
#include "gameplay/entities/effects/WallMatSetter.h"
#include "support/ScreenCapture.h"
#include "tests/app/StoryRoadFixture.h"
#include "ui/screens/data/ResultsContentData.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Test {
namespace {

using Gameplay::Ball;
using Gameplay::Brick;

class WorldRoad : public StoryRoad {
protected:
    Gameplay::WorldMono& Mono() const { return *session->WorldController()->WorldMono(); }

    std::vector<std::shared_ptr<Brick>> Objectives() const {
        std::vector<std::shared_ptr<Brick>> bricks;
        for (const auto& entity : Entities().BricksController().SpawnedReadonly())
            if (entity->IsLevelObjective() && !entity->IsDestroying())
                if (auto brick = std::dynamic_pointer_cast<Brick>(entity)) bricks.push_back(brick);
        return bricks;
    }
    // Throws the level's ball at its objective bricks, one after another,
    // until at most `leave` of them stand; the bricks break through their
    // collisions with the ball.
    bool BreakObjectives(size_t leave = 0) {
        // From below, above or a side in turn, so a brick hemmed in by its
        // neighbours on one side is reached from another.
        static const Engine::Vector2 kSides[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {0.7f, -0.7f}, {-0.7f, 0.7f}};
        for (int throws = 0; throws < 600; ++throws) {
            const auto bricks = Objectives();
            if (bricks.size() <= leave) return true;
            std::shared_ptr<Ball> ball = FirstBall();
            if (!ball) {
                app.RunFrames(1, kFrame);
                continue;
            }
            const Engine::Vector2 side = kSides[(throws / 2) % 6];
            const Engine::Vector3 target = bricks[throws % bricks.size()]->WorldPosition();
            Throw(*ball, {target.x + side.x * 7, target.y + side.y * 7}, {-side.x, -side.y});
            app.RunFrames(20, kFrame);
        }
        return Objectives().size() <= leave;
    }
    // The story card pressed: the first world's first level built.
    bool StartStory() {
        if (!WaitResources()) return false;
        card->Submit();
        return WaitLevel();
    }
    // Waits for the level's start label to start play and for the ball.
    bool WaitPlay(int startedBefore) {
        return RunUntil([&] { return started > startedBefore && FirstBall(); }, 900);
    }
    // What the world shows over the field that belongs to no running part
    // of the level: the last won level's broken wall, transition particles,
    // a wall background other than the current one.
    std::vector<std::string> LeftoversOverTheField() const {
        std::vector<std::string> found;
        if (Engine::GameObject* broken = Mono().VitreledBackground())
            for (Engine::Renderer* r : broken->GetComponentsInChildren<Engine::Renderer>(false))
                if (r->isActiveAndEnabled()) found.push_back("broken wall " + r->gameObject()->name());
        for (auto* particles : Mono().GetComponentsInChildren<Gameplay::TransitionParticles>(false))
            found.push_back("transition particles " + particles->gameObject()->name());
        for (auto* setter : Mono().GetComponentsInChildren<Gameplay::WallMatSetter>(false))
            if (setter->gameObject() != Mono().RootLevelBackground())
                found.push_back("wall background " + setter->gameObject()->name());
        return found;
    }
};

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

TEST_F(WorldRoad, TheFirstWorldPlaysFromItsFirstLevelThroughItsThirdWithNothingLeftOverTheField) {
    Vitrel::Tests::ScreenCapture screen(640, 360, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    ASSERT_TRUE(StartStory()) << log.Text();
    for (int level = 0; level <= 2; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(session->ProgressController()->LevelIndex(), level);
        ASSERT_TRUE(WaitPlay(started)) << log.Text();
        EXPECT_EQ(Join(LeftoversOverTheField()), "");
        const size_t bricks = Objectives().size();
        ASSERT_GT(bricks, 1u);
        // In play, half the bricks broken: what the player sees.
        ASSERT_TRUE(BreakObjectives(bricks / 2)) << log.Text();
        if (level > 0) screen.Save(screen.Frame(), "road_level" + std::to_string(level) + ".png");
        EXPECT_EQ(Join(LeftoversOverTheField()), "");
        const int levelsBefore = levelsCreated;
        ASSERT_TRUE(BreakObjectives()) << log.Text();
        if (level < 2) {
            ASSERT_TRUE(RunUntil([&] { return levelsCreated > levelsBefore; })) << log.Text();
        }
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

TEST_F(WorldRoad, ALostBallTakesOneLifeFromTheReserveAndTheThirdLossAsksToContinue) {
    ASSERT_TRUE(StartStory()) << log.Text();
    Gameplay::LivesController& lives = *session->LivesController();
    ASSERT_EQ(lives.CurrentLivesAmount(), 3);
    int fails = 0;
    session->ProgressController()->LevelFailsReached.Add([&] { ++fails; });
    ASSERT_TRUE(WaitPlay(0)) << log.Text();

    // Each ball in play came from the reserve; a lost one is gone.
    struct Loss {
        int reserveInPlay;  // while the ball flies
        int reserveAfter;
        bool playGoesOn;
    };
    const Loss losses[] = {{2, 2, true}, {1, 1, true}, {0, 0, false}};
    for (const Loss& loss : losses) {
        SCOPED_TRACE("reserve " + std::to_string(loss.reserveInPlay));
        ASSERT_TRUE(RunUntil([&] { return FirstBall() != nullptr; }, 600)) << log.Text();
        EXPECT_EQ(lives.CurrentLivesAmount(), loss.reserveInPlay);
        EXPECT_EQ(lives.BallsSendedAmount(), 1);
        // Down past the bat into the pit.
        const Engine::Vector3 bat = Entities().BatsController().PlayerBat(0)->WorldPosition();
        Throw(*FirstBall(), {bat.x + 30, bat.y + 6}, {0, -1});
        ASSERT_TRUE(RunUntil([&] { return lives.BallsSendedAmount() == 0; }, 120));
        EXPECT_EQ(lives.CurrentLivesAmount(), loss.reserveAfter);
        EXPECT_EQ(fails, loss.playGoesOn ? 0 : 1);
        if (loss.playGoesOn) {
            EXPECT_TRUE(RunUntil([&] { return FirstBall() != nullptr; }, 400)) << "the bat launches the next ball";
        }
    }
    // The game-over flow: "Out of Lives", then the results screen asking to
    // continue with a credit.
    ASSERT_TRUE(RunUntil([&] {
        return Data::UIIdConverter::ToEnum(manager->GetCurrentUiId()) == Data::VitrelUIId::Results;
    }, 900)) << log.Text();
    auto view = std::dynamic_pointer_cast<Data::UIViewData>(manager->GetCurrentUi().ScreenData);
    ASSERT_NE(view, nullptr);
    auto results = std::dynamic_pointer_cast<Data::Content::ResultsContentData>(view->ContentData());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->HeaderStringKey(), "CONTINUE_SCREEN_TITLE");  // "Continue?"
}

TEST_F(WorldRoad, ABrokenBricksFragmentsAndTheBatsGustShowOnTheField) {
    Vitrel::Tests::ScreenCapture screen(640, 360, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    ASSERT_TRUE(StartStory()) << log.Text();
    ASSERT_TRUE(WaitPlay(started)) << log.Text();
    const Engine::Camera& camera = *Mono().GameplayCamera();
    auto pixel = [&](const Engine::Image& image, Engine::Vector3 world, int dx = 0, int dy = 0) {
        const Engine::Vector3 p = camera.WorldToScreenPoint(world);
        return image.GetPixel(static_cast<int>(p.x) + dx, screen.height() - 1 - static_cast<int>(p.y) + dy);
    };
    auto brightness = [](Engine::Rgba8 c) { return c.r + c.g + c.b; };

    // One brick broken: its fragments fly, each a splinter in a glow large
    // enough to see at play's zoom (here 3.5 pixels a unit): a unit-sized
    // square lights about a dozen pixels.
    ASSERT_TRUE(BreakObjectives(Objectives().size() - 1)) << log.Text();
    const Engine::Image fragments = screen.Frame(3);
    screen.Save(fragments, "road_fragments.png");
    const auto& flying = Entities().FragmentsController().SpawnedReadonly();
    ASSERT_FALSE(flying.empty());
    int lit = 0;
    for (const auto& fragment : flying) {
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx) {
                const Engine::Rgba8 at = pixel(fragments, fragment->WorldPosition(), dx, dy);
                lit += at.r > 150 && at.g > 120 && at.b + 20 < at.g;  // the fragments' yellow
            }
    }
    EXPECT_GT(lit / static_cast<int>(flying.size()), 25) << "lit pixels a fragment";

    // The gust: a cone of air puffs blown up the field from the bat.
    const Engine::Vector3 bat = Entities().BatsController().PlayerBat(0)->WorldPosition();
    auto brightened = [&](const Engine::Image& before, const Engine::Image& after) {
        int count = 0;
        for (int dy = -60; dy < -8; ++dy)
            for (int dx = -20; dx <= 20; ++dx)
                count += brightness(pixel(after, bat, dx, dy)) > brightness(pixel(before, bat, dx, dy)) + 60;
        return count;
    };
    const Engine::Image still = screen.Frame(1);
    input.p1.gust.SetValue(1.0f);
    const Engine::Image gust = screen.Frame(20);
    input.p1.gust.SetValue(0.0f);
    screen.Save(gust, "road_gust.png");
    EXPECT_GT(brightened(still, gust), 150);
}

}  // namespace
}  // namespace Vitrel::UI::Test
