/*
 * Tests call Make, which stores the mode in the world's data and builds the facade over the world,
 * the frame hub and the two recorders. They then raise the world's events by hand and move the
 * clock or run frames. What the facade sends out collects in the holder and the achievements,
 * where the test reads it. SetUp must have made the hub before Make is called, and TearDown shuts
 * the facade down while the objects it was given still exist.
 */
#pragma once
// A world as scoring sees it, driven by hand, with recording doubles of the
// leaderboard cache and the achievements, and a real frame hub and game
// clock for the combo clock and the stopwatches.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/AchievementEventArgs.h"
#include "gameplay/entities/EndlessLevelController.h"
#include "gameplay/levels/ScoreControllerFacade.h"
#include "gameplay/levels/ScoringWorld.h"
#include "shell/frame/FrameEventsProvider.h"

namespace Vitrel::Gameplay::Testing {

class TestLevel final : public EndlessLevelController {
public:
    // Inside the class the method's name hides the enum, hence the qualified return type. The
    // level reports Classic whatever mode the world is in.
    Gameplay::GameMode GameMode() const override { return Gameplay::GameMode::Classic; }
    Gameplay::PitType PitType() const override { return Gameplay::PitType::Node_Pit_001; }
    bool ShowBossBar() const override { return bossBar; }
    std::optional<PowerupType> CurrentPowerupType() const override { return powerup; }

    bool bossBar = false;
    std::optional<PowerupType> powerup;
};

class TestWorld final : public ScoringWorld {
public:
    // Read from the data, so writing `_gameMode` is enough to change the world's mode.
    Gameplay::GameMode GameMode() const override { return data._gameMode; }
    const Gameplay::WorldData& WorldData() const override { return data; }
    int Credits() const override { return credits; }
    LevelController* CurrentLevelController() const override { return level.get(); }
    bool IsLevelFailed() const override { return failed; }
    bool CurrentIsBonusLevel() const override { return bonusLevel; }
    // Null until Create has built a level, just as CurrentLevelController is.
    Base::Event<>* LevelGoalsReached() override { return level ? &goalsReached : nullptr; }

    // Levels titled "L0", "L1", ...
    void SetLevels(int count) {
        Gameplay::WorldData::LevelList levels;
        for (int i = 0; i < count; ++i) {
            const std::string title = "L" + std::to_string(i);
            levels.push_back(std::make_shared<LevelData>(title, title, title, 0, false, Engine::Vector2{},
                                                         Engine::Vector2{}));
        }
        data.Fill("World", std::move(levels));
    }
    // A level built, started and, when asked, ended.
    void Create() {
        // The level is in place before the event goes out, so a listener that asks for the current
        // level gets the new one. LevelStarted and LevelEnded are left for the test to raise.
        level = std::make_unique<TestLevel>();
        LevelCreated.Invoke();
    }

    Gameplay::WorldData data;
    int credits = 3;
    bool failed = false;
    bool bonusLevel = false;
    std::unique_ptr<TestLevel> level;
    Base::Event<> goalsReached;
};

struct SavedScores {
    // Kept as an address, so a test can check that the very same world data was passed; it is
    // valid only while that world lives.
    const WorldData* world;
    int64_t scoreWorld;
    int64_t scoreMode;
};

class RecordingScoresHolder final : public IScoresHolder {
public:
    void SaveTotalScores(const WorldData& worldData, int64_t scoreWorld, int64_t scoreMode) override {
        saved.push_back({&worldData, scoreWorld, scoreMode});
    }
    std::vector<SavedScores> saved;
};

class RecordingAchievements final : public IAchievementsController {
public:
    // Keeps the values and not the arguments, which are passed by reference. Events of other kinds
    // are dropped without a trace.
    void RegisterEvent(const AchievementEventArgs& args) override {
        if (const auto* score = dynamic_cast<const AchievementEventArgsReachedScore*>(&args)) {
            reachedScores.push_back(score->ReachedScore);
        }
        if (const auto* rush = dynamic_cast<const AchievementEventArgsBossRushCompleted*>(&args)) {
            bossRushTimes.push_back(rush->AverageTime());
        }
    }
    std::vector<int64_t> reachedScores;
    std::vector<float> bossRushTimes;
};

class ScoringFixture : public ::testing::Test {
protected:
    void SetUp() override {
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<FrameEventsProvider>();
    }
    void TearDown() override {
        // A test may not have built a facade, hence the check. Destroy comes first because it can
        // still save to the holder.
        if (scores) scores->Destroy();
        scores.reset();
    }

    ScoreControllerFacade& Make(GameMode mode, int players = 1, ScoreViewType view = ScoreViewType::World) {
        world.data._gameMode = mode;
        scores = ScoreControllerFacade::Create(mode, world, *hub, achievements, players, holder, view);
        return *scores;
    }
    static BrickData Brick(int points) {
        BrickData brick;
        brick.Points = points;
        return brick;
    }
    // Sets the clock to an absolute time and runs no frames; Frames is the one that advances the
    // application.
    void At(double seconds) { app.mutableClock().time = seconds; }
    void Frames(int n, double dt) { app.RunFrames(n, dt); }

    // Members are destroyed in reverse order, so the application, declared first, outlasts the
    // rest.
    Engine::Application app;
    FrameEventsProvider* hub = nullptr;
    TestWorld world;
    RecordingScoresHolder holder;
    RecordingAchievements achievements;
    std::unique_ptr<ScoreControllerFacade> scores;
};

}  // namespace Vitrel::Gameplay::Testing
