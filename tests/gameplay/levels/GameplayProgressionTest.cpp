// The progression service over the real store: the profile's save file in a
// temporary folder, the real JSON serializer and the frame hub.
#include "gameplay/levels/GameplayProgression.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/kvs/DefaultSave.h"
#include "core/kvs/KeyValueSaveFileStream.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "platform/saving/DataKeeperKVS.h"
#include "platform/saving/SavingTypes.h"
#include "platform/saving/SerializerJson.h"
#include "shell/frame/FrameEventsProvider.h"

namespace {

using namespace Vitrel::Gameplay;
using Corvane::Core::KVS::DefaultSave;
using Corvane::Core::KVS::KeyValueSaveFileStream;

constexpr double kFrame = 1.0 / 60.0;
// Has to be the chunk the service saves into, or Store would plant text where the service does not
// look and Stored would find nothing.
constexpr uint16_t kGameplayChunk = 1;

// A fresh document, as the constructor leaves it.
constexpr const char* kFreshDocument =
    R"({"$type":"Vitrel.Gameplay.GameplayProgressionData, Vitrel.Game",)"
    R"("_scoresDirty":[false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,)"
    R"(false,false],)"
    R"("_playerScores":{"$type":"Vitrel.Std.Dictionary`2[[Vitrel.Gameplay.ScoresSection, Vitrel.Game],)"
    R"([Vitrel.Std.Int64, Vitrel.Std]], Vitrel.Std"},)"
    R"("_howToPlaysShown":0,"_worldsOpened":0,"_worldsOpenedHintShown":1,"_endlessModeOpened":false,)"
    R"("_endlessModeOpenedeHintShown":false,"_endlessModeComplete":false,"_endlessModeCompleteHintShown":false,)"
    R"("_bonusModeOpened":false,"_bonusModeOpenedHintShown":false,"_bossRushOpened":false,)"
    R"("_bossRushOpenedHintShown":false,"_shownHintsList":[],"m_shownGameModeHints":[],"m_nextRateGameWorld":1})";

// Gives each test its own save folder, frame hub and log capture. The default save, the log sink
// and the save hook are shared by the whole process, so the constructor sets them and the
// destructor puts them out of reach of the finished test.
class Progression : public ::testing::Test {
protected:
    Progression() {
        Vitrel::Saving::RegisterSavingTypes();
        GameplayProgressionData::RegisterSavedType();
        // The process id keeps test programs running side by side apart, and the counter separates
        // the tests within one process.
        m_folder = std::filesystem::temp_directory_path() /
                   ("vitrel-progression-" + std::to_string(::getpid()) + "-" + std::to_string(s_count++));
        std::filesystem::create_directories(m_folder);
        Reopen();
        hubObject = Engine::GameObject::Create("UpdateProvider");
        hub = hubObject->AddComponent<Vitrel::FrameEventsProvider>();
        // Installed after the setup, so the lines begin with what the test itself causes and
        // lines[0] can be checked. Errors go into both lists.
        m_previousSink = Engine::Debug::SetSink([this](Engine::LogType type, std::string_view text) {
            lines.push_back(std::string(text));
            if (type == Engine::LogType::Error) errors.push_back(std::string(text));
        });
        DataKeeperKVS::OnSave = [this] { ++saves; };
    }
    ~Progression() override {
        // This hook and the sink both capture the fixture, so they are taken down before its
        // members are destroyed.
        DataKeeperKVS::OnSave = nullptr;
        Engine::Debug::SetSink(m_previousSink);
        // The default save outlives the test, so it is pointed away from the save file before the
        // folder is removed.
        DefaultSave::SetCustomDefaultSave(std::make_unique<KeyValueSaveFileStream>("profile", m_folder / "gone"));
        std::error_code ignored;
        // The overload with an error code does not throw when a file cannot be removed, which
        // matters inside a destructor.
        std::filesystem::remove_all(m_folder, ignored);
    }

    // The save file read again, as the next start reads it.
    void Reopen() { DefaultSave::SetCustomDefaultSave(std::make_unique<KeyValueSaveFileStream>("profile", m_folder)); }
    // Plants a document as if an earlier run had saved it. The reopening makes the service read it
    // from the file.
    void Store(const std::string& key, const std::string& text) {
        DefaultSave::Instance().SetString(key, text, kGameplayChunk);
        DefaultSave::Instance().Save();
        Reopen();
    }
    // Reopening first drops what is only in memory, so this answers what really reached the file,
    // or nullopt for a missing key. It also replaces the default save instance for everyone else.
    std::optional<std::string> Stored(const std::string& key) {
        Reopen();
        return DefaultSave::Instance().GetString(key, std::nullopt, kGameplayChunk);
    }
    // Building the service already loads the document, so a test plants its stored text before
    // this call.
    std::unique_ptr<GameplayProgression> Start() {
        return std::make_unique<GameplayProgression>(keeper, serializer, *hub);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine::Application app;
    Engine::GameObject* hubObject = nullptr;
    Vitrel::FrameEventsProvider* hub = nullptr;
    DataKeeperKVS keeper;
    SerializerJson serializer;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    int saves = 0;

private:
    static inline int s_count = 0;
    std::filesystem::path m_folder;
    Engine::Debug::Sink m_previousSink;
};

TEST_F(Progression, AFreshDocumentIsWrittenMemberByMemberWithoutItsPropertiesOrMemoryOnlyFields) {
    GameplayProgressionData data;
    // Comparing the whole text pins the order, spelling and type names of the saved members. The
    // document's own dirty flag does not appear in it.
    EXPECT_EQ(serializer.Serialize(data), kFreshDocument);
}

TEST_F(Progression, AFirstStartCreatesOneOpenWorldAndSavesItOnceOnTheNextFrame) {
    auto progression = Start();
    ASSERT_TRUE(progression->IsLoaded());
    EXPECT_EQ(progression->ProgressionData->WorldsOpened(), 1);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "DataSaver Load");
    auto created = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("Progress created from scratch, because save file hasn't been found.\n{\n");
    });
    ASSERT_NE(created, lines.end());
    // The logged document is indented with a space after the colon, while the saved one is
    // compact, which is why the later tests search for a different form.
    EXPECT_NE(created->find("\n  \"_worldsOpened\": 1,\n"), std::string::npos) << *created;

    EXPECT_EQ(saves, 0) << "nothing is written during the load";
    // The new document is left dirty by the load, and the frame hub's next frame writes it and
    // clears the flag.
    app.RunFrames(1, kFrame);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(progression->ProgressionData->IsDirty());
    app.RunFrames(3, kFrame);
    EXPECT_EQ(saves, 1) << "an unchanged document is not written again";

    // Writing the value already held is a change all the same.
    progression->ProgressionData->SetWorldsOpened(1);
    progression->ProgressionData->SetBonusModeOpened(true);
    EXPECT_EQ(saves, 1);
    // Both setters raise the same flag, which the frame finds up once, so one save covers the two
    // changes.
    app.RunFrames(1, kFrame);
    EXPECT_EQ(saves, 2) << "two changes in a frame are one write";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Progression, TheDocumentSurvivesARestartThroughTheKeyValueStore) {
    {
        // The inner scope destroys the first service before the restart, so two services do not
        // listen to the hub together.
        auto progression = Start();
        GameplayProgressionData& data = *progression->ProgressionData;
        data.SetWorldsOpened(4);
        data.TrySetPlayerScore(ScoresSection::Freon, 123456, true);
        data.addToShownHintsList(VitrelHintId::Continue);
        data.AddToShownGameModeHints(GameMode::BossRush);
        // Saving happens on a frame, so without this one the changes would be lost with the
        // service.
        app.RunFrames(1, kFrame);
    }
    Reopen();
    // Drops the first start's lines, so the message searched for below has to come from the
    // restart.
    lines.clear();
    auto restarted = Start();
    const GameplayProgressionData& data = *restarted->ProgressionData;
    EXPECT_EQ(data.WorldsOpened(), 4);
    EXPECT_EQ(data.PlayerScore(ScoresSection::Freon), 123456);
    EXPECT_TRUE(data.IsScoresDirty(ScoresSection::Freon));
    EXPECT_TRUE(data.ShownHintsListContains(VitrelHintId::Continue));
    EXPECT_TRUE(data.ShownGameModeHintsContains(GameMode::BossRush));
    EXPECT_FALSE(data.IsDirty());
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Progress loaded.\n"); }),
              lines.end());
    app.RunFrames(2, kFrame);
    // The single save is the one from before the restart; loading leaves the document clean, and
    // two more frames add nothing.
    EXPECT_EQ(saves, 1) << "a loaded document is not written back";
}

TEST_F(Progression, AStoredDocumentWithoutOpenWorldsLoadsNone) {
    // Members left out of the text keep their constructed values, 0 open worlds and 1 for the
    // hint. The one open world is given only when the defaults are created, not when a document
    // loads.
    Store("gameplaySave", R"({"$type":"Vitrel.Gameplay.GameplayProgressionData, Vitrel.Game","_bonusModeOpened":true})");
    auto progression = Start();
    EXPECT_EQ(progression->ProgressionData->WorldsOpened(), 0);
    EXPECT_TRUE(progression->ProgressionData->BonusModeOpened());
    EXPECT_EQ(progression->ProgressionData->WorldsOpenedHintShown(), 1);
}

TEST_F(Progression, AnUnreadableStoredDocumentIsKeptAsideBeforeTheDefaultsReplaceIt) {
    // The text breaks off after a colon, so it cannot be parsed.
    const std::string damaged = R"({"$type":"Vitrel.Gameplay.GameplayProgressionData, Vitrel.Game","_worldsOpened":)";
    Store("gameplaySave", damaged);
    auto progression = Start();
    EXPECT_EQ(progression->ProgressionData->WorldsOpened(), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the stored Gameplay document cannot be read"), std::string::npos) << errors[0];
    app.RunFrames(1, kFrame);
    // The copy must match the damaged text exactly. Both keys are read after the frame, which
    // shows that writing the defaults did not cost the old text.
    EXPECT_EQ(Stored("gameplaySave.unreadable"), damaged);
    const std::optional<std::string> saved = Stored("gameplaySave");
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find(R"("_worldsOpened":1,)"), std::string::npos) << *saved;
}

TEST_F(Progression, LoadingAgainReplacesTheDocumentEveryoneReadsThroughTheService) {
    auto progression = Start();
    app.RunFrames(1, kFrame);
    Store("gameplaySave", R"({"$type":"Vitrel.Gameplay.GameplayProgressionData, Vitrel.Game","_worldsOpened":7})");
    // Holding the old document keeps it alive, so the new one cannot reuse its address and the
    // comparison below is meaningful. After a Load this pointer still shows the old state, so
    // readers must go through the service.
    std::shared_ptr<GameplayProgressionData> before = progression->ProgressionData;
    progression->Load();
    EXPECT_NE(progression->ProgressionData, before);
    EXPECT_EQ(progression->ProgressionData->WorldsOpened(), 7);
}

TEST_F(Progression, UnlockAllAndToDefaultReachTheDocumentAndAreSaved) {
    auto progression = Start();
    app.RunFrames(1, kFrame);
    progression->UnlockAll();
    app.RunFrames(1, kFrame);
    EXPECT_EQ(saves, 2);
    // Stored replaces the default save instance here, and the write on the next frame must still
    // reach the file through the new one.
    EXPECT_NE(Stored("gameplaySave")->find(R"("_worldsOpened":10,)"), std::string::npos);
    progression->ToDefault();
    app.RunFrames(1, kFrame);
    EXPECT_EQ(saves, 3);
    EXPECT_NE(Stored("gameplaySave")->find(R"("_worldsOpened":1,)"), std::string::npos);
}

TEST_F(Progression, AFrameHubGoneFirstIsNotCalledAgain) {
    auto progression = Start();
    // Reverses the usual order, in which the service goes before the hub. The service's destructor
    // must then cope with a hub that is already destroyed.
    Engine::Object::DestroyImmediate(hubObject);
    progression.reset();
    app.RunFrames(1, kFrame);
    // Nothing is compared: getting through the destructor and the frame without a crash is the
    // check.
    SUCCEED();
}

}  // namespace
