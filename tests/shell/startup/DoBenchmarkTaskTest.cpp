/*
 * Runs the benchmark task against made-up frame times and checks which quality tier it picks. Run
 * starts the task as a routine and feeds each frame's delta from a callback until the task calls
 * back. The outcome is then read from the quality manager, from PlayerPrefs and from the log. The
 * manager, its volume and the application come from QualityRig, and PlayerPrefs outlive a manager,
 * so a test that measures several times has to clear them in between.
 */
#include "shell/startup/DoBenchmarkTask.h"

#include <functional>
#include <map>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Scene.h"
#include "shell/visuals/QualityRig.h"

namespace Vitrel::Test {
namespace {

using Manager = QualitySettingsManager;
// The two lie on either side of the task's target: a tier run at kFast passes and one run at kSlow
// fails.
constexpr double kFast = 1.0 / 60.0;
constexpr double kSlow = 1.0 / 30.0;

class DoBenchmarkTaskTest : public QualityRig {
protected:
    // The base set-up runs first because app is used right after it. The registered scene counts
    // its loads, so tests can tell whether a measurement took place.
    void SetUp() override {
        QualityRig::SetUp();
        app->scenes().RegisterScene(DoBenchmarkTask::BENCHMARK_SCENE, [this](Engine::Scene&) {
            ++benchmarkLoads;
            Engine::GameObject::Create("BenchmarkCamera");
        });
    }

    // Runs the task to its end; each frame's real-time delta comes from
    // `delta`, given the tier in force and the frame's index within that tier.
    void Run(const std::function<double(Tier, int)>& delta) {
        task = std::make_shared<DoBenchmarkTask>();
        bool done = false;
        app->routines().Start(nullptr, task->Start([&] { done = true; }));
        // Counts frames separately for each tier, so the index given to delta starts again at 0
        // when the task switches tier.
        std::map<Tier, int> framesAt;
        // The cap turns a task that never ends into a failed assertion instead of a hang.
        for (int frame = 0; !done && frame < 1000; ++frame) {
            const Tier tier = manager->CurrentQualitySetting();
            app->Frame(delta(tier, framesAt[tier]++));
        }
        ASSERT_TRUE(done);
    }

    bool BenchmarkLoaded() const { return app->scenes().GetSceneByName(DoBenchmarkTask::BENCHMARK_SCENE) != nullptr; }

    std::shared_ptr<DoBenchmarkTask> task;
    int benchmarkLoads = 0;
};

TEST_F(DoBenchmarkTaskTest, TheSlowestPassingTierIsChosen) {
    const struct {
        double medium, high;
        Tier chosen;
    } cases[] = {
        {kSlow, kFast, Tier::Low},  // High is never tried after a slow Medium
        {kFast, kSlow, Tier::Medium},
        {kFast, kFast, Tier::High},
        {static_cast<double>(DoBenchmarkTask::TARGET_FRAMETIME), static_cast<double>(DoBenchmarkTask::TARGET_FRAMETIME),
         Tier::High},  // exactly the target passes
    };
    for (const auto& c : cases) {
        // A stored result would make the task skip the measurement, so each row starts with empty
        // preferences.
        Engine::PlayerPrefs::DeleteAll();
        MakeManager(Tier::Low);
        std::map<Tier, int> sampled;
        Engine::ScopedLogCapture log;
        Run([&](Tier tier, int) {
            ++sampled[tier];
            return tier == Tier::High ? c.high : tier == Tier::Medium ? c.medium : kFast;
        });
        EXPECT_EQ(manager->BenchmarkedQualitySetting(), c.chosen) << c.medium << " " << c.high;
        EXPECT_EQ(manager->CurrentQualitySetting(), c.chosen);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(Manager::BENCHMARK_QUALITY_SETTING, -9), static_cast<int>(c.chosen));
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(Manager::QUALITY_SETTING, -9), static_cast<int>(c.chosen));
        EXPECT_EQ(manager->CurrentFrameRate(), Manager::TargetFrameRate::FPS60);  // Initialise ran
        EXPECT_FALSE(BenchmarkLoaded());
        // High is sampled only after Medium has passed. In the first row Medium is slow, Low is
        // chosen and High has no entry in the map.
        EXPECT_EQ(sampled.count(Tier::High) > 0, c.chosen != Tier::Low);
        EXPECT_NE(log.Text().find(c.chosen == Tier::High ? "Setting high quality" : "Selecting the lower profile"),
                  std::string::npos)
            << log.Text();
        EXPECT_NE(log.Text().find("Last Sample Frame Time: "), std::string::npos);
        // The next row makes its own manager and volume, so these have to be gone at once and not
        // at the end of a frame.
        Engine::Object::DestroyImmediate(manager->gameObject());
        Engine::Object::DestroyImmediate(volume->gameObject());
    }
    // One load for each of the four rows.
    EXPECT_EQ(benchmarkLoads, 4);
}

