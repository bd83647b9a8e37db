// The cloud-save handler over the profile's save file in a temporary
// folder, and its merge into a real private user state service.
#include "platform/profiles/ZephronCloudSaveHandler.h"

#include <gtest/gtest.h>

#include "backend/services/PrivateUserStateService.h"
#include "core/json/JSON.h"
#include "platform/saving/SavingTestSupport.h"
#include "platform/saving/SerializerJson.h"
#include "platform/saving/TutorialDocument.h"

namespace Vitrel {
namespace {

using Corvane::Core::JSONObject;
using Corvane::Core::JSONValue;
using Corvane::Zephron::Services::PrivateUserStateService;
using Gameplay::GameMode;
using Gameplay::GameplayProgressionData;
using Gameplay::ScoresSection;
using Gameplay::VitrelHintId;
using Saving::TutorialDocument;

// Turns a whole object into text so that one comparison covers its keys, their order and explicit
// nulls; an extra or missing key fails the test as surely as a wrong value.
std::string Text(const JSONObject& object) { return Corvane::Core::JSON::Serialise(JSONValue(object)); }

// The handler is checked from two sides. Load and save tests read the save file, with the chunk
// number as the last argument, while merge tests read the service, because MergeProgressionData
// returns nothing and leaves its result there.
class CloudSaveHandlerTest : public Tests::SavingTest {
protected:
    void SetUp() override {
        SavingTest::SetUp();
        // This has to come before a test body merges, since the merge stores its documents through
        // this service and the tests read them back from it.
        service->InitialiseLocalData(handler);
    }

    // Inputs are built with the serializer that also reads the results, so tests compare documents
    // without spelling out their stored form.
    std::string Tutorial(const TutorialDocument& tutorial) { return serializer.Serialize(tutorial); }
    std::string Gameplay(const GameplayProgressionData& data) { return serializer.Serialize(data); }
    // The merged documents, as the service now holds them.
    TutorialDocument MergedTutorial() {
        return *serializer.Deserialize<TutorialDocument>(service->GetUserStateData("tutorialSave")->AsString());
    }
    std::unique_ptr<GameplayProgressionData> MergedGameplay() {
        return serializer.Deserialize<GameplayProgressionData>(service->GetUserStateData("gameplaySave")->AsString());
    }

