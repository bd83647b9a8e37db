// Loading and saving the device-side documents through the real store: the
// profile's save file in a temporary folder, and the platform's stored
// settings.
#include "platform/saving/DataSaver.h"

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "platform/saving/ControlsData.h"
#include "platform/saving/DataKeeperKVS.h"
#include "platform/saving/DataKeeperStoredSettings.h"
#include "platform/saving/SavingTestSupport.h"
#include "platform/saving/SerializerJson.h"
#include "platform/saving/SerializerNull.h"
#include "platform/saving/SettingsData.h"
#include "platform/saving/TutorialDocument.h"

namespace Vitrel::Saving {
namespace {

using Tests::FreshSettings;
constexpr const char* IndentedDefaults =
    "{\n"
    "  \"$type\": \"Vitrel.Saving.SettingsData, Vitrel.Game\",\n"
    "  \"_sfxMute\": false,\n"
    "  \"_sfxVolume\": 1.0,\n"
    "  \"_musicMute\": false,\n"
    "  \"_musicVolume\": 1.0,\n"
    "  \"_language\": 0\n"
    "}";

class DataSaverTest : public Tests::SavingTest {
protected:
    // A stored text from an earlier run.
    void StoreText(const std::string& key, const std::string& text, uint16_t chunk) {
        save.Save().SetString(key, text, chunk);
        save.Save().Save();
        save.Reopen();
    }

    Gameplay::DataKeeperKVS keeper;
    Gameplay::SerializerJson serializer;
    Tests::DebugLog log;
};

TEST_F(DataSaverTest, AFreshProfileLoadsTheDefaultsAndSaysSo) {
    std::shared_ptr<SettingsData> settings;
    DataSaver::Load(settings, DataType::Settings, keeper, serializer);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->SFXVolume(), 1.0f);
    EXPECT_EQ(settings->MusicVolume(), 1.0f);
    EXPECT_FALSE(settings->SFXMute());
    EXPECT_FALSE(settings->MusicMute());
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "DataSaver Load",
                               "(no stored text)",
                               std::string("Progress created from scratch, because save file hasn't been found.\n") +
                                   IndentedDefaults,
                           }));
}

TEST_F(DataSaverTest, TheTextNullLoadsTheDefaultsAsALoadedDocument) {
    StoreText("controlsSave", "null", 4);
    std::shared_ptr<ControlsData> controls;
    DataSaver::Load(controls, DataType::Controls, keeper, serializer);
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->TouchSpeed(), TouchDefault);
    EXPECT_EQ(controls->ControllerSpeed(), ControllerDefault);
    const auto lines = log.Texts();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "null");
    EXPECT_EQ(lines[2].rfind("Progress loaded.\n{\n  \"$type\": \"Vitrel.Saving.ControlsData, Vitrel.Game\",", 0), 0u)
        << lines[2];
}

TEST_F(DataSaverTest, AStoredDocumentIsLoaded) {
    StoreText("settingsSave", R"({"$type":"Vitrel.Saving.SettingsData, Vitrel.Game","_musicMute":true,"_sfxVolume":0.3})", 2);
    std::shared_ptr<SettingsData> settings;
    DataSaver::Load(settings, DataType::Settings, keeper, serializer);
    EXPECT_TRUE(settings->MusicMute());
    EXPECT_EQ(settings->SFXVolume(), 0.3f);
    EXPECT_EQ(settings->MusicVolume(), 1.0f);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DataSaverTest, ALargeDocumentIsLoggedCutWithItsSizeStated) {
    // About 1 MB, most of it a member the document does not have, so it loads.
    const std::string padding(1 << 20, 'x');
    const std::string text =
        R"({"$type":"Vitrel.Saving.SettingsData, Vitrel.Game","_musicMute":true,"_padding":")" + padding + "\"}";
    StoreText("settingsSave", text, 2);
    std::shared_ptr<SettingsData> settings;
    DataSaver::Load(settings, DataType::Settings, keeper, serializer);
    EXPECT_TRUE(settings->MusicMute());
    const auto lines = log.Texts();
    ASSERT_EQ(lines.size(), 3u);
    const std::string stated = "\n... (cut: the first 65536 of " + std::to_string(text.size()) + " bytes)";
    EXPECT_EQ(lines[1], text.substr(0, DataSaver::LoggedTextLimit) + stated);
    EXPECT_EQ(lines[2].rfind("Progress loaded.\n{\n", 0), 0u) << "the small indented form is whole";
    EXPECT_EQ(lines[2].find("(cut:"), std::string::npos);
}

TEST_F(DataSaverTest, ALoggedTextIsCutAtTheStartOfACharacter) {
    const size_t limit = DataSaver::LoggedTextLimit;
    EXPECT_EQ(DataSaver::LoggedText(std::string(limit, 'a')), std::string(limit, 'a')) << "at the limit it is whole";
    // A two-byte character straddles the limit: the cut falls before it.
    const std::string text = std::string(limit - 1, 'a') + "\xC3\xA9" + "tail";
    EXPECT_EQ(DataSaver::LoggedText(text),
              std::string(limit - 1, 'a') + "\n... (cut: the first 65535 of " + std::to_string(text.size()) + " bytes)");
}

TEST_F(DataSaverTest, AnUnreadableTextIsKeptAsideAndTheDefaultsLoad) {
    const char* texts[] = {
        "{broken",
        R"({"$type":"Vitrel.Saving.Gone, Vitrel.Game"})",
        R"({"$type":"Vitrel.Saving.ControlsData, Vitrel.Game","_hideJoysticks":true})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        log.Clear();
        StoreText("settingsSave", text, 2);
        std::shared_ptr<SettingsData> settings;
        DataSaver::Load(settings, DataType::Settings, keeper, serializer);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(serializer.Serialize(*settings), FreshSettings);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("stored Settings document cannot be read"), std::string::npos) << log.Errors()[0];
        EXPECT_EQ(Stored("settingsSave.unreadable", 2), text);
        EXPECT_EQ(Stored("settingsSave", 2), text) << "the document itself is left for the next save to replace";
    }
}

