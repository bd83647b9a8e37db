/*
 * Tests how the quality manager turns a tier into a resolution cap, a profile, an engine quality
 * level, a frame rate and stored settings. QualityRig supplies simulated screen facts, a temporary
 * data folder and MakeManager, which must run before a test uses the manager or listens to it. The
 * tests then change the tier either directly through SetQuality or through Initialise, which reads
 * the stored settings, and compare the results with the change events counted here.
 */
#include "shell/visuals/QualitySettingsManager.h"

#include "core/ScreenUtils.h"
#include "engine/runtime/Debug.h"
#include "shell/visuals/QualityRig.h"

namespace Vitrel::Test {
namespace {

using Engine::PlayerPrefs;
using Engine::Screen;
using Manager = QualitySettingsManager;

class QualitySettingsManagerTest : public QualityRig {
protected:
    int events = 0;
    const Entry* lastEntry = nullptr;
    // Call this after MakeManager, as it subscribes to the manager of that moment; a manager made
    // later needs its own call. The entry is kept as a bare pointer, so it should be read only
    // while that manager exists.
    void Listen() {
        manager->OnQualitySettingChanged.Add([this](const Entry* e) {
            ++events;
            lastEntry = e;
        });
    }
};

TEST_F(QualitySettingsManagerTest, ResolutionCapFollowsTierAndScreenDensity) {
    // The cap limits the height, and the width follows the aspect ratio: 2400 * 720 / 1080 = 1600,
    // and 2400 * 640 / 1080 = 1422.2, cut to 1422. The density that matters is the one after
    // scaling: 150 dpi * 720 / 1200 = 90. The Low tier uses 640 lines whatever the density.
    const struct {
        int width, height;
        float dpi;
        Tier tier;
        int expectWidth, expectHeight;
    } cases[] = {
        {2400, 1080, 400.0f, Tier::Medium, 1600, 720},  // dense: 720 lines are enough
        {2400, 1080, 400.0f, Tier::High, 1600, 720},
        {1920, 1200, 150.0f, Tier::Medium, 1728, 1080},  // 90 dpi at 720 lines: keep 1080
        {1920, 1200, 150.0f, Tier::High, 1728, 1080},
        {2400, 1080, 400.0f, Tier::Low, 1422, 640},
        {1920, 1200, 150.0f, Tier::Low, 1024, 640},
        {1280, 720, 300.0f, Tier::High, 1280, 720},  // already below the cap
    };
    for (const auto& c : cases) {
        // Setting the screen again for each case drops the resolution that the previous case
        // applied, so every cap is worked out from the native size.
        SetScreen(c.width, c.height, c.dpi);
        MakeManager(c.tier)->UpdateResolution();
        EXPECT_EQ(Screen::width(), c.expectWidth) << c.width << "x" << c.height << " tier " << static_cast<int>(c.tier);
        EXPECT_EQ(Screen::height(), c.expectHeight) << c.width << "x" << c.height;
        Engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(QualitySettingsManagerTest, SetQualityRaisesOnceAndStoresOnlyWhenAsked) {
    MakeManager(Tier::Low);
    Listen();
    // Low is already current, so the call ends early and stores nothing, although storing was
    // requested.
    manager->SetQuality(Tier::Low, true);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(Manager::QUALITY_SETTING));

    manager->SetQuality(Tier::Medium, false);
    EXPECT_EQ(events, 1);
    ASSERT_NE(lastEntry, nullptr);
    EXPECT_EQ(lastEntry->QualityLevel, Tier::Medium);
    EXPECT_EQ(ProfileName(), "Medium");
    // Level 1 is the numeric value of Medium; the engine level uses the same numbering as the
    // tier.
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(Manager::QUALITY_SETTING));

    manager->SetQuality(Tier::Medium, true);  // already current: nothing, not even the store
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(Manager::QUALITY_SETTING));

