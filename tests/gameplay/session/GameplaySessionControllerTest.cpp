// The play session driving real worlds of the game's content: starts in
// every mode, restarts, continues, the end of play, the unlocks a cleared
// classic world earns and the hints a start marks as seen.
#include "gameplay/session/GameplaySessionController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/Exceptions.h"
#include "engine/runtime/Time.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/levels/EndlessLevelController.h"
#include "tests/gameplay/session/SessionFixture.h"
#include "ui/screens/data/LeaderboardsMenuData.h"

namespace SessionTest {
namespace {

using Vitrel::UI::Data::Content::LeaderboardsMenuData;

// Where `line` is logged at or after `from` as a whole line; npos if not.
size_t LineAt(const std::string& text, const std::string& line, size_t from = 0) {
    // A match inside a longer line fails one of the two boundary checks, and the search resumes
    // one character further on. In "-----\n---" the line "---" is therefore found at 6, not at 0.
    // The start check reads the character before the match even when that lies before `from`, so a
    // search begun in mid-line does not take the rest of that line for a whole one.
    for (size_t at = text.find(line, from); at != std::string::npos; at = text.find(line, at + 1)) {
        const bool starts = at == 0 || text[at - 1] == '\n';
        const bool ends = at + line.size() == text.size() || text[at + line.size()] == '\n';
        if (starts && ends) return at;
    }
    return std::string::npos;
}

// Each row starts a mode from its menu defaults, compares what the session exposes with the row,
// then ends the world so that the next row starts without one.
TEST_F(SessionFlow, EveryModeStartsItsOwnWorldWithItsPlayersAndLives) {
    struct Case {
        GameMode mode;
        ScoresSection board;
        int bats;
        int lives;
        bool endless;
    };
    // The co-op rows differ from their solo counterparts in board, bats and lives: two bats share
    // five lives instead of one bat having three. Classic and TimeTrail both expect the
    // KineticHarvest board, since both start in world 0.
    const Case cases[] = {
        {GameMode::Classic, ScoresSection::KineticHarvest, 1, 3, false},
        {GameMode::TimeTrail, ScoresSection::KineticHarvest, 1, 3, false},
        {GameMode::TimeAttack, ScoresSection::TimeAttack, 1, 3, true},
        {GameMode::Endless, ScoresSection::Endless, 1, 3, true},
        {GameMode::Bonus, ScoresSection::BonusMode, 1, 3, false},
        {GameMode::EndlessCoop, ScoresSection::EndlessCoop, 2, 5, true},
        {GameMode::TimeAttackCoop, ScoresSection::TimeAttackCoop, 2, 5, true},
        {GameMode::BossRush, ScoresSection::BossRush, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        ASSERT_TRUE(StartAndWait(c.mode));
        ASSERT_NE(session->CurrentWorld(), nullptr);
        EXPECT_EQ(session->GameMode(), c.mode);
        EXPECT_EQ(session->CurrentWorld()->ScoresSection(), c.board);
        EXPECT_EQ(LeaderboardsMenuData::CurrentBoardType(), c.board);
        EXPECT_EQ(ActiveBats(), c.bats);
        EXPECT_EQ(session->LivesController()->CurrentLivesAmount(), c.lives);
        // The cast tells an endless level from a fixed one by its runtime type, so the comparison
        // fails in both directions: a fixed level in an endless mode and an endless level in a
        // fixed mode.
        EXPECT_EQ(dynamic_cast<Vitrel::Gameplay::EndlessLevelController*>(SessionLevel()) != nullptr, c.endless);
        EXPECT_NE(session->FragmentController(), nullptr);
        EXPECT_FALSE(session->WorldNameKey().empty());
        EXPECT_FALSE(session->LevelNameKey().empty());
        session->EndGameplay(true);
        // The current board is state outside the session object, so ending play has to reset it;
        // otherwise it would still name the board of a world that is gone.
        EXPECT_EQ(LeaderboardsMenuData::CurrentBoardType(), ScoresSection::Invalid);
        app.RunFrames(1, kFrame);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

TEST_F(SessionFlow, StartAndEndAreLoggedAndEndingLeavesOnlyTheParams) {
    ASSERT_TRUE(StartAndWait(GameMode::Classic));
    std::string text = log.Text();
    const size_t started = LineAt(text, "---");
    ASSERT_NE(started, std::string::npos);
    // The line "---" and its newline take four characters, so an offset of exactly 4 means
    // "Gameplay started" is the very next line, with nothing logged between them.
    EXPECT_EQ(LineAt(text, "Gameplay started", started), started + 4);

    session->EndGameplay(false);
    text = log.Text();  // the capture grows; a copy holds what came so far
    // Each search begins where the previous one matched, so the checks prove the order of the
    // lines and not just their presence.
    const size_t ended = LineAt(text, "EndGameplay", started);
    ASSERT_NE(ended, std::string::npos);
    const size_t stopped = LineAt(text, "Gameplay stopped", ended);
    ASSERT_NE(stopped, std::string::npos);
    EXPECT_EQ(LineAt(text, "---", stopped), stopped + std::string("Gameplay stopped\n").size());
    EXPECT_EQ(worldsEnded, 1);
    EXPECT_EQ(input.mode, Vitrel::InputMode::UI);

    // The world is gone; the mode of the last params stays.
    EXPECT_EQ(session->GameMode(), GameMode::Classic);
    // With no world the accessors must answer null or an empty key instead of failing, because
    // callers can still hold the session after play has ended.
    EXPECT_EQ(session->WorldController(), nullptr);
    EXPECT_EQ(session->ScoreController(), nullptr);
    EXPECT_EQ(session->LivesController(), nullptr);
    EXPECT_EQ(session->ProgressController(), nullptr);
    EXPECT_EQ(session->FragmentController(), nullptr);
    EXPECT_EQ(session->CurrentWorld(), nullptr);
    EXPECT_EQ(session->WorldNameKey(), "");
    EXPECT_EQ(session->LevelNameKey(), "");
}

TEST_F(SessionFlow, AStartBeforeTheResourcesHaveLoadedWaitsForThem) {
    // The test calls StartWorld directly because StartAndWait would first run frames until the
    // resources are there, and the early start would never be exercised.
    ASSERT_EQ(session->Resources(), nullptr);
    session->StartWorld(GameMode::Endless, 0, 0, {}, false);
    EXPECT_EQ(session->WorldController(), nullptr);
    // WaitLevel takes its count of built levels when it is called. That works here because the
    // world does not exist yet, so its first level can only be built during the frames run inside
    // the wait.
    ASSERT_TRUE(WaitLevel());
    EXPECT_EQ(worldsCreated, 1);
    EXPECT_EQ(session->GameMode(), GameMode::Endless);
}

// The credits go 3, 2, 1, 0 over three level restarts, while the level index stays at 2 and each
// rebuilt world begins with 3 lives.
TEST_F(SessionFlow, ThreeLevelRestartsSpendTheCreditsAndRebuildWithFreshLives) {
    ASSERT_TRUE(StartAndWait(GameMode::Classic, 0, 2));
    EXPECT_EQ(session->WorldController()->Credits(), 3);
    for (int restart = 1; restart <= 3; ++restart) {
        // Taking a life first leaves 2, so the later check for 3 shows that the rebuilt world
        // received fresh lives and did not inherit the count.
        session->LivesController()->ChangeCurrentLives(-1);
        // As the game-over flow asks for it: through the world's own callback,
        // which ends that world while it runs.
        session->WorldController()->RestartLevel()();
        ASSERT_TRUE(WaitLevel());
        EXPECT_EQ(session->WorldController()->Credits(), 3 - restart);
        EXPECT_EQ(session->LivesController()->CurrentLivesAmount(), 3);
        EXPECT_EQ(session->ProgressController()->LevelIndex(), 2);
    }
    EXPECT_NE(LineAt(log.Text(), "levelindex 2"), std::string::npos);
    EXPECT_NE(session->StartingParams()->PrevWorldData, nullptr);
    // A level restart does hand over data from the previous world, but with -1 as its lives. The
    // new world still starts with 3, so -1 is not taken as a count to carry over.
    EXPECT_EQ(session->StartingParams()->PrevWorldData->LivesAmount, -1);

    // A world restart gives the credits back and starts at the first level.
    session->RestartWorld();
    ASSERT_TRUE(WaitLevel());
    EXPECT_NE(LineAt(log.Text(), "RestartWorld"), std::string::npos);
    EXPECT_EQ(session->WorldController()->Credits(), 3);
    EXPECT_EQ(session->ProgressController()->LevelIndex(), 0);
    EXPECT_EQ(session->StartingParams()->PrevWorldData, nullptr);
    EXPECT_FALSE(session->StartingParams()->IsRestartLevel);
    // One first start, three level restarts and one world restart make five worlds. The fifth is
    // still running, hence four ended.
    EXPECT_EQ(worldsCreated, 5);
    EXPECT_EQ(worldsEnded, 4);
}

// The score view in the starting params is not updated by a toggle during play. Continuing is what
// copies the ended world's view into them, together with its lives and power.
TEST_F(SessionFlow, TheRunsFirstScoreViewHoldsUntilAContinueCopiesTheWorlds) {
    ASSERT_TRUE(StartAndWait(GameMode::Endless));
    EXPECT_EQ(session->StartingParams()->ScoreViewType, ScoreViewType::Mode);
    session->EndGameplay(true);

    ASSERT_TRUE(StartAndWait(GameMode::Classic));
    EXPECT_EQ(session->StartingParams()->ScoreViewType, ScoreViewType::Mode);
    EXPECT_EQ(session->ScoreController()->CurrentScoreViewType(), ScoreViewType::Mode);
    session->WorldController()->PowerController()->SetPower(0, 250.0f);
    // The toggle moves the view from Mode to World. Without it the view would be the same before
    // and after the continue, and the copy could not be told from the default.
    session->ScoreController()->ScoreTypeToggle();
    ASSERT_EQ(session->ScoreController()->CurrentScoreViewType(), ScoreViewType::World);
    const int lives = session->LivesController()->CurrentLivesAmount();

    // The counter is compared with its own earlier value because the starts above may already have
    // stopped music.
    const int stopsBefore = sound.musicStops;
    session->ContinueToNextWorld();
    EXPECT_GT(sound.musicStops, stopsBefore);
    ASSERT_TRUE(WaitLevel());
    EXPECT_EQ(session->CurrentWorld()->WorldIndex(), 1);
    EXPECT_EQ(session->StartingParams()->ScoreViewType, ScoreViewType::World);
    EXPECT_EQ(session->ScoreController()->CurrentScoreViewType(), ScoreViewType::World);
    EXPECT_EQ(session->LivesController()->CurrentLivesAmount(), lives);
    EXPECT_FLOAT_EQ(session->PowerController()->GetPower(0), 250.0f);
    EXPECT_EQ(session->WorldController()->Credits(), 3);
}

// The flag of EndGameplay decides about the music alone: with false the world goes but its track
// stays current and no stop reaches the sound service.
TEST_F(SessionFlow, EndingWithoutStoppingTheMusicKeepsTheTrack) {
    ASSERT_TRUE(StartAndWait(GameMode::Classic));
    session->ProgressController()->StartGameplay();
    app.RunFrames(2, kFrame);
    const Vitrel::Audio::AudioId track = session->MusicTrackController().CurrentMusicId();
    ASSERT_NE(track, Vitrel::Audio::AudioId::None);
    const int stops = sound.musicStops;
    session->EndGameplay(false);
    EXPECT_EQ(session->MusicTrackController().CurrentMusicId(), track);
    EXPECT_EQ(sound.musicStops, stops);
    // The first call has already ended the world, so this one shows that the track can still be
    // stopped when no world is left.
    session->EndGameplay(true);
    EXPECT_EQ(session->MusicTrackController().CurrentMusicId(), Vitrel::Audio::AudioId::None);
}

// World 9 has no successor. The continue must throw before it tears anything down, so the same
// world object, its track and its board are all still there afterwards.
TEST_F(SessionFlow, ContinuingFromTheLastWorldLeavesItRunning) {
    ASSERT_TRUE(StartAndWait(GameMode::Classic, 9));
    session->ProgressController()->StartGameplay();
    app.RunFrames(2, kFrame);
    Vitrel::Gameplay::WorldController* last = session->WorldController();
    const Vitrel::Audio::AudioId track = session->MusicTrackController().CurrentMusicId();
    const int stops = sound.musicStops;
    EXPECT_THROW(session->ContinueToNextWorld(), Base::NotImplementedException);
    EXPECT_EQ(session->WorldController(), last);
    EXPECT_EQ(session->MusicTrackController().CurrentMusicId(), track);
    EXPECT_EQ(sound.musicStops, stops);
    EXPECT_EQ(worldsEnded, 0);
    // Ending play would have set the board to Invalid, so finding the last world's own board is
    // further proof that no ending took place.
    EXPECT_EQ(LeaderboardsMenuData::CurrentBoardType(), ScoresSection::TheEndOfTheWorld);
}

TEST_F(SessionFlow, AClearedClassicWorldOpensWhatItEarnsOnce) {
    struct Case {
        GameMode mode;
        int world;
        int worldsOpened;  // after clearing, from 1
        bool endless, bonus, bossRush;
    };
    // In classic, clearing world n raises the opened count to n + 2, for example world 2 gives 4,
    // except for world 9, which leaves it at 1. Worlds 0, 2 and 9 also open endless, bonus and
    // boss rush in turn. The same report in TimeTrail or BossRush opens nothing.
    const Case cases[] = {
        {GameMode::Classic, 0, 2, true, false, false},
        {GameMode::Classic, 2, 4, false, true, false},
        {GameMode::Classic, 9, 1, false, false, true},
        {GameMode::Classic, 4, 6, false, false, false},
        {GameMode::TimeTrail, 0, 1, false, false, false},
        {GameMode::BossRush, 0, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.mode)) + " world " + std::to_string(c.world));
        // The progression data outlives the session's worlds, so it is reset for each row;
        // otherwise the unlocks of one row would show up in the next.
        Data().ToDefault();
        Data().SetWorldsOpened(1);
        achievements.lines.clear();
        ASSERT_TRUE(StartAndWait(c.mode, c.world));
        // The progress reports the world complete for progression; twice
        // changes nothing more than once.
        session->ProgressController()->CompleteForProgression.Invoke();
        session->ProgressController()->CompleteForProgression.Invoke();
        EXPECT_EQ(Data().WorldsOpened(), c.worldsOpened);
        EXPECT_EQ(Data().EndlessModeOpened(), c.endless);
        EXPECT_EQ(Data().BonusModeOpened(), c.bonus);
        EXPECT_EQ(Data().BossRushOpened(), c.bossRush);
        int cleared = 0;
        // The comparison yields 0 or 1, so the sum counts the matching lines. It must be 1 in
        // classic although the completion was reported twice.
        for (const std::string& line : achievements.lines) cleared += line.find("cleared") != std::string::npos;
        EXPECT_EQ(cleared, c.mode == GameMode::Classic ? 1 : 0);
        if (c.mode == GameMode::Classic) {
            EXPECT_NE(std::find(achievements.lines.begin(), achievements.lines.end(),
                                "world " + std::to_string(c.world) + " cleared"),
                      achievements.lines.end());
        }
        session->EndGameplay(true);
        app.RunFrames(1, kFrame);
    }
}

TEST_F(SessionFlow, EveryStartMarksTheUnlockHintsAsShown) {
    Data().SetWorldsOpened(3);
    Data().SetEndlessModeOpened(true);
    Data().SetBossRushOpened(true);
    // Clearing the flag after the setters means that the later IsDirty check can be met only by
    // what the start itself changed.
    Data().SetIsDirty(false);
    ASSERT_TRUE(StartAndWait(GameMode::Classic));
    // The worlds hint stores how many opened worlds have been shown, not a yes or no, so it has to
    // equal the 3 set above.
    EXPECT_EQ(Data().WorldsOpenedHintShown(), 3);
    EXPECT_TRUE(Data().EndlessModeOpenedHintShown());
    EXPECT_TRUE(Data().BossRushOpenedHintShown());
    EXPECT_FALSE(Data().BonusModeOpenedHintShown());
    EXPECT_FALSE(Data().EndlessModeCompleteHintShown());
    EXPECT_TRUE(Data().IsDirty());

    // Opened after the start: the restart marks it.
    Data().SetBonusModeOpened(true);
    // No frame runs between the restart and the check, so the hints must be marked within the call
    // itself.
    session->RestartWorld();
    EXPECT_TRUE(Data().BonusModeOpenedHintShown());
}

// The loop plays near the start and the end of the 180 seconds in steps of 0.1 s and crosses the
// middle quickly, which keeps the test short and the measured end precise.
TEST_F(SessionFlow, TimeAttackEndsTheWorldWhenItsThreeMinutesPass) {
    ASSERT_TRUE(StartAndWait(GameMode::TimeAttack));
    bool completed = false;
    float completedAt = 0.0f;
    float played = 0.0f;
    session->WorldController()->WorldCompleted.Add([&](const WorldCompleteData&) {
        completed = true;
        // The event is raised during a frame whose time has not yet been added to `played`, so
        // that frame's delta is added here.
        completedAt = played + Engine::Time::deltaTime();
    });
    session->ProgressController()->StartGameplay();
    // The limit of 200 seconds ends the loop if the world never completes, and the assertion below
    // then reports it.
    while (!completed && played < 200.0f) {
        // Most of the three minutes runs on a faster clock.
        Engine::Time::SetTimeScale(played > 10.0f && played < 170.0f ? 10.0f : 1.0f);
        // A fast frame of 1/3 s at scale 10 counts for about 3.3 s. The last one starts before 170
        // and so ends before 174, which leaves the moment of completion to the fine steps.
        app.RunFrames(1, played > 10.0f && played < 170.0f ? 1.0 / 3.0 : 0.1);
        played += Engine::Time::deltaTime();
    }
    // The time scale is global. It is restored before the assertion, because a failing ASSERT
    // returns from the test at once and would leave it changed.
    Engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(completed);
    EXPECT_GE(completedAt, 180.0f);
    EXPECT_LT(completedAt, 180.5f);
}

TEST_F(SessionFlow, EndingPlayTheFrameABrickBreaksLeavesNothingPending) {
    // A damage dealer that breaks any brick in one hit.
    struct Hammer final : IDamageDealer {
        // The amount is meant to exceed the health of whichever brick comes first, so that a
        // single hit is enough.
        int DamageAmount() const override { return 1000000; }
    } hammer;
    ASSERT_TRUE(StartAndWait(GameMode::Classic));
    session->ProgressController()->StartGameplay();
    app.RunFrames(5, kFrame);
    bool broke = false;
    for (const auto& entity : SessionLevel()->LevelEntitiesController()->BricksController().SpawnedReadonly())
        if (auto brick = std::dynamic_pointer_cast<Brick>(entity); brick && !brick->IsIndestructible())
            if ((broke = brick->HitBrick(&hammer))) break;
    ASSERT_TRUE(broke);
    // Its destruction waits for the end of the frame; the world goes first.
    session->EndGameplay(true);
    // These frames give the destruction queued by the hit the chance to run after its world has
    // gone, which must neither crash nor bring a world back.
    app.RunFrames(3, kFrame);
    EXPECT_EQ(session->WorldController(), nullptr);
}

}  // namespace
}  // namespace SessionTest