    // GoogleTest builds a new fixture for each test, so no merged document is carried from one
    // test to the next in the service.
    std::shared_ptr<ZephronCloudSaveHandler> handler = std::make_shared<ZephronCloudSaveHandler>();
    std::shared_ptr<PrivateUserStateService> service = std::make_shared<PrivateUserStateService>();
    Gameplay::SerializerJson serializer;
};

TEST_F(CloudSaveHandlerTest, ANewFileHoldsNoVersionNoSyncAndTwoAbsentDocuments) {
    const auto stored = handler->LoadLocalData();
    EXPECT_EQ(stored.Version, std::nullopt);
    EXPECT_FALSE(stored.Synced);
    ASSERT_NE(stored.Data, nullptr);
    // An absent document appears as its key with a null value, not as a missing key.
    EXPECT_EQ(Text(*stored.Data), R"({"gameplaySave":null,"tutorialSave":null})");
}

TEST_F(CloudSaveHandlerTest, SavedDataLieUnderTheirNamesInTheirChunks) {
    JSONObject data;
    data.Set("gameplaySave", "G");
    data.Set("tutorialSave", "T");
    data.Set("other", "O");
    // The one value here that is not a string: its key is written, but reading it back as a string
    // gives none. That is why the checks below need both ContainsKey and Stored.
    data.Set("number", 5);
    handler->SaveLocalData("v3", true, &data);

    EXPECT_EQ(Stored("zeph:us:ver", 1), "v3");
    EXPECT_TRUE(save.Save().GetBool("zeph:us:synced", false, 1));
    EXPECT_EQ(Stored("gameplaySave", 1), "G");
    EXPECT_EQ(Stored("tutorialSave", 3), "T");
    EXPECT_EQ(Stored("other", 0), "O");
    EXPECT_TRUE(save.Save().ContainsKey("number", 0));
    EXPECT_EQ(Stored("number", 0), std::nullopt) << "a value that is not a string is stored as none";

    const auto stored = handler->LoadLocalData();
    EXPECT_EQ(stored.Version, "v3");
    EXPECT_TRUE(stored.Synced);
    // Loading returns just the two named documents; "other" and "number" stay in the file but are
    // not part of the loaded data.
    EXPECT_EQ(Text(*stored.Data), R"({"gameplaySave":"G","tutorialSave":"T"})");
}

TEST_F(CloudSaveHandlerTest, SavingWithoutDataWritesOnlyTheVersionAndTheFlag) {
    handler->SaveLocalData(std::string("v1"), false, nullptr);
    // The test makes no save call of its own before reopening, so SaveLocalData itself must have
    // stored the values.
    save.Reopen();
    EXPECT_EQ(save.Save().GetString("zeph:us:ver", std::nullopt, 1), "v1");
    // Checks for the key, because reading a bool with a false default could not tell a stored
    // false from a missing entry.
    EXPECT_TRUE(save.Save().ContainsKey("zeph:us:synced", 1));
    EXPECT_FALSE(save.Save().ContainsKey("gameplaySave", 1));
    EXPECT_FALSE(save.Save().ContainsKey("tutorialSave", 3));
}

TEST_F(CloudSaveHandlerTest, TheServersCompletedTutorialsAreAdded) {
    JSONObject local, remote;
    local.Set("tutorialSave", Tutorial({{"a", true}, {"b", false}}));
    // The server's true for "b" replaces the local false, while its unfinished "c" is not taken
    // over, so the result is "a" and "b", both true.
    remote.Set("tutorialSave", Tutorial({{"b", true}, {"c", false}}));
    ZephronCloudSaveHandler::MergeProgressionData(*service, &local, &remote);
    EXPECT_EQ(MergedTutorial(), (TutorialDocument{{"a", true}, {"b", true}}));
}

// Each kind of field has its own rule. Counters take the larger side: worlds 3 and 5 give 5,
// how-to-plays 4 and 2 give 4. Opened and shown flags are true if either side has them, and
// game-mode hints are united. Scores, the shown hints list and the next rating world stay local.
TEST_F(CloudSaveHandlerTest, GameplayTakesTheFurthestProgressAndKeepsLocalScores) {
    GameplayProgressionData local;
    local.ToDefault();
    local.SetWorldsOpened(3);
    local.SetEndlessModeOpened(true);
    local.SetHowToPlaysShown(4);
    local.AddToShownGameModeHints(GameMode::Endless);
    local.addToShownHintsList(VitrelHintId::Continue);
    local.TrySetPlayerScore(ScoresSection::Aurora, 500, true);

    GameplayProgressionData remote;
    remote.ToDefault();
    remote.SetWorldsOpened(5);
    remote.SetHowToPlaysShown(2);
    remote.SetBossRushOpenedHintShown(true);
    // BossRush is added before Classic, yet the merged list has Classic (0) ahead of BossRush (7),
    // so appended hints do not follow the order of these calls.
    remote.AddToShownGameModeHints(GameMode::BossRush);
    remote.AddToShownGameModeHints(GameMode::Classic);
    remote.addToShownHintsList(VitrelHintId::ScoreToggle);
    remote.TrySetPlayerScore(ScoresSection::Aurora, 900, true);
    remote.TrySetPlayerScore(ScoresSection::Freon, 100, true);
    remote.SetNextRateGameWorld(-1);

    JSONObject localData, remoteData;
    localData.Set("gameplaySave", Gameplay(local));
    remoteData.Set("gameplaySave", Gameplay(remote));
    ZephronCloudSaveHandler::MergeProgressionData(*service, &localData, &remoteData);

    auto merged = MergedGameplay();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->WorldsOpened(), 5);
    EXPECT_EQ(merged->HowToPlaysShown(), 4);
    EXPECT_TRUE(merged->EndlessModeOpened());
    EXPECT_TRUE(merged->BossRushOpenedHintShown());
    EXPECT_FALSE(merged->BonusModeOpened());

    // Endless was local; Classic and BossRush follow it in game-mode order.
    const std::string text = Gameplay(*merged);
    // Matched on the serialised text because the order of the list matters here, which a
    // membership check would not show.
    EXPECT_NE(text.find(R"("m_shownGameModeHints":[3,0,7])"), std::string::npos) << text;

