// The snake's world as the session plays it, and a picture of the fight.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/ScreenCapture.h"
#include "tests/gameplay/bosses/BossArena.h"

namespace BossArenaTest {
namespace {

class SnakeSession : public BossArena {
protected:
    int Count(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }
    // Plays the built level to its won end as the balls would: what is left
    // of its objective is destroyed in game every few frames (some bricks
    // bring others when they go); a boss that is dying is left to its death.
    bool ClearLevel() {
        const int levelsBefore = created;
        const int completedBefore = worldsCompleted;
        Progress().StartGameplay();
        int frame = 0;
        return RunUntil([&] {
            if (created > levelsBefore || worldsCompleted > completedBefore) return true;
            if (Level() && ++frame % 10 == 1) {
                if (Progress().CurrentIsBonusLevel()) {
                    for (const auto& ball : Level()->LevelEntitiesController()->BallsController().SpawnedReadonly())
                        ball->Destroy(true);
                } else {
                    for (const auto& brick : ObjectiveBricks())
                        if (!brick->IsIndestructible() && !brick->IsDestroying()) brick->Destroy(true);
                }
            }
            return false;
        });
    }
};

// World 1 from its first level to its end: the snake's level ends once its
// head has died and blown up, and the world-clear bonus level follows.
TEST_F(SnakeSession, TheSessionPlaysWorldOneInClassicThroughItsSnakeLevel) {
    Build(World(1), {});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    for (int level = 0; level < 9; ++level) ASSERT_TRUE(ClearLevel()) << "level " << level << " did not end";
    EXPECT_EQ(Count("LevelGoalsReached 7"), 1);
    EXPECT_EQ(Count("LevelCreated 8"), 1);
    EXPECT_EQ(worldsCompleted, 1);
    EXPECT_GE(std::count(sound.events.begin(), sound.events.end(), Vitrel::Audio::AudioEventId::BossesSnakeDeath), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// Mid-fight: the head winding up with its chain trailing, drawn headless
// and kept as snake_arena.png.
TEST_F(SnakeSession, ThePictureOfTheArenaMidFight) {
    Vitrel::Tests::ScreenCapture screen(480, 270, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    ASSERT_TRUE(BuildStoryBoss(1));
    StartFight();
    RunSeconds(10.0f);
    const Engine::Image image = screen.Frame(1);
    ASSERT_EQ(image.width(), 480);
    screen.Save(image, "snake_arena.png");
    // The head is somewhere in the picture: something bright is drawn.
    int lit = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const auto p = image.GetPixel(x, y);
            lit += p.r + p.g + p.b > 300;
        }
    EXPECT_GT(lit, 20);
}

}  // namespace
}  // namespace BossArenaTest
