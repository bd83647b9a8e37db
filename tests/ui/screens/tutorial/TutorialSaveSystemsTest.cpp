// Both tutorial saves over real stored settings in a temporary data folder:
// the game's "tutorialSave" document through the saved documents' keeper
// and serializer, and the library's one setting per tutorial.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "TutorialFixture.h"
#include "engine/runtime/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "platform/saving/DataKeeperStoredSettings.h"
#include "platform/saving/SavingTypes.h"
#include "platform/saving/SerializerJson.h"
#include "ui/screens/tutorial/PlayerPrefsTutorialSaveSystem.h"
#include "ui/screens/tutorial/VitrelTutorialSaveSystem.h"

namespace Vitrel::Tutorial::Test {
namespace {

// Checks both save systems by what they leave in storage, with the stored settings redirected to a
// temporary folder. The document-based save runs through a recording keeper, so tests can compare
// the exact text and the number of writes as well as the answers read back. Unloading the stored
// settings stands for a restart: values in memory are dropped and the next read goes to disk. The
// type name below opens each expected document.
constexpr const char* kType =
    "Vitrel.Std.Dictionary`2[[Vitrel.Std.String, Vitrel.Std],[Vitrel.Std.Boolean, Vitrel.Std]], Vitrel.Std";

// Members are appended straight after the type, so a non-empty list has to start with its own
// comma: ,"A":true gives an object with "$type" and then "A".
std::string Document(const std::string& members) { return std::string(R"({"$type":")") + kType + "\"" + members + "}"; }

// The real stored-settings keeper, with every document it is handed kept in order.
class WrittenDocuments final : public IDataKeeper {
public:
    std::optional<std::string> Load(Saving::DataType dataType) override { return m_keeper.Load(dataType); }
    void Save(const std::string& saveFile, Saving::DataType dataType) override {
        // Only tutorial documents are recorded, so a write of another data type would not disturb
        // the counts; it would still reach the real keeper.
        if (dataType == Saving::DataType::Tutorial) written.push_back(saveFile);
        m_keeper.Save(saveFile, dataType);
    }
    void KeepUnreadable(const std::string& text, Saving::DataType dataType) override {
        keptAside.push_back(text);
        m_keeper.KeepUnreadable(text, dataType);
    }
    std::vector<std::string> written, keptAside;

private:
    Gameplay::DataKeeperStoredSettings m_keeper;
};

class SaveSystemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Saving::RegisterSavingTypes();
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-tutorial-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the pattern has to be writable and is
        // the folder's real name only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        Engine::Storage::SetDataFolderOverride(m_folder);
        // Settings loaded before the folder changed are dropped, so the next read comes from the
        // temporary folder.
        Engine::PlayerPrefs::Unload();
    }
    void TearDown() override {
        // Undoes SetUp in an order that matters: the settings are unloaded while the override
        // still holds, and the folder is removed once nothing points to it.
        Engine::PlayerPrefs::Unload();
        Engine::Storage::SetDataFolderOverride({});
        std::filesystem::remove_all(m_folder);
    }

    WrittenDocuments keeper;
    Gameplay::SerializerJson serializer;

private:
    std::filesystem::path m_folder;
};

// Three saves give three documents. The second save of "A" changes its value where it stands, so
// "A" stays ahead of "B" in the last one.
TEST_F(SaveSystemsTest, EachSingleSaveWritesTheWholeDocumentInRecordingOrder) {
    VitrelTutorialSaveSystem save(keeper, serializer);
    save.SaveTutorialState("A", true);
    save.SaveTutorialState("B", false);
    save.SaveTutorialState("A", false);
    ASSERT_EQ(keeper.written.size(), 3u);
    EXPECT_EQ(keeper.written[0], Document(R"(,"A":true)"));
    EXPECT_EQ(keeper.written[2], Document(R"(,"A":false,"B":false)")) << "unindented, \"$type\" first, A before B";
    EXPECT_FALSE(save.IsTutorialCompleted("A"));
    EXPECT_FALSE(save.IsTutorialCompleted("Never"));
}

TEST_F(SaveSystemsTest, ABulkSaveAroundThreeSavesWritesOnceAtItsEnd) {
    VitrelTutorialSaveSystem save(keeper, serializer);
    save.BeginBulkSave();
    for (const char* id : {"One", "Two", "Three"}) save.SaveTutorialState(id, true);
    // The three states are held in memory until the bulk save ends.
    EXPECT_TRUE(keeper.written.empty());
    save.EndBulkSave();
    ASSERT_EQ(keeper.written.size(), 1u);
    EXPECT_EQ(keeper.written[0], Document(R"(,"One":true,"Two":true,"Three":true)"));
}

