#pragma once
// The start-up step that picks the device's quality tier once per install:
// it renders the "Benchmark" scene at Medium, then High, and keeps the best
// tier whose representative frame time (the 16th smallest of 30 real-time
// frame deltas, so up to 14 hitches do not count) is within 1/55 s. The
// result is stored by the quality manager; its stored key makes every later
// start-up skip the measurement.
#include "shell/startup/InitTask.h"
#include "shell/visuals/QualitySettingsManager.h"

namespace Vitrel {

class DoBenchmarkTask : public Mirel::Initialize::InitTask {
public:
    static constexpr float TARGET_FRAMETIME = 1.0f / 55.0f;
    static constexpr int SAMPLE_FRAMES = 30;
    static constexpr const char* BENCHMARK_SCENE = "Benchmark";

    int Weight() override { return 1; }
    float Progress() override { return 1.0f; }
    float LastSampledFrameTime() const { return m_lastSampledFrameTime; }

protected:
    Base::Routine DoStart() override;

private:
    Base::Routine Measure();
    Base::Routine Sample(QualitySettingsManager::QualitySetting tier);
    Base::Routine Finish(QualitySettingsManager::QualitySetting tier);

    float m_lastSampledFrameTime = 0.0f;
};

}  // namespace Vitrel