TEST_F(DataSaverTest, SettingsAndControlsAreWrittenToTheirChunksAndTheFileAtOnce) {
    SettingsData settings;
    DataSaver::Save(settings, DataType::Settings, keeper, serializer);
    EXPECT_EQ(Stored("settingsSave", 2), FreshSettings);
    EXPECT_EQ(Stored("settingsSave", 0), std::nullopt);

    ControlsData controls;
    controls.SetControllerVibration(3);
    DataSaver::Save(controls, DataType::Controls, keeper, serializer);
    EXPECT_EQ(Stored("controlsSave", 4),
              R"({"$type":"Vitrel.Saving.ControlsData, Vitrel.Game","_controllerVibration":3,"_hideJoysticks":false,)"
              R"("_touchSpeed":1.0,"_controllerSpeed":1.0})");
}

TEST_F(DataSaverTest, WithoutABackendTheCloudDocumentsStayInTheirChunks) {
    const TutorialDocument done{{"Launch", true}};
    DataSaver::Save(done, DataType::Tutorial, keeper, serializer);
    EXPECT_EQ(Stored("tutorialSave", 3), serializer.Serialize(done)) << "where the cloud-save handler reads it";
    TutorialDocument tutorial;
    DataSaver::LoadGeneric(tutorial, DataType::Tutorial, keeper, serializer);
    EXPECT_EQ(tutorial, done);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DataSaverTest, TheSaveHookIsRaisedAfterEachSave) {
    int saves = 0;
    Gameplay::DataKeeperKVS::OnSave = [&] {
        ++saves;
        EXPECT_TRUE(Stored("settingsSave", 2).has_value()) << "raised once the text is written";
    };
    DataSaver::Save(SettingsData(), DataType::Settings, keeper, serializer);
    Gameplay::DataKeeperKVS::OnSave = nullptr;
    EXPECT_EQ(saves, 1);
}

TEST_F(DataSaverTest, AnUnknownTypeIsLoggedAndNothingIsWritten) {
    for (DataType type : {DataType::Invalid, static_cast<DataType>(9)}) {
        log.Clear();
        DataSaver::Save(SettingsData(), type, keeper, serializer);
        const std::string name = type == DataType::Invalid ? "Invalid" : "9";
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Unknown data type " + name}));
        EXPECT_FALSE(save.Save().HasUnsavedModifications());
        for (uint16_t chunk : {0, 9}) EXPECT_FALSE(save.Save().ContainsKey("", chunk));
        EXPECT_FALSE(std::filesystem::exists(save.Folder() / "profile.sav")) << "the file was never written";
        EXPECT_EQ(keeper.Load(type), std::nullopt);
    }
}

TEST_F(DataSaverTest, NamesMapToTypesExactly) {
    const Filenames names;
    const std::pair<const char*, DataType> cases[] = {
        {"gameplaySave", DataType::Gameplay}, {"settingsSave", DataType::Settings},
        {"tutorialSave", DataType::Tutorial}, {"controlsSave", DataType::Controls},
        {"GameplaySave", DataType::Invalid},  {"gameplaySave ", DataType::Invalid},
        {"", DataType::Invalid},              {"zeph:us:ver", DataType::Invalid},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(names.NameToType(name), type) << name;
}

TEST_F(DataSaverTest, LoadGenericGivesANewObjectWhenNothingFitsWithoutALogLine) {
    Engine::Storage::SetDataFolderOverride(save.Folder());
    Gameplay::DataKeeperStoredSettings settingsStore;
    TutorialDocument tutorial{{"stale", true}};
    DataSaver::LoadGeneric(tutorial, DataType::Tutorial, settingsStore, serializer);
    EXPECT_TRUE(tutorial.empty());
    EXPECT_TRUE(log.Texts().empty());

    const TutorialDocument done{{"Launch", true}, {"Shield", false}};
    DataSaver::Save(done, DataType::Tutorial, settingsStore, serializer);
    Engine::Storage::SetDataFolderOverride(save.Folder());  // as the next run reads the file
    EXPECT_EQ(Engine::PlayerPrefs::GetString("tutorialSave"), serializer.Serialize(done));
    DataSaver::LoadGeneric(tutorial, DataType::Tutorial, settingsStore, serializer);
    EXPECT_EQ(tutorial, done);

    Engine::PlayerPrefs::SetString("tutorialSave", "[oops");
    DataSaver::LoadGeneric(tutorial, DataType::Tutorial, settingsStore, serializer);
    EXPECT_TRUE(tutorial.empty());
    EXPECT_EQ(Engine::PlayerPrefs::GetString("tutorialSave.unreadable"), "[oops");
    Engine::Storage::SetDataFolderOverride({});
}

TEST_F(DataSaverTest, TheNullSerializerStoresEmptyTextsAndLoadsDefaults) {
    Gameplay::SerializerNull none;
    SettingsData muted;
    muted.SetSFXMute(true);
    DataSaver::Save(muted, DataType::Settings, keeper, none);
    EXPECT_EQ(Stored("settingsSave", 2), "");
    StoreText("settingsSave", FreshSettings, 2);
    std::shared_ptr<SettingsData> settings;
    DataSaver::Load(settings, DataType::Settings, keeper, none);
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->SFXMute());
}

}  // namespace
}  // namespace Vitrel::Saving
