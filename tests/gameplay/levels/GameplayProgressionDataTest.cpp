/*
 * Checks the progression document in memory, with no store behind it: what it holds when new, how
 * its setters report a change, which scores it accepts, and what unlocking and resetting touch.
 * Two kinds of flag are followed. One says the document as a whole has changed, and the other,
 * kept for each score section, says that a score waits for upload. Because preparing a document
 * raises the first flag, tests clear it before the step they judge. Writes to it are also counted
 * through the log, which shows repeated writes that the flag alone would hide.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/runtime/Debug.h"
#include "gameplay/levels/GameplayProgressionData.h"
#include "gameplay/levels/ScoresSectionUtil.h"

namespace {

using namespace Vitrel::Gameplay;

// Logged at each write of the document's dirty flag, the clearing ones included, so
// SetIsDirty(false) adds to the count too.
constexpr const char* kDirtyLine = "GameplayProgressionData set dirty";

// Counts the matches in the text captured so far. Each search resumes one character past the last
// match, or the loop would find the same one for ever.
int DirtyLines(const Engine::ScopedLogCapture& log) {
    int count = 0;
    const std::string& text = log.Text();
    for (auto at = text.find(kDirtyLine); at != std::string::npos; at = text.find(kDirtyLine, at + 1)) ++count;
    return count;
}

// The unlock state, one int per property (flags as 0 or 1), in the order
// HowToPlaysShown, WorldsOpened, WorldsOpenedHintShown, then the eight flags.
std::vector<int> Unlocks(const GameplayProgressionData& data) {
    // Expected lists are compared by position, so a property added or moved here shifts every list
    // in the tests below. The flags widen from bool to int, which brace initialization accepts.
    return {data.HowToPlaysShown(),
            data.WorldsOpened(),
            data.WorldsOpenedHintShown(),
            data.EndlessModeOpened(),
            data.EndlessModeOpenedHintShown(),
            data.EndlessModeComplete(),
            data.EndlessModeCompleteHintShown(),
            data.BonusModeOpened(),
            data.BonusModeOpenedHintShown(),
            data.BossRushOpened(),
            data.BossRushOpenedHintShown()};
}

TEST(GameplayProgressionData, ANewDocumentIsCleanWithNoWorldOpen) {
    // Opened before the document is built, so a dirty write made by the constructor would be
    // counted.
    Engine::ScopedLogCapture log;
    GameplayProgressionData data;
    EXPECT_FALSE(data.IsDirty());
    EXPECT_EQ(DirtyLines(log), 0);
    // The third value, WorldsOpenedHintShown, starts at 1 although no world is open yet.
    EXPECT_EQ(Unlocks(data), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(data.NextRateGameWorld(), 1);
    EXPECT_TRUE(data.AchievementProgression().empty());
    EXPECT_FALSE(data.ShownHintsListContains(VitrelHintId::Continue));
    EXPECT_FALSE(data.ShownGameModeHintsContains(GameMode::Classic));
    for (int s = 0; s < GameplayProgressionData::kScoresSectionCount; ++s) {
        const auto section = static_cast<ScoresSection>(s);
        EXPECT_FALSE(data.HaveScoreSection(section)) << s;
        // A section without a score reads as 0, so only HaveScoreSection tells a missing score
        // from a stored 0.
        EXPECT_EQ(data.PlayerScore(section), 0) << s;
        EXPECT_FALSE(data.IsScoresDirty(section)) << s;
    }
}

TEST(GameplayProgressionData, EverySetterStoresAndMarksDirtyEvenWithTheSameValue) {
    using Set = std::function<void(GameplayProgressionData&, int)>;
    using Get = std::function<int(const GameplayProgressionData&)>;
    // Each row pairs a setter with its getter. The value in other must differ from what a new
    // document holds, or the second half of the loop could not tell a stored value from an
    // untouched one; flags start false and so take 1, and NextRateGameWorld starts at 1 and so
    // takes -1.
    struct {
        const char* name;
        Set set;
        Get get;
        int other;
    } cases[] = {
        {"HowToPlaysShown", [](auto& d, int v) { d.SetHowToPlaysShown(v); },
         [](auto& d) { return d.HowToPlaysShown(); }, 3},
        {"WorldsOpened", [](auto& d, int v) { d.SetWorldsOpened(v); }, [](auto& d) { return d.WorldsOpened(); }, 4},
        {"WorldsOpenedHintShown", [](auto& d, int v) { d.SetWorldsOpenedHintShown(v); },
         [](auto& d) { return d.WorldsOpenedHintShown(); }, 4},
        {"EndlessModeOpened", [](auto& d, int v) { d.SetEndlessModeOpened(v); },
         [](auto& d) { return int(d.EndlessModeOpened()); }, 1},
        {"EndlessModeOpenedHintShown", [](auto& d, int v) { d.SetEndlessModeOpenedHintShown(v); },
         [](auto& d) { return int(d.EndlessModeOpenedHintShown()); }, 1},
        {"EndlessModeComplete", [](auto& d, int v) { d.SetEndlessModeComplete(v); },
         [](auto& d) { return int(d.EndlessModeComplete()); }, 1},
        {"EndlessModeCompleteHintShown", [](auto& d, int v) { d.SetEndlessModeCompleteHintShown(v); },
         [](auto& d) { return int(d.EndlessModeCompleteHintShown()); }, 1},
        {"BonusModeOpened", [](auto& d, int v) { d.SetBonusModeOpened(v); },
         [](auto& d) { return int(d.BonusModeOpened()); }, 1},
        {"BonusModeOpenedHintShown", [](auto& d, int v) { d.SetBonusModeOpenedHintShown(v); },
         [](auto& d) { return int(d.BonusModeOpenedHintShown()); }, 1},
        {"BossRushOpened", [](auto& d, int v) { d.SetBossRushOpened(v); },
         [](auto& d) { return int(d.BossRushOpened()); }, 1},
        {"BossRushOpenedHintShown", [](auto& d, int v) { d.SetBossRushOpenedHintShown(v); },
         [](auto& d) { return int(d.BossRushOpenedHintShown()); }, 1},
        {"NextRateGameWorld", [](auto& d, int v) { d.SetNextRateGameWorld(v); },
         [](auto& d) { return d.NextRateGameWorld(); }, -1},
    };
    for (const auto& c : cases) {
        GameplayProgressionData data;
        Engine::ScopedLogCapture log;
        // Writes back the value already held: the setter does not compare, so even this marks the
        // document dirty and logs one line.
        c.set(data, c.get(data));
        EXPECT_TRUE(data.IsDirty()) << c.name;
        EXPECT_EQ(DirtyLines(log), 1) << c.name;

        // Without this clear the flag would still be up from the first write, and the check after
        // the second would prove nothing.
        data.SetIsDirty(false);
        c.set(data, c.other);
        EXPECT_EQ(c.get(data), c.other) << c.name;
        EXPECT_TRUE(data.IsDirty()) << c.name;
        // The setter's write, the clear and the second write.
        EXPECT_EQ(DirtyLines(log), 3) << c.name;
    }
}

// While a score waits for upload, only a strictly better one replaces it: higher in most of the
// sections tried here, lower in BossRush. Against a waiting 500, an offer of 500 is refused and
// 600 is taken; against a waiting BossRush 90, 80 is taken. Once the stored score is uploaded, any
// offer in the table replaces it, even a worse one.
TEST(GameplayProgressionData, AScoreWaitingForUploadIsReplacedOnlyByABetterOne) {
    struct {
        const char* name;
        ScoresSection section;
        int64_t stored;
        bool storedWaiting;
        int64_t offered;
        bool offeredWaiting;
        // Serves twice: as the value TrySetPlayerScore returns and as the document's dirty flag
        // afterwards, since a refused score must leave the document unchanged.
        bool accepted;
        int64_t kept;
        // An accepted offer brings its own upload flag along, so 600 offered as uploaded ends the
        // waiting; a refused one leaves the stored flag as it was.
        bool keptWaiting;
    } cases[] = {
        {"waiting 500, 400 is worse", ScoresSection::Aurora, 500, true, 400, true, false, 500, true},
        {"waiting 500, 500 is no better", ScoresSection::Aurora, 500, true, 500, true, false, 500, true},
        {"waiting 500, 600 is better", ScoresSection::Aurora, 500, true, 600, true, true, 600, true},
        {"waiting 500, 600 stored as uploaded", ScoresSection::Endless, 500, true, 600, false, true, 600, false},
        {"BossRush waiting 90, 100 is slower", ScoresSection::BossRush, 90, true, 100, true, false, 90, true},
        {"BossRush waiting 90, 90 is no faster", ScoresSection::BossRush, 90, true, 90, true, false, 90, true},
        {"BossRush waiting 90, 80 is faster", ScoresSection::BossRush, 90, true, 80, true, true, 80, true},
        {"uploaded 500, 400 replaces it", ScoresSection::Aurora, 500, false, 400, true, true, 400, true},
        {"BossRush uploaded 90, 100 replaces it", ScoresSection::BossRush, 90, false, 100, false, true, 100, false},
    };
    for (const auto& c : cases) {
        GameplayProgressionData data;
        // The first score of an empty section goes in whatever its value. A failure stops the test
        // here, because the offer below needs a stored score to be measured against.
        ASSERT_TRUE(data.TrySetPlayerScore(c.section, c.stored, c.storedWaiting)) << c.name;
        data.SetIsDirty(false);

        EXPECT_EQ(data.TrySetPlayerScore(c.section, c.offered, c.offeredWaiting), c.accepted) << c.name;
        EXPECT_EQ(data.PlayerScore(c.section), c.kept) << c.name;
        EXPECT_EQ(data.IsScoresDirty(c.section), c.keptWaiting) << c.name;
        EXPECT_EQ(data.IsDirty(), c.accepted) << c.name;
    }
}

TEST(GameplayProgressionData, TheFirstScoreOfASectionIsAlwaysStoredAndTouchesNoOtherSection) {
    GameplayProgressionData data;
    // The score 0 is chosen because an empty section also reads as 0: a store that compared the
    // new score with that reading would find it no better and refuse it.
    EXPECT_TRUE(data.TrySetPlayerScore(ScoresSection::BossRush, 0, true));
    EXPECT_TRUE(data.HaveScoreSection(ScoresSection::BossRush));
    EXPECT_EQ(data.PlayerScore(ScoresSection::BossRush), 0);
    EXPECT_TRUE(data.IsScoresDirty(ScoresSection::BossRush));
    EXPECT_FALSE(data.HaveScoreSection(ScoresSection::BonusMode));
    EXPECT_FALSE(data.IsScoresDirty(ScoresSection::BonusMode));
}

TEST(GameplayProgressionData, ClearingTheUploadFlagMarksDirtyOnlyWhenItWasSet) {
    GameplayProgressionData data;
    data.TrySetPlayerScore(ScoresSection::Freon, 500, true);
    data.SetIsDirty(false);

    // Only the waiting flag goes and the score of 500 stays. The flag is part of the document, so
    // dropping it counts as a change.
    data.SetScoresNotDirty(ScoresSection::Freon);
    EXPECT_FALSE(data.IsScoresDirty(ScoresSection::Freon));
    EXPECT_TRUE(data.IsDirty());
    EXPECT_EQ(data.PlayerScore(ScoresSection::Freon), 500);

    data.SetIsDirty(false);
    // Opened after the clear above, which logs a line of its own. The second call finds the upload
    // flag already down and must write nothing, unlike the plain setters, which mark dirty even
    // for an equal value.
    Engine::ScopedLogCapture log;
    data.SetScoresNotDirty(ScoresSection::Freon);
    EXPECT_FALSE(data.IsDirty());
    EXPECT_EQ(DirtyLines(log), 0);
}

TEST(GameplayProgressionData, ReAddingAShownHintOrModeStillMarksDirty) {
    GameplayProgressionData data;
    data.addToShownHintsList(VitrelHintId::Continue);
    data.AddToShownGameModeHints(GameMode::Endless);
    EXPECT_TRUE(data.ShownHintsListContains(VitrelHintId::Continue));
    EXPECT_FALSE(data.ShownHintsListContains(VitrelHintId::ScoreToggle));
    EXPECT_TRUE(data.ShownGameModeHintsContains(GameMode::Endless));
    EXPECT_FALSE(data.ShownGameModeHintsContains(GameMode::EndlessCoop));

    // The flag is cleared before each repeated add, so each one has to raise it by itself. Adding
    // an entry that is already there keeps it in place and still counts as a change.
    data.SetIsDirty(false);
    data.addToShownHintsList(VitrelHintId::Continue);
    EXPECT_TRUE(data.IsDirty());
    data.SetIsDirty(false);
    data.AddToShownGameModeHints(GameMode::Endless);
    EXPECT_TRUE(data.IsDirty());
    EXPECT_TRUE(data.ShownHintsListContains(VitrelHintId::Continue));
    EXPECT_TRUE(data.ShownGameModeHintsContains(GameMode::Endless));
}

// A document with scores, hints and a rate-game world of its own, which
// neither reset nor unlock may touch.
GameplayProgressionData PlayedDocument() {
    GameplayProgressionData data;
    data.TrySetPlayerScore(ScoresSection::NeonMines, 1234, true);
    data.addToShownHintsList(VitrelHintId::ScoreToggle);
    data.AddToShownGameModeHints(GameMode::Bonus);
    // A new document holds 1 here, so -1 would expose a reset that also covered this value.
    data.SetNextRateGameWorld(-1);
    // Handed out clean, so a dirty flag seen later comes from the caller's own steps.
    data.SetIsDirty(false);
    return data;
}

// The values mirror those set in PlayedDocument, and the two functions have to change together.
void ExpectPlayedPartKept(const GameplayProgressionData& data) {
    EXPECT_EQ(data.PlayerScore(ScoresSection::NeonMines), 1234);
    EXPECT_TRUE(data.IsScoresDirty(ScoresSection::NeonMines));
    EXPECT_TRUE(data.ShownHintsListContains(VitrelHintId::ScoreToggle));
    EXPECT_TRUE(data.ShownGameModeHintsContains(GameMode::Bonus));
    EXPECT_EQ(data.NextRateGameWorld(), -1);
}

TEST(GameplayProgressionData, UnlockAllOpensEverythingAndKeepsScoresAndHints) {
    auto data = PlayedDocument();
    // Starts after the document is prepared, so the lines counted below come from UnlockAll alone.
    Engine::ScopedLogCapture log;
    data.UnlockAll();
    EXPECT_EQ(Unlocks(data), (std::vector<int>{8, 10, 10, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(data.IsDirty());
    // One line for each of the eleven values in Unlocks: every value is written once, and nothing
    // else marks the document dirty.
    EXPECT_EQ(DirtyLines(log), 11);
    ExpectPlayedPartKept(data);
}

TEST(GameplayProgressionData, ToDefaultOpensOneWorldAndKeepsScoresAndHints) {
    auto data = PlayedDocument();
    // Moves all eleven unlock values away from their defaults, for example 8 against 0 and 10
    // against 1, so a value the reset leaves out would show.
    data.UnlockAll();
    data.SetIsDirty(false);
    Engine::ScopedLogCapture log;
    data.ToDefault();
    // Differs from a new document in one place: WorldsOpened is 1 here and 0 after construction.
    EXPECT_EQ(Unlocks(data), (std::vector<int>{0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Reset through the setters, so a reset document is saved on the next frame.
    EXPECT_TRUE(data.IsDirty());
    EXPECT_EQ(DirtyLines(log), 11);
    ExpectPlayedPartKept(data);
}

TEST(GameplayProgressionData, SectionsPastTheBoardsAreRefusedWithALoggedError) {
    // A TimeTrail world has no board: its section is Invalid.
    const ScoresSection timeTrail = ScoresSectionUtil::GetScoresSectionByGameMode(GameMode::TimeTrail);
    // Three ways out of range: the Count marker, the section that a mode without a board maps to,
    // and a negative number.
    for (auto section : {ScoresSection::Count, timeTrail, static_cast<ScoresSection>(-1)}) {
        SCOPED_TRACE(static_cast<int>(section));
        GameplayProgressionData data;
        Engine::ScopedLogCapture log;
        EXPECT_FALSE(data.TrySetPlayerScore(section, 10, true));
        EXPECT_FALSE(data.IsScoresDirty(section));
        data.SetScoresNotDirty(section);
        EXPECT_FALSE(data.HaveScoreSection(section));
        EXPECT_FALSE(data.IsDirty());
        // Four calls take the bad section but three errors are logged, so at least one of them
        // refuses without logging.
        EXPECT_EQ(log.Count(Engine::LogType::Error), 3) << log.Text();
        // A refused section must not land on a neighbour's flag either, so each valid section is
        // looked at as well.
        for (int s = 0; s < GameplayProgressionData::kScoresSectionCount; ++s)
            EXPECT_FALSE(data.IsScoresDirty(static_cast<ScoresSection>(s)));
    }
    Engine::ScopedLogCapture log;
    // A temporary document is enough, as only the log is read. The message must name both the
    // method and the section, by its name and not its number.
    GameplayProgressionData().TrySetPlayerScore(ScoresSection::Invalid, 10, true);
    EXPECT_NE(log.Text().find("GameplayProgressionData.TrySetPlayerScore: Invalid is not a leaderboard section"),
              std::string::npos)
        << log.Text();
}

}  // namespace
