/*
 * Times frames in a loaded scene to choose a quality tier, unless a stored choice exists. DoStart
 * hands back either an empty routine or Measure, which runs Sample and Finish as nested routines.
 * Sample leaves its result in m_lastSampledFrameTime, so Measure must read it before sampling the
 * next tier. Both paths end by initialising the quality manager.
 */
#include "shell/startup/DoBenchmarkTask.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Format.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"

namespace Vitrel {
namespace {
using Tier = QualitySettingsManager::QualitySetting;

const char* TierName(Tier tier) {
    const char* name = QualitySettingsManager::EngineQualityName(tier);
    return *name ? name : "?";
}

double Now() {
    Engine::Application* app = Engine::Application::Current();
    return app ? app->RealtimeSinceStartup() : 0.0;
}
}  // namespace

Base::Routine DoBenchmarkTask::DoStart() {
    if (Engine::PlayerPrefs::HasKey(QualitySettingsManager::BENCHMARK_QUALITY_SETTING)) {
        Engine::Debug::Log("Skipping benchmark");
        QualitySettingsManager::Instance()->Initialise();
        return {};
    }
    return Measure();
}

Base::Routine DoBenchmarkTask::Measure() {
    std::shared_ptr<Engine::SceneOperation> load = Engine::SceneManager::Current().LoadSceneAdditive(BENCHMARK_SCENE);
    // The lambda holds its own reference to the operation, which keeps it alive while the wait
    // polls it.
    auto loaded = [load] { return load->isDone(); };
    co_yield Base::WaitUntil{loaded};
    // The manager is used right below, so the routine first waits until it exists.
    co_yield Base::WaitUntil{[] { return QualitySettingsManager::Exists(); }};

    // The frame rate must be set well above the target before sampling: at 30 frames a second each
    // frame lasts about 33 ms, over the 18.2 ms limit, whatever the tier.
    QualitySettingsManager::Instance()->SetCurrentFrameRate(QualitySettingsManager::TargetFrameRate::FPS120);

    // Low is never sampled: it is what a slow Medium falls back to.
    const Tier tiers[] = {Tier::Low, Tier::Medium, Tier::High};
    // Starting at 1 keeps tiers[i - 1] valid. With Medium at 15 ms and High at 20 ms, the first
    // pass goes on and the second finishes with Medium. A time equal to the target passes.
    for (size_t i = 1; i < std::size(tiers); ++i) {
        co_yield Sample(tiers[i]);
        if (m_lastSampledFrameTime > TARGET_FRAMETIME) {
            Engine::Debug::Log(Base::Format("Quality level {0} took a frame time of {1}, Selecting the lower profile",
                                            TierName(tiers[i]), m_lastSampledFrameTime));
            co_yield Finish(tiers[i - 1]);
            co_return;
        }
    }
    Engine::Debug::Log("Setting high quality");
    co_yield Finish(Tier::High);
}

Base::Routine DoBenchmarkTask::Sample(Tier tier) {
    QualitySettingsManager::Instance()->SetQuality(tier, false);
    std::vector<float> deltas;
    deltas.reserve(SAMPLE_FRAMES);
    co_yield Base::NextFrame{};  // the first frame after a switch is not measured
    // The clock is read here and a frame let pass before the loop, so the first delta spans a
    // whole frame instead of almost nothing.
    double last = Now();
    co_yield Base::NextFrame{};
    while (static_cast<int>(deltas.size()) < SAMPLE_FRAMES) {
        const double now = Now();
        deltas.push_back(static_cast<float>(now - last));
        last = now;
        co_yield Base::NextFrame{};
    }
    std::sort(deltas.begin(), deltas.end());
    // Index 15 of the sorted deltas, the upper median. With twenty frames of 16 ms and ten of 50
    // ms it gives 16 ms and passes, where the mean of about 27 ms would fail.
    m_lastSampledFrameTime = deltas[SAMPLE_FRAMES / 2];
    Engine::Debug::Log(Base::Format("Last Sample Frame Time: {0} - {1}", m_lastSampledFrameTime, TierName(tier)));
}

Base::Routine DoBenchmarkTask::Finish(Tier tier) {
    QualitySettingsManager* manager = QualitySettingsManager::Instance();
    // The tier is handed over first, so Initialise runs with the choice already made, as it does
    // when the benchmark is skipped.
    manager->SetBenchmarkedQuality(tier);
    manager->Initialise();
    Engine::SceneManager& scenes = Engine::SceneManager::Current();
    if (!scenes.GetSceneByName(BENCHMARK_SCENE)) co_return;  // it never loaded
    std::shared_ptr<Engine::SceneOperation> unload = scenes.UnloadSceneAsync(BENCHMARK_SCENE);
    auto unloaded = [unload] { return unload->isDone(); };
    co_yield Base::WaitUntil{unloaded};
}

}  // namespace Vitrel
