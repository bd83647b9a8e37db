// The options' settings actions over the real settings saver, input
// manager and localisation manager: what changes in memory, what is
// written, what the rumble controller is told.
#include <gtest/gtest.h>

#include "OptionsFixture.h"
#include "localisation/LocalisationManager.h"
#include "localisation/MemoryManifest.h"
#include "ui/screens/actions/LanguageActions.h"
#include "ui/screens/actions/ScoreModeActions.h"
#include "ui/screens/data/ScreensDataContentTypes.h"
#include "ui/screens/data/UISelectItemData.h"

namespace Vitrel::UI::Test {
namespace {

using Saving::DataType;

// Each test runs actions loaded from assets against the live saver, input manager and localisation
// manager. A check therefore looks at three separate places: the saver's data in memory, the
// documents the keeper has stored, and the calls noted in rumbleLog.
class SettingsActions : public OptionsActions {
protected:
    // The content types are registered before the base set-up, because that already loads an
    // asset, and loading finds a type by the name written in the asset.
    void SetUp() override {
        RegisterScreensDataContentTypes();
        OptionsActions::SetUp();
    }
    void WriteActions() override {
        // This makes four assets, VibrationOff to VibrationHigh, with the strength written as a
        // name. The tests read it back as a number: Off is 0, Medium is 2 and High is 3.
        for (const char* strength : {"Off", "Low", "Medium", "High"})
            WriteAction(std::string("Vibration") + strength, "SetVibrationAction",
                        std::string(R"("m_strength": ")") + strength + "\"");
        WriteAction("InitRumble", "InitializeRumbleAction");
        WriteAction("SaveControls", "SaveControlsAction");
        WriteAction("SaveSettings", "SaveSettingsAction");
        WriteAction("SavedRumble", "SetSavedRumbleSettingsAction");
        // One action type does both jobs: Disable sets the disableInputs field, and Restore leaves
        // it at its default.
        WriteAction("Disable", "ToggleInputModeAction", R"("disableInputs": true)");
        WriteAction("Restore", "ToggleInputModeAction");
        WriteAction("ToggleScore", "ToggleScoreModeAction");
        WriteAction("InitScore", "InitialiseScoreModeAction");
        WriteAction("InitLanguage", "InitializeLanguageAction");
        WriteAction("English", "ChangeLanguageAction", R"("_language": "En")");
        WriteAction("French", "ChangeLanguageAction", R"("_language": "Fr")");
        WriteAction("German", "ChangeLanguageAction", R"("_language": "Ge")");
        // This changes no setting, so rows use it as a filler option or as an action standing
        // beside the one that matters.
        WriteAction("Log", "LogAction", R"("_message": "note")");
    }
    // The reference leads into the saver's own data, so a change made through it is seen by the
    // actions but writes nothing. It is valid only between SetUp and TearDown, which resets the
    // saver.
    Saving::ControlsData& Controls() { return *saver->ControlsData(); }
};

TEST_F(SettingsActions, AStrengthAlreadySetPlaysNoSample) {
    Controls().SetControllerVibration(2);
    EXPECT_TRUE(Action("VibrationMedium")->Do(nullptr));
    EXPECT_TRUE(rumbleLog.lines.empty());
    EXPECT_EQ(Controls().ControllerVibration(), 2);
}

// A fresh install holds strength 1, so choosing Off is a real change and not the no-op of the test
// above.
TEST_F(SettingsActions, ANewStrengthIsSampledOnEveryPadAndWrittenOnlyBySaveControls) {
    EXPECT_TRUE(Action("VibrationOff")->Do(nullptr));
    EXPECT_EQ(Controls().ControllerVibration(), 0);
    // The order matters: the new strength is set first, then the sample is stopped and started
    // again, so that it is felt at the new strength. Player -1 stands for every pad.
    EXPECT_EQ(rumbleLog.lines, (Strings{"strength 0", "stop -1 11", "start -1 11"}));
    EXPECT_EQ(keeper.writes, 0) << "a change stays in memory";
    ASSERT_TRUE(Action("SaveControls")->Do(nullptr));
    // The presence check must come before the indexing below, which would otherwise add an empty
    // document under that key.
    ASSERT_TRUE(keeper.stored.count(DataType::Controls));
    EXPECT_NE(keeper.stored[DataType::Controls].find("\"_controllerVibration\":0"), std::string::npos)
        << keeper.stored[DataType::Controls];
    EXPECT_FALSE(keeper.stored.count(DataType::Settings));
}

TEST_F(SettingsActions, ChoosingHighInAnInitialisedRowSetsThreeAndRestartsTheSample) {
    // The options are listed in order of strength, so an option's index equals the strength it
    // sets.
    WriteRow("Vibration", "InitRumble", {{"VibrationOff"}, {"VibrationLow"}, {"VibrationMedium"}, {"VibrationHigh"}});
    auto row = Row("Vibration");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CurrentIndex(), 1) << "the saved strength of a fresh install";
    // Whatever initialising the row sent to the controller is dropped here, so the first three
    // lines below belong to SetOption alone.
    rumbleLog.lines.clear();
    row->SetOption(3);
    EXPECT_EQ(Controls().ControllerVibration(), 3);
    // The assertion guards the iterator range below, which would run past the end with fewer than
    // three lines. Further lines are allowed.
    ASSERT_GE(rumbleLog.lines.size(), 3u);
    EXPECT_EQ(Strings(rumbleLog.lines.begin(), rumbleLog.lines.begin() + 3),
              (Strings{"strength 3", "stop -1 11", "start -1 11"}));
    EXPECT_EQ(keeper.writes, 0);
    Action("SaveControls")->Do(nullptr);
    // The count going from 0 to 1 shows that the whole change costs one write, made by the save
    // action.
    EXPECT_EQ(keeper.writes, 1);
}

TEST_F(SettingsActions, TheSavedStrengthGoesToTheRumbleController) {
    Controls().SetControllerVibration(2);
    Action("SavedRumble")->Do(nullptr);
    // A single line is expected: the strength is passed on without the stop and start of a sample.
    EXPECT_EQ(rumbleLog.lines, Strings{"strength 2"});
}

TEST_F(SettingsActions, SaveSettingsWritesTheSettingsDocumentOnly) {
    // A value of 0.5 is exact in binary, so the written text can be searched for without rounding
    // digits.
    saver->SettingsData()->SetMusicVolume(0.5f);
    Action("SaveSettings")->Do(nullptr);
    ASSERT_TRUE(keeper.stored.count(DataType::Settings));
    EXPECT_NE(keeper.stored[DataType::Settings].find("\"_musicVolume\":0.5"), std::string::npos);
    EXPECT_FALSE(keeper.stored.count(DataType::Controls));
}

// Disable and Restore are two separate assets, so the earlier mode has to be kept somewhere that
// both can reach.
TEST_F(SettingsActions, ToggleInputModeDisablesThenRestoresTheModeBefore) {
    input->SetMode(InputMode::UI);
    Action("Disable")->Do(nullptr);
    EXPECT_EQ(input->GetMode(), InputMode::Disabled);
    Action("Restore")->Do(nullptr);
    EXPECT_EQ(input->GetMode(), InputMode::UI);
}

TEST_F(SettingsActions, TheScoreModeIsInvalidWithoutARunningWorld) {
    auto toggle = std::dynamic_pointer_cast<Actions::ToggleScoreModeAction>(Action("ToggleScore"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->IsValid());
    EXPECT_TRUE(toggle->Do(nullptr)) << "no world: nothing to toggle, no fault";
    // The first check had no world; this one also takes the session controller away, and IsValid
    // must cope with the null.
    context->SetGameplaySessionController(nullptr);
    EXPECT_FALSE(toggle->IsValid()) << "a menu-only start has no session at all";
}

TEST_F(SettingsActions, AScoreModeRowIsHiddenOutsideAStoryWorld) {
    WriteRow("Score", "InitScore", {{"Log"}, {"Log"}});
    auto row = Row("Score");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->ShouldShow());
}

TEST_F(SettingsActions, InitialisersLogTheInvalidCastOfANonOptionRow) {
    struct Case {
        const char* action;
    };
    for (Case c : {Case{"InitRumble"}, Case{"InitLanguage"}, Case{"InitScore"}}) {
        // The log keeps growing over the loop, so each case searches only from here on; otherwise
        // the message of the first case would satisfy the later ones.
        const size_t from = log.Text().size();
        EXPECT_FALSE(Action(c.action)->Do(nullptr)) << c.action;
        EXPECT_TRUE(Logged("Invalid cast of value null to Vitrel.UI.Data.UISelectItemData. Settings default value 0",
                           from))
            << c.action << ": " << log.Text();
    }
}

TEST_F(SettingsActions, TheLanguageRowPointsAtTheCurrentLanguageOrAtTheFirstOption) {
    auto* localisation = Corvane::Localisation::LocalisationManager::Instance();
    // The language is set before the rows are loaded, since their initialiser compares the options
    // with the current one.
    localisation->SetCurrentLanguage("french");
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> options;
        int index;
    };
    // With French current, the first row gives 1 although French is only the second action of its
    // option, so the search looks past an option's first action. The second row offers no French
    // and falls back to 0.
    for (const Case& c : {Case{"Matching", {{"English"}, {"Log", "French"}, {"German"}}, 1},
                          Case{"NoneMatching", {{"Log"}, {"English"}, {"German"}}, 0}}) {
        WriteRow(c.name, "InitLanguage", c.options);
        auto row = Row(c.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->CurrentIndex(), c.index) << c.name;
    }
}