    // Going through High first makes Medium a real change again, so this time it is stored. The
    // two calls bring the count from 1 to 3.
    manager->SetQuality(Tier::High, true);
    manager->SetQuality(Tier::Medium, true);
    EXPECT_EQ(events, 3);
    // The fallback of -9 is no valid tier, so a missing key can't pass for a stored one.
    EXPECT_EQ(PlayerPrefs::GetInt(Manager::QUALITY_SETTING, -9), 1);
}

TEST_F(QualitySettingsManagerTest, FirstLaunchStoresTheBenchmarkedTierAndTheNextStoresNothing) {
    MakeManager(Tier::Low);
    Listen();
    // The benchmark result has to be known before Initialise, which uses it here because the data
    // folder holds no stored tier yet. It wins over the authored Low.
    manager->SetBenchmarkedQuality(Tier::High);
    manager->Initialise();
    EXPECT_EQ(manager->CurrentQualitySetting(), Tier::High);
    EXPECT_EQ(PlayerPrefs::GetInt(Manager::QUALITY_SETTING, -9), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(Manager::BENCHMARK_QUALITY_SETTING, -9), 2);
    EXPECT_EQ(ProfileName(), "High");
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(manager->CurrentFrameRate(), Manager::TargetFrameRate::FPS60);
    EXPECT_EQ(app->targetFrameRate(), 60);
    EXPECT_EQ(events, 0);  // Initialise raises nothing
    // The resolution was capped with the tier held before the stored one was read (Low).
    EXPECT_EQ(Screen::height(), 640);

    // Next launch: the player chose Medium meanwhile.
    PlayerPrefs::SetInt(Manager::QUALITY_SETTING, 1);
    // The settings are saved before the objects go, so the new manager finds both the player's
    // choice and the benchmarked tier in the folder.
    Relaunch();
    Engine::Object::DestroyImmediate(manager->gameObject());
    // The rig keeps the volume on an object of its own, so destroying the manager does not remove
    // it. Left alive, it could still supply the active profile.
    Engine::Object::DestroyImmediate(volume->gameObject());
    // Authored as High, so that Medium can only have come from the stored setting. The benchmarked
    // tier is not passed in again either and must be read back.
    MakeManager(Tier::High);
    manager->Initialise();
    EXPECT_EQ(manager->CurrentQualitySetting(), Tier::Medium);
    EXPECT_EQ(manager->BenchmarkedQualitySetting(), Tier::High);
    EXPECT_EQ(ProfileName(), "Medium");
    Engine::PlayerPrefs::Unload();  // drop anything unsaved: nothing may have been stored
    EXPECT_EQ(PlayerPrefs::GetInt(Manager::QUALITY_SETTING, -9), 1);
}

TEST_F(QualitySettingsManagerTest, FrameRateOrVerticalSync) {
    MakeManager();
    // Rates -2 and -3 select vertical sync with a count of 1 or 2 and set the target to -1. The
    // other values, -1 included, go through as the target with vertical sync off.
    const struct {
        int rate, target, vsync;
    } cases[] = {{-2, -1, 1}, {-3, -1, 2}, {30, 30, 0}, {-1, -1, 0}, {120, 120, 0}};
    for (const auto& c : cases) {
        // No case expects a count of 3, so each one proves that the manager wrote the count
        // itself.
        Engine::QualitySettings::SetVSyncCount(3);
        manager->SetCurrentFrameRate(static_cast<Manager::TargetFrameRate>(c.rate));
        EXPECT_EQ(app->targetFrameRate(), c.target) << c.rate;
        EXPECT_EQ(Engine::QualitySettings::vSyncCount(), c.vsync) << c.rate;
    }
}

TEST_F(QualitySettingsManagerTest, ATierOutsideTheTableChangesNothing) {
    MakeManager(Tier::Medium);
    // Puts the Medium entry and profile in force first, so there is something for the invalid
    // tiers to leave unchanged.
    manager->SetCurrentQualitySetting(Tier::Medium);
    ASSERT_EQ(ProfileName(), "Medium");
    const int level = Engine::QualitySettings::GetQualityLevel();
    Listen();

    // The values lie just above the highest tier, below the lowest and far outside the range. The
    // number is kept as the current tier, but the entry, the profile and the engine level stay
    // with Medium.
    for (int stored : {3, -1, 1000}) {
        PlayerPrefs::SetInt(Manager::QUALITY_SETTING, stored);
        manager->Initialise();
        EXPECT_EQ(static_cast<int>(manager->CurrentQualitySetting()), stored);  // used unchanged
        EXPECT_EQ(ProfileName(), "Medium");
        ASSERT_NE(manager->CurrentPlatformQualitySetting(), nullptr);
        EXPECT_EQ(manager->CurrentPlatformQualitySetting()->QualityLevel, Tier::Medium);
        EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), level);
    }
    manager->SetQuality(static_cast<Tier>(7), false);
    // A count of exactly 1 also shows that the three Initialise calls raised no event. Tier 7 does
    // raise one, because it differs from the current 1000.
    EXPECT_EQ(events, 1);
    EXPECT_EQ(lastEntry->QualityLevel, Tier::Medium);  // the entry still in force
}

TEST_F(QualitySettingsManagerTest, NoEntryForTheTierKeepsTheEntryInForce) {
    MakeManager(Tier::Low);
    // This and the next line rely on the rig adding its entries in the order Low, Medium, High.
    manager->m_platformQualitySettings.pop_back();  // no High entry
    manager->m_platformQualitySettings[0].Platforms = Corvane::Core::PlatformUtility::Platform::iOS;  // Low not here
    Listen();
    // Low is already the current tier, so this call raises nothing and the two events come from
    // Medium and High.
    manager->SetQuality(Tier::Low, false);
    manager->SetQuality(Tier::Medium, false);
    manager->SetQuality(Tier::High, false);
    ASSERT_EQ(events, 2);
    ASSERT_NE(lastEntry, nullptr);
    EXPECT_EQ(lastEntry->QualityLevel, Tier::Medium);
    EXPECT_EQ(ProfileName(), "Medium");
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);  // the engine level still follows
    // An entry limited to another platform counts as absent, so the Medium profile remains here
    // too.
    manager->SetQuality(Tier::Low, false);
    EXPECT_EQ(ProfileName(), "Medium");
}

TEST_F(QualitySettingsManagerTest, AMissingVolumeIsReportedAndTheProfileStays) {
    // Without a volume there is nowhere to put the profile. That costs one logged error, but the
    // entry and the engine level still move to High.
    MakeManager(Tier::Low, false);
    Engine::ScopedLogCapture log;
    manager->SetQuality(Tier::High, false);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_NE(log.Text().find("no post-process volume"), std::string::npos) << log.Text();
    ASSERT_NE(manager->CurrentPlatformQualitySetting(), nullptr);
    EXPECT_EQ(manager->CurrentPlatformQualitySetting()->QualityLevel, Tier::High);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
}

}  // namespace
}  // namespace Vitrel::Test