TEST_F(SaveSystemsTest, TheStoredIdsComeFirstThenTheNewOnesAndARestartReadsThemBack) {
    // The stored ids are deliberately out of alphabetical order, so a save that sorted them would
    // fail the comparison below. This seed passes through the recording keeper too, which is why
    // the test looks at the last document written.
    keeper.Save(Document(R"(,"Zeta":true,"Alpha":false)"), Saving::DataType::Tutorial);
    {
        VitrelTutorialSaveSystem save(keeper, serializer);
        EXPECT_TRUE(save.IsTutorialCompleted("Zeta"));
        EXPECT_FALSE(save.IsTutorialCompleted("Alpha"));
        save.SaveTutorialState("Mid", true);
        EXPECT_EQ(keeper.written.back(), Document(R"(,"Zeta":true,"Alpha":false,"Mid":true)"));
    }
    Engine::PlayerPrefs::Unload();  // a new run reads the stored settings again
    // A second save system over the same keeper has no memory of the first, so "Mid" can only come
    // from storage.
    VitrelTutorialSaveSystem again(keeper, serializer);
    EXPECT_TRUE(again.IsTutorialCompleted("Mid"));
    EXPECT_EQ(again.TutorialStates().size(), 3u);
}

TEST_F(SaveSystemsTest, AnUnreadableStoredDocumentIsKeptAsideAndTheTutorialsStartFromNothing) {
    keeper.Save("{not a document", Saving::DataType::Tutorial);
    VitrelTutorialSaveSystem save(keeper, serializer);  // no longer stops the start
    // Reading the states is what shows the outcome: no entries, and the bad text handed once to
    // KeepUnreadable.
    EXPECT_EQ(save.TutorialStates().size(), 0u);
    EXPECT_EQ(keeper.keptAside, std::vector<std::string>{"{not a document"});

    Engine::Application app;
    auto* runner = Engine::GameObject::Create("Runner")->AddComponent<Corvane::Tutorial::TutorialManager>();
    runner->Initialise(Corvane::Tutorial::Test::MakeFile({Corvane::Tutorial::Test::MakeTutorial("A", {})}), &save);
    // With nothing stored, loading leaves "A" unfinished; Skip then completes it, which triggers
    // the write checked below.
    runner->Load();
    EXPECT_FALSE(runner->IsTutorialFinished("A"));
    runner->Skip();
    EXPECT_EQ(keeper.written.back(), Document(R"(,"A":true)")) << "the next write replaces the unreadable text";
}

TEST_F(SaveSystemsTest, TheStoredSettingsSaveKeepsOneValuePerTutorial) {
    Corvane::Tutorial::PlayerPrefsTutorialSaveSystem save;
    save.SaveTutorialState("Intro", true);
    save.SaveTutorialState("Later", false);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("tutorial.Intro"), 1);
    // The default of -1 separates a stored 0 from a missing key, which a default of 0 would hide.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("tutorial.Later", -1), 0);
    // Completion is not a test for exactly 1: a stored 2 counts as completed, while 0 and an
    // absent key do not.
    Engine::PlayerPrefs::SetInt("tutorial.Two", 2);
    struct Case {
        const char* id;
        bool completed;
    };
    for (const Case& c : {Case{"Intro", true}, Case{"Later", false}, Case{"Two", true}, Case{"Absent", false}})
        EXPECT_EQ(save.IsTutorialCompleted(c.id), c.completed) << c.id;

    save.BeginBulkSave();
    save.SaveTutorialState("Bulk", true);
    Engine::PlayerPrefs::Unload();  // not yet on disk: a restart would not see it
    EXPECT_FALSE(save.IsTutorialCompleted("Bulk"));
    // The unload threw the first "Bulk" value away, so it is saved again inside the bracket that
    // is still open.
    save.SaveTutorialState("Bulk", true);
    save.EndBulkSave();
    // Unloading once more makes both answers below come from disk and not from memory.
    Engine::PlayerPrefs::Unload();
    EXPECT_TRUE(save.IsTutorialCompleted("Bulk")) << "written at the end of the bulk save";
    EXPECT_TRUE(save.IsTutorialCompleted("Intro")) << "single saves were written at once";
}

}  // namespace
}  // namespace Vitrel::Tutorial::Test
