// The settings saver over the profile's save file in a temporary folder,
// with a gameplay configuration whose default speeds are 0.7 and 1.3.
#include "platform/saving/SettingsSaver.h"

#include <gtest/gtest.h>

#include "platform/saving/DataKeeperKVS.h"
#include "platform/saving/SavingTestSupport.h"
#include "platform/saving/SerializerJson.h"

namespace Vitrel::Saving {
namespace {

class SettingsSaverTest : public Tests::SavingTest {
protected:
    void SetUp() override {
        SavingTest::SetUp();
        SettingsSaver::SetHideSticksSwitch([this](bool hide) { hideSticks.push_back(hide); });
    }
    void TearDown() override {
        SettingsSaver::SetHideSticksSwitch(nullptr);
        SavingTest::TearDown();
    }

    Gameplay::DataKeeperKVS keeper;
    Gameplay::SerializerJson serializer;
    Tests::DebugLog log;
    std::vector<bool> hideSticks;
};

TEST_F(SettingsSaverTest, AFreshInstallTakesTheDefaultsWithTheConfiguredSpeeds) {
    SettingsSaver saver(keeper, serializer);
    EXPECT_EQ(saver.SFXVolume(), 1.0f);
    EXPECT_EQ(saver.MusicVolume(), 1.0f);
    EXPECT_FALSE(saver.SFXMute());
    EXPECT_FALSE(saver.MusicMute());
    EXPECT_EQ(saver.SettingsData()->Language(), 0);
    EXPECT_EQ(saver.ControlsData()->ControllerVibration(), 1);
    EXPECT_FALSE(saver.ControlsData()->HideJoysticks());
    EXPECT_EQ(saver.TouchSpeed(), TouchDefault);
    EXPECT_EQ(saver.ControllerSpeed(), ControllerDefault);
    EXPECT_EQ(hideSticks, std::vector<bool>{false}) << "the sticks follow the loaded setting at once";
    EXPECT_EQ(Stored("settingsSave", 2), std::nullopt) << "loading writes nothing";
}

TEST_F(SettingsSaverTest, EverySetRaisesChangedEvenWithTheSameValue) {
    SettingsSaver saver(keeper, serializer);
    int settingsChanges = 0;
    int controlsChanges = 0;
    saver.SettingsData()->Changed += [&] { ++settingsChanges; };
    saver.ControlsData()->Changed += [&] { ++controlsChanges; };
    saver.SetSFXVolume(saver.SFXVolume());
    saver.SettingsData()->SetLanguage(0);
    saver.ControlsData()->SetTouchSpeed(saver.TouchSpeed());
    EXPECT_EQ(settingsChanges, 2);
    EXPECT_EQ(controlsChanges, 1);
}

TEST_F(SettingsSaverTest, HidingTheSticksActsAtOnceAndIsWrittenOnlyOnSave) {
    SettingsSaver saver(keeper, serializer);
    saver.ControlsData()->SetHideJoysticks(true);
    EXPECT_EQ(hideSticks, (std::vector<bool>{false, true}));
    EXPECT_EQ(Stored("controlsSave", 4), std::nullopt);

    saver.SaveControls();
    const auto stored = Stored("controlsSave", 4);
    ASSERT_TRUE(stored.has_value());
    EXPECT_NE(stored->find(R"("_hideJoysticks":true)"), std::string::npos) << *stored;
    EXPECT_NE(stored->find(R"("_touchSpeed":0.7,"_controllerSpeed":1.3})"), std::string::npos) << *stored;
    EXPECT_EQ(Stored("settingsSave", 2), std::nullopt) << "only the controls were saved";

    // The next start reads them back.
    SettingsSaver next(keeper, serializer);
    EXPECT_TRUE(next.ControlsData()->HideJoysticks());
    EXPECT_EQ(hideSticks.back(), true);
}

TEST_F(SettingsSaverTest, SavedSettingsComeBackOnTheNextStart) {
    {
        SettingsSaver saver(keeper, serializer);
        saver.SetMusicMute(true);
        saver.SetSFXVolume(0.4f);
        saver.SaveSettings();
    }
    SettingsSaver next(keeper, serializer);
    EXPECT_TRUE(next.MusicMute());
    EXPECT_EQ(next.SFXVolume(), 0.4f);
}

TEST_F(SettingsSaverTest, OverwriteOnlyLogs) {
    SettingsSaver saver(keeper, serializer);
    saver.SetSFXMute(true);
    const auto settings = saver.SettingsData();
    const std::string before = serializer.Serialize(*settings);
    log.Clear();
    saver.Overwrite(keeper, serializer);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Overwrite Settings"});
    EXPECT_EQ(saver.SettingsData(), settings);
    EXPECT_EQ(serializer.Serialize(*settings), before);
    EXPECT_EQ(Stored("settingsSave", 2), std::nullopt);
    EXPECT_EQ(Stored("controlsSave", 4), std::nullopt);
}

TEST_F(SettingsSaverTest, AnUnreadableControlsTextNoLongerStopsTheStart) {
    save.Save().SetString("controlsSave", "{\"_touchSpeed\":", 4);
    save.Save().Save();
    save.Reopen();
    SettingsSaver saver(keeper, serializer);
    EXPECT_EQ(saver.TouchSpeed(), TouchDefault);
    EXPECT_EQ(Stored("controlsSave.unreadable", 4), "{\"_touchSpeed\":");
}

}  // namespace
}  // namespace Vitrel::Saving
