// The gameplay document's JSON form, written and read back.
#include <gtest/gtest.h>

#include "gameplay/levels/GameplayProgressionData.h"
#include "platform/saving/SavingTestSupport.h"
#include "platform/saving/SerializerJson.h"

namespace Vitrel::Gameplay {
namespace {

class GameplayDocumentTest : public Tests::SavingTest {
protected:
    SerializerJson serializer;
};

// Board scores are written under the board's name, while hints and game modes are written as bare
// numbers. BossRush is set before Aurora but is expected after it, so the written order does not
// follow the order of the calls.
TEST_F(GameplayDocumentTest, ScoresAreKeyedByBoardNameAndListsArePlainArrays) {
    GameplayProgressionData data;
    data.ToDefault();
    data.TrySetPlayerScore(ScoresSection::BossRush, 90, true);
    // Five thousand million does not fit in 32 bits, so a narrowing anywhere on the way out or
    // back would change the number.
    data.TrySetPlayerScore(ScoresSection::Aurora, 5000000000, false);
    data.addToShownHintsList(VitrelHintId::ScoreToggle);
    data.addToShownHintsList(VitrelHintId::Continue);
    data.AddToShownGameModeHints(GameMode::Endless);
    data.SetBonusModeOpened(true);

    // One false, fifteen more from the loop and the closing true make 17 flags. The true one, at
    // index 16, is BossRush, whose score was set with true as the last argument; Aurora was set
    // with false and stays clear.
    std::string flags = "[false";
    for (int i = 1; i < 16; ++i) flags += ",false";
    flags += ",true]";
    // The lists keep the order of the calls: ScoreToggle then Continue gives [2,1], and Endless
    // gives [3].
    const std::string expected =
        std::string(R"({"$type":"Vitrel.Gameplay.GameplayProgressionData, Vitrel.Game","_scoresDirty":)") + flags +
        R"(,"_playerScores":{"$type":"Vitrel.Std.Dictionary`2[[Vitrel.Gameplay.ScoresSection, Vitrel.Game],)"
        R"([Vitrel.Std.Int64, Vitrel.Std]], Vitrel.Std","Aurora":5000000000,"BossRush":90},)"
        R"("_howToPlaysShown":0,"_worldsOpened":1,"_worldsOpenedHintShown":1,"_endlessModeOpened":false,)"
        R"("_endlessModeOpenedeHintShown":false,"_endlessModeComplete":false,"_endlessModeCompleteHintShown":false,)"
        R"("_bonusModeOpened":true,"_bonusModeOpenedHintShown":false,"_bossRushOpened":false,)"
        R"("_bossRushOpenedHintShown":false,"_shownHintsList":[2,1],"m_shownGameModeHints":[3],"m_nextRateGameWorld":1})";
    const std::string text = serializer.Serialize(data);
    EXPECT_EQ(text, expected);

    auto read = serializer.Deserialize<GameplayProgressionData>(text);
    ASSERT_NE(read, nullptr);
    // Writing the read copy again compares every saved member at once; the accessor checks below
    // then show that the values are also reachable.
    EXPECT_EQ(serializer.Serialize(*read), text);
    EXPECT_EQ(read->PlayerScore(ScoresSection::Aurora), 5000000000);
    EXPECT_TRUE(read->IsScoresDirty(ScoresSection::BossRush));
    EXPECT_TRUE(read->ShownHintsListContains(VitrelHintId::Continue));
    EXPECT_FALSE(read->IsDirty()) << "the dirty flag is not saved";
}

TEST_F(GameplayDocumentTest, ADocumentWithoutAMemberKeepsTheConstructorValue) {
    auto read = serializer.Deserialize<GameplayProgressionData>(
        R"({"$type":"Vitrel.Gameplay.GameplayProgressionData, Vitrel.Game","_scoresDirty":[true],)"
        R"("_playerScores":{"$type":"Vitrel.Std.Dictionary`2[[Vitrel.Gameplay.ScoresSection, Vitrel.Game],)"
        R"([Vitrel.Std.Int64, Vitrel.Std]], Vitrel.Std","Freon":7,"NewBoard":3},"m_shownGameModeHints":[7,"Bonus"]})");
    ASSERT_NE(read, nullptr);
    // The first test writes 1 for this member after ToDefault, so the 0 here shows that reading
    // starts from the constructor's values and does not call ToDefault.
    EXPECT_EQ(read->WorldsOpened(), 0);
    EXPECT_EQ(read->WorldsOpenedHintShown(), 1);
    EXPECT_EQ(read->NextRateGameWorld(), 1);
    // The array holds a single flag, which lands at index 0, the place of KineticHarvest.
    EXPECT_TRUE(read->IsScoresDirty(ScoresSection::KineticHarvest));
    EXPECT_FALSE(read->IsScoresDirty(ScoresSection::Aurora)) << "flags past the array keep their value";
    // The unknown board "NewBoard" neither fails the read nor disturbs its neighbour.
    EXPECT_EQ(read->PlayerScore(ScoresSection::Freon), 7);
    // An enum in a list is accepted both as a number (7 is BossRush) and as a name ("Bonus").
    EXPECT_TRUE(read->ShownGameModeHintsContains(GameMode::BossRush));
    EXPECT_TRUE(read->ShownGameModeHintsContains(GameMode::Bonus));
}

// The entry "Freon":7 is the same one the test above accepts, so the refusal comes from the key
// type named in "$type", String instead of ScoresSection.
TEST_F(GameplayDocumentTest, AScoresDictionaryOfAnotherTypeIsRefused) {
    EXPECT_THROW(serializer.Deserialize<GameplayProgressionData>(
                     R"({"_playerScores":{"$type":"Vitrel.Std.Dictionary`2[[Vitrel.Std.String, Vitrel.Std],)"
                     R"([Vitrel.Std.Int64, Vitrel.Std]], Vitrel.Std","Freon":7}})"),
                 Base::FormatException);
}

}  // namespace
}  // namespace Vitrel::Gameplay