// What counts is how many frames are slow, not by how much. With 14 of 30 frames at 0.5 s the mean
// is about 0.24 s, far above the kSlow that fails elsewhere, yet High is still reached. At 15 of
// 30, exactly half, Medium fails and the result is Low.
TEST_F(DoBenchmarkTaskTest, HitchesBelowHalfTheSampleDoNotLowerTheTier) {
    const struct {
        int slowOfThirty;
        Tier chosen;
    } cases[] = {{14, Tier::High}, {15, Tier::Low}, {0, Tier::High}};
    for (const auto& c : cases) {
        Engine::PlayerPrefs::DeleteAll();
        MakeManager(Tier::Low);
        // Every window of 30 frames holds exactly `slowOfThirty` slow ones.
        Run([&](Tier, int frame) { return frame % 30 < c.slowOfThirty ? 0.5 : kFast; });
        EXPECT_EQ(manager->BenchmarkedQualitySetting(), c.chosen) << c.slowOfThirty;
        Engine::Object::DestroyImmediate(manager->gameObject());
        Engine::Object::DestroyImmediate(volume->gameObject());
    }
}

TEST_F(DoBenchmarkTaskTest, AStoredResultSkipsTheMeasurementAndStillInitialises) {
    // Stores 1, the value of Medium, while the manager starts at High; the task has to apply the
    // stored tier over the current one.
    Engine::PlayerPrefs::SetInt(Manager::BENCHMARK_QUALITY_SETTING, 1);
    MakeManager(Tier::High);
    Engine::ScopedLogCapture log;
    Run([](Tier, int) { return kFast; });
    EXPECT_NE(log.Text().find("Skipping benchmark"), std::string::npos);
    EXPECT_EQ(benchmarkLoads, 0);
    EXPECT_EQ(manager->CurrentQualitySetting(), Tier::Medium);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Manager::QUALITY_SETTING, -9), 1);
    EXPECT_EQ(manager->CurrentFrameRate(), Manager::TargetFrameRate::FPS60);
    EXPECT_EQ(task->Weight(), 1);
    EXPECT_FLOAT_EQ(task->Progress(), 1.0f);
}

TEST_F(DoBenchmarkTaskTest, AMissingBenchmarkSceneStillEndsWithATier) {
    // A new application drops the scene registered in SetUp. This has to come before MakeManager,
    // so that the manager belongs to the application that runs the frames.
    app.reset();
    app = std::make_unique<Engine::Application>();  // one that has no "Benchmark" scene
    Engine::ScopedLogCapture log;  // the failed load is reported; the measurement goes on
    MakeManager(Tier::Low);
    // High fails and Medium passes, so Medium as the result shows that real sampling took place
    // without the scene.
    Run([](Tier tier, int) { return tier == Tier::High ? kSlow : kFast; });
    EXPECT_EQ(manager->BenchmarkedQualitySetting(), Tier::Medium);
    EXPECT_FALSE(BenchmarkLoaded());
    EXPECT_NE(log.Text().find("'Benchmark' couldn't be loaded"), std::string::npos) << log.Text();
}

// The task loads its scene at once but cannot finish while no manager exists. The same frame
// counter runs through both loops, so the limit of 500 covers the whole run, waiting included.
TEST_F(DoBenchmarkTaskTest, TheMeasurementWaitsForTheManager) {
    int frames = 0;
    task = std::make_shared<DoBenchmarkTask>();
    bool done = false;
    app->routines().Start(nullptr, task->Start([&] { done = true; }));
    for (; frames < 5; ++frames) app->Frame(kFast);
    EXPECT_TRUE(BenchmarkLoaded());
    EXPECT_FALSE(done);
    MakeManager(Tier::Low);
    for (; !done && frames < 500; ++frames) app->Frame(kFast);
    EXPECT_TRUE(done);
    EXPECT_EQ(manager->BenchmarkedQualitySetting(), Tier::High);
}

}  // namespace
}  // namespace Vitrel::Test
