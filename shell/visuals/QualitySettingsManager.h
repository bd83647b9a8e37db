#pragma once
// Owns the game's quality tier: caps the screen resolution, switches the
// post-processing profile and the engine's named quality level, sets the
// frame rate and vertical sync, stores the player's choice in the stored
// settings, and tells listeners when the tier changes. Placed in the first
// scene; listeners subscribe when enabled, apply CurrentPlatformQualitySetting
// themselves (the event does not replay) and ignore a missing entry.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "core/BaseSingleton.h"
#include "core/PlatformUtility.h"
#include "engine/render/PostProcessing.h"
#include "engine/runtime/Ref.h"

namespace Vitrel {

class QualitySettingsManager : public Corvane::Core::SceneSingleton<QualitySettingsManager> {
public:
    enum class QualitySetting : int32_t { Low = 0, Medium = 1, High = 2 };

    // Any other integer is accepted: below -1 selects vertical sync (-2 every
    // blank, -3 every second one) instead of a frame-rate target.
    enum class TargetFrameRate : int32_t { DeviceDefault = -1, FPS30 = 30, FPS60 = 60, FPS120 = 120 };

    struct PlatformQualitySetting {
        Corvane::Core::PlatformUtility::Platform Platforms = Corvane::Core::PlatformUtility::Platform::Everything;
        QualitySetting QualityLevel = QualitySetting::Low;
        Engine::PostProcessAntialiasing Antialiasing = Engine::PostProcessAntialiasing::None;
        std::shared_ptr<Engine::PostProcessProfile> PostProcessProfile;
        bool DisablePostProcess = false;
    };

    static constexpr const char* QUALITY_SETTING = "vt:quality_setting";
    static constexpr const char* BENCHMARK_QUALITY_SETTING = "vt:benchmark_quality_setting";
    static constexpr int HIGH_RES_VERTICAL_CAP = 1080;
    static constexpr int MEDIUM_RES_VERTICAL_CAP = 720;
    static constexpr int LOW_RES_VERTICAL_CAP = 640;
    static constexpr float MINIMUM_DPI = 120.0f;

    // The engine quality level named for a tier; empty for a number outside the tiers.
    static const char* EngineQualityName(QualitySetting tier);

    // Applies the stored or benchmarked tier at start-up.
    void Initialise();
    // Switches the tier; nothing happens when it is already current.
    void SetQuality(QualitySetting tier, bool save);
    void SetBenchmarkedQuality(QualitySetting tier);
    void SaveCurrentQualitySetting();
    void UpdateFramerate();
    void UpdateResolution();
    void SetPostProcessProfile();
    void SetEngineQuality();

    QualitySetting CurrentQualitySetting() const { return m_currentQualitySetting; }
    // Stores the tier and applies profile and engine level: no event, no
    // storing, no frame-rate update.
    void SetCurrentQualitySetting(QualitySetting tier);
    TargetFrameRate CurrentFrameRate() const { return m_currentFramerate; }
    void SetCurrentFrameRate(TargetFrameRate rate);
    // The entry in force; null until a tier has matched an entry.
    const PlatformQualitySetting* CurrentPlatformQualitySetting() const;
    QualitySetting BenchmarkedQualitySetting() const { return m_benchmarkedQualitySetting; }

    // Raised by SetQuality only, with the entry in force (which may be null).
    Base::Event<const PlatformQualitySetting*> OnQualitySettingChanged;

    // Authored.
    std::vector<PlatformQualitySetting> m_platformQualitySettings;
    Engine::Ref<Engine::PostProcessVolume> m_volume;
    QualitySetting m_currentQualitySetting = QualitySetting::Low;

    static void RegisterContent();

private:
    // Index into m_platformQualitySettings; -1 for none.
    int m_currentEntry = -1;
    TargetFrameRate m_currentFramerate = TargetFrameRate::DeviceDefault;
    QualitySetting m_benchmarkedQualitySetting = QualitySetting::Low;
};

}  // namespace Vitrel