TEST_F(SettingsActions, WithoutALocalizerTheLanguageChangesThroughTheLocalisationManager) {
    ASSERT_EQ(context->Localizer(), nullptr);
    auto* localisation = Corvane::Localisation::LocalisationManager::Instance();
    auto strings = std::make_shared<Corvane::Localisation::Testing::MemoryManifest>("OptionStrings", 5);
    strings->AddTable("english", {{"BACK", "Back"}});
    strings->AddTable("german", {{"BACK", "Zur\u00fcck"}});
    Base::Task<void> added = localisation->AddLocalisationSetAsync(strings);
    // Adding the set is asynchronous and needs frames to finish; the language change relies on its
    // tables.
    Frames(10);
    ASSERT_TRUE(added.IsCompleted()) << log.Text();
    Action("German")->Do(nullptr);
    // The number is in memory as soon as Do returns, whereas the manager's own language is checked
    // only after more frames, as the switch may take some.
    EXPECT_EQ(saver->SettingsData()->Language(), 3) << "noted in memory";
    EXPECT_FALSE(keeper.stored.count(DataType::Settings)) << "not written";
    Frames(30);
    EXPECT_EQ(localisation->CurrentLanguage(), "german") << log.Text();
}

}  // namespace
}  // namespace Vitrel::UI::Test