    // The local 500 stands against the server's higher 900, and the Freon section that only the
    // server has is not created.
    EXPECT_EQ(merged->PlayerScore(ScoresSection::Aurora), 500);
    EXPECT_FALSE(merged->HaveScoreSection(ScoresSection::Freon));
    EXPECT_TRUE(merged->ShownHintsListContains(VitrelHintId::Continue));
    EXPECT_FALSE(merged->ShownHintsListContains(VitrelHintId::ScoreToggle));
    // The server's -1 is dropped; the local side never sets this value and keeps its 1.
    EXPECT_EQ(merged->NextRateGameWorld(), 1);
}

TEST_F(CloudSaveHandlerTest, WithoutAServerCopyBothDocumentsGoBackUnchanged) {
    GameplayProgressionData local;
    local.SetWorldsOpened(2);
    local.TrySetPlayerScore(ScoresSection::BossRush, 90, false);
    const std::string gameplay = Gameplay(local);
    const std::string tutorial = Tutorial({{"a", false}});
    JSONObject localData;
    localData.Set("gameplaySave", gameplay);
    localData.Set("tutorialSave", tutorial);

    ZephronCloudSaveHandler::MergeProgressionData(*service, &localData, nullptr);
    // Compared as text, so the local document must come back character for character, not merely
    // with equal fields.
    EXPECT_EQ(service->GetUserStateData("gameplaySave"), JSONValue(gameplay));
    EXPECT_EQ(service->GetUserStateData("tutorialSave"), JSONValue(tutorial));

    // With nothing stored locally either, the documents start from their defaults.
    auto empty = std::make_shared<PrivateUserStateService>();
    // This service shares the handler, and so the save file, with the one above; the expected
    // defaults show that the result follows the documents passed to the merge.
    empty->InitialiseLocalData(handler);
    JSONObject absent;
    // Covers both forms of absence: "gameplaySave" is present but null, and "tutorialSave" has no
    // key at all.
    absent.Set("gameplaySave", JSONValue());
    ZephronCloudSaveHandler::MergeProgressionData(*empty, &absent, nullptr);
    GameplayProgressionData defaults;
    defaults.ToDefault();
    EXPECT_EQ(empty->GetUserStateData("gameplaySave"), JSONValue(Gameplay(defaults)));
    EXPECT_EQ(empty->GetUserStateData("tutorialSave"), JSONValue(Tutorial({})));
}

// Each document has one bad side, local for gameplay and remote for tutorials, so the readable
// side must win in both directions.
TEST_F(CloudSaveHandlerTest, AnUnreadableSideCountsAsAbsent) {
    Tests::DebugLog log;
    GameplayProgressionData remote;
    remote.SetWorldsOpened(6);
    JSONObject localData, remoteData;
    // Well-formed JSON whose type name cannot be resolved, unlike the remote tutorial text, which
    // does not parse at all; both failures are treated alike.
    localData.Set("gameplaySave", "{\"$type\":\"Vitrel.Gameplay.Missing, Vitrel.Game\"}");
    localData.Set("tutorialSave", Tutorial({{"a", true}}));
    remoteData.Set("gameplaySave", Gameplay(remote));
    remoteData.Set("tutorialSave", "not json");

    ZephronCloudSaveHandler::MergeProgressionData(*service, &localData, &remoteData);
    EXPECT_EQ(MergedTutorial(), (TutorialDocument{{"a", true}}));
    EXPECT_EQ(MergedGameplay()->WorldsOpened(), 6) << "the server's progress merges into defaults";
    // One error for each unreadable side; the readable sides log none.
    EXPECT_EQ(log.Errors().size(), 2u);
    // The kept copy lies in the document's own chunk, under its name with a suffix, so storing the
    // merged document does not overwrite it.
    EXPECT_EQ(Stored("gameplaySave.unreadable", 1), "{\"$type\":\"Vitrel.Gameplay.Missing, Vitrel.Game\"}")
        << "the local text the merge replaces is kept aside";
    EXPECT_FALSE(save.Save().ContainsKey("tutorialSave.unreadable", 3)) << "a remote text is the server's";
}

}  // namespace
}  // namespace Vitrel
