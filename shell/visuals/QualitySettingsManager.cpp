/*
 * Keeps one current tier and pushes it into the post-process volume and the engine's quality
 * levels through SetCurrentQualitySetting, which start-up and SetQuality share. Initialise picks
 * the tier, taking the stored choice before the benchmarked one; SetQuality changes it later and
 * raises the event. The matched entry is remembered by index for listeners. The frame rate is held
 * apart from the tier and is not stored.
 */
#include "shell/visuals/QualitySettingsManager.h"

#include "base/Format.h"
#include "core/ScreenUtils.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Debug.h"
#include "engine/storage/PlayerPrefs.h"

namespace Vitrel {
namespace {
using Corvane::Core::PlatformUtility;

// The engine quality level of each tier, by the tier's number.
constexpr const char* s_engineQualityMapping[] = {"Low", "Medium", "High"};
constexpr int kTierCount = sizeof(s_engineQualityMapping) / sizeof(s_engineQualityMapping[0]);

int TierNumber(QualitySettingsManager::QualitySetting tier) { return static_cast<int>(tier); }
}  // namespace

const char* QualitySettingsManager::EngineQualityName(QualitySetting tier) {
    // The tier may be an integer cast straight from the stored settings, so it is checked before
    // it indexes the table: 2 gives High, 3 is outside.
    const int n = TierNumber(tier);
    return n >= 0 && n < kTierCount ? s_engineQualityMapping[n] : "";
}

const QualitySettingsManager::PlatformQualitySetting* QualitySettingsManager::CurrentPlatformQualitySetting() const {
    if (m_currentEntry < 0 || m_currentEntry >= static_cast<int>(m_platformQualitySettings.size())) return nullptr;
    // This points into m_platformQualitySettings, so a caller must not hold it across a change to
    // that list.
    return &m_platformQualitySettings[m_currentEntry];
}

void QualitySettingsManager::Initialise() {
    // Uses the tier held now: the last one sampled by the benchmark, or the
    // authored one when the benchmark was skipped.
    UpdateResolution();
    if (Engine::PlayerPrefs::HasKey(BENCHMARK_QUALITY_SETTING))
        m_benchmarkedQualitySetting = static_cast<QualitySetting>(Engine::PlayerPrefs::GetInt(BENCHMARK_QUALITY_SETTING));
    if (Engine::PlayerPrefs::HasKey(QUALITY_SETTING)) {
        SetCurrentQualitySetting(static_cast<QualitySetting>(Engine::PlayerPrefs::GetInt(QUALITY_SETTING)));
    } else {
        SetCurrentQualitySetting(m_benchmarkedQualitySetting);
        // Saving makes the benchmarked tier the stored choice, so a later start takes the branch
        // above and a new benchmark result no longer decides.
        SaveCurrentQualitySetting();
    }
    SetCurrentFrameRate(TargetFrameRate::FPS60);
}

void QualitySettingsManager::SetQuality(QualitySetting tier, bool save) {
    if (tier == m_currentQualitySetting) return;
    SetCurrentQualitySetting(tier);
    OnQualitySettingChanged.Invoke(CurrentPlatformQualitySetting());
    UpdateFramerate();
    if (save) SaveCurrentQualitySetting();
}

void QualitySettingsManager::SetBenchmarkedQuality(QualitySetting tier) {
    m_benchmarkedQualitySetting = tier;
    Engine::PlayerPrefs::SetInt(BENCHMARK_QUALITY_SETTING, TierNumber(tier));
}

void QualitySettingsManager::SaveCurrentQualitySetting() {
    Engine::PlayerPrefs::SetInt(QUALITY_SETTING, TierNumber(m_currentQualitySetting));
}

void QualitySettingsManager::UpdateFramerate() {
    const int v = static_cast<int>(m_currentFramerate);
    Engine::Application* app = Engine::Application::Current();
    if (v < -1) {
        if (app) app->SetTargetFrameRate(-1);
        // A rate of -2 becomes a count of 1 and -3 a count of 2.
        Engine::QualitySettings::SetVSyncCount(-v - 1);
    } else {
        Engine::QualitySettings::SetVSyncCount(0);
        if (app) app->SetTargetFrameRate(v);
    }
}

void QualitySettingsManager::UpdateResolution() {
    using Corvane::Core::ScreenUtils;
    int cap = LOW_RES_VERTICAL_CAP;
    if (m_currentQualitySetting != QualitySetting::Low) {
        const float nativeWidth = static_cast<float>(ScreenUtils::NativeWidth());
        const float nativeHeight = static_cast<float>(ScreenUtils::NativeHeight());
        // The width the screen would have at 720 lines, and the density of
        // that image on the physical screen.
        const int w720 = static_cast<int>(nativeWidth / nativeHeight * 720.0f);
        const float scale = static_cast<float>(w720) / nativeWidth;
        const float density = Engine::Screen::dpi() * scale;
        // On a 1920 x 1080 screen w720 is 1280 and the scale 2/3. At 160 dpi the density is about
        // 107, below 120, so the cap is 1080; at 400 dpi it is about 267 and the cap is 720. A
        // reported dpi of 0 also gives 1080.
        cap = density < MINIMUM_DPI ? HIGH_RES_VERTICAL_CAP : MEDIUM_RES_VERTICAL_CAP;
    }
    ScreenUtils::SetMaxHeightScreenResolution(cap);
}

// The first entry that covers the active platform and has the current tier wins, so the order of
// the list matters. With no match the index and the profile stay as they were, and
// CurrentPlatformQualitySetting goes on returning the earlier entry, if there was one.
void QualitySettingsManager::SetPostProcessProfile() {
    const auto active = PlatformUtility::GetActivePlatform();
    for (size_t i = 0; i < m_platformQualitySettings.size(); ++i) {
        const PlatformQualitySetting& entry = m_platformQualitySettings[i];
        if ((entry.Platforms & active) != active || entry.QualityLevel != m_currentQualitySetting) continue;
        m_currentEntry = static_cast<int>(i);
        if (Engine::PostProcessVolume* volume = m_volume.get()) {
            volume->SetProfile(entry.PostProcessProfile);
        } else {
            // Authoring mistake: keep the profile in force and say so.
            Engine::Debug::LogError(Base::Format("QualitySettingsManager on '{0}' has no post-process volume; the {1} profile is not applied",
                                                 gameObject() ? gameObject()->name() : std::string(),
                                                 EngineQualityName(m_currentQualitySetting)));
        }
        return;
    }
}

void QualitySettingsManager::SetEngineQuality() {
    const std::string name = EngineQualityName(m_currentQualitySetting);
    if (name.empty()) return;
    const auto& names = Engine::QualitySettings::names();
    // Levels are found by name because their index depends on the engine's own list; a name
    // missing there leaves the level unchanged.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            Engine::QualitySettings::SetQualityLevel(static_cast<int>(i), true);
            return;
        }
    }
}

void QualitySettingsManager::SetCurrentQualitySetting(QualitySetting tier) {
    // Set first, because both calls below read the tier from this member.
    m_currentQualitySetting = tier;
    SetPostProcessProfile();
    SetEngineQuality();
}

void QualitySettingsManager::SetCurrentFrameRate(TargetFrameRate rate) {
    m_currentFramerate = rate;
    UpdateFramerate();
}

}  // namespace Vitrel
