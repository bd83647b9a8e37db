// The game's achievements over a played world: the session plays world 0 in
// classic from its boss level, with the real achievements controller over
// the game's list, until the world counts as cleared.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/levels/AchievementsController.h"
#include "gameplay/levels/AchievementsDataList.h"
#include "tests/gameplay/levels/AchievementsTestSupport.h"
#include "tests/gameplay/session/SessionFixture.h"

namespace {

using namespace Vitrel::Gameplay;
using AchievementsTest::AchievementsLines;

class AchievementsPlay : public SessionTest::SessionFlow {
public:
    AchievementsPlay() {
        auto list = Engine::Resources::Load<AchievementsDataList>(AchievementsDataList::kPath);
        if (!list) {
            ADD_FAILURE() << "the achievements list did not load:\n" << log.Text();
            return;
        }
        controller = std::make_unique<AchievementsController>(list->AchievementsData());
        // The same session, reporting to the real achievements.
        session = std::make_unique<GameplaySessionController>(hub, &input, time.get(), nullptr, &progression,
                                                              controller.get(), &sound, &holder, &rumble);
        session->OnWorldCreated.Add([this](WorldController& created) {
            created.LevelCreated.Add([this] { ++levelsCreated; });
        });
    }
    ~AchievementsPlay() override {
        // The session's world reports to the controller until it is gone.
        if (session && session->WorldController()) session->EndGameplay(true);
        session.reset();
        app.RunFrames(1, kFrame);
    }

    // Starts play of the session's built level and destroys its objective
    // bricks, as the balls would; a boss part that only its fight may end is
    // made destructible first (the fight is not played here).
    void PlayAndClear() {
        Levels::WorldProgressController& progress = *session->ProgressController();
        progress.StartGameplay();
        app.RunFrames(1, kFrame);
        std::vector<std::shared_ptr<Brick>> objectives;
        for (const auto& entity : SessionLevel()->LevelEntitiesController()->BricksController().SpawnedReadonly())
            if (entity->IsLevelObjective())
                if (auto brick = std::dynamic_pointer_cast<Brick>(entity)) objectives.push_back(brick);
        for (const auto& brick : objectives) {
            brick->SetIsIndestructible(false);
            brick->Destroy(true);
        }
    }

    AchievementsLines lines;
    std::unique_ptr<AchievementsController> controller;
};

TEST_F(AchievementsPlay, ClearingTheFirstWorldCompletesItsAchievement) {
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(StartAndWait(GameMode::Classic, 0, 7)) << log.Text();
    EXPECT_FALSE(controller->IsAchievementCompleted(AchievementId::KineticHarvest));
    PlayAndClear();
    ASSERT_TRUE(RunUntil([&] { return controller->IsAchievementCompleted(AchievementId::KineticHarvest); }))
        << log.Text();
    EXPECT_EQ(lines.CountStartingWith("Achievement completed: ACHIEVEMENT_KINETIC_HARVEST_TITLE"), 1);
    // Started with every credit: untouched as well. No other world is cleared.
    EXPECT_TRUE(controller->IsAchievementCompleted(AchievementId::Untouchaball));
    EXPECT_FALSE(controller->IsAchievementCompleted(AchievementId::Aurora));
    EXPECT_EQ(Data().WorldsOpened(), 2);
}

}  // namespace
