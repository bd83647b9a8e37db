// The achievements over authored lists: which are built, how each kind of
// condition is met by the events play reports, and the list's validation.
#include "gameplay/levels/AchievementsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "engine/content/Resources.h"
#include "engine/render/RenderContent.h"
#include "gameplay/data/DataContentTypes.h"
#include "gameplay/entities/AchievementEventArgs.h"
#include "gameplay/levels/AchievementsDataList.h"
#include "gameplay/levels/LevelsContentTypes.h"
#include "tests/gameplay/levels/AchievementsTestSupport.h"

namespace {

using namespace Vitrel::Gameplay;
using AchievementsTest::AchievementsLines;
using Corvane::Core::ConsoleSeverity;
using Event = std::shared_ptr<const Vitrel::AchievementEventArgs>;

// The platform these tests run as: entries carrying this flag are built, while one for PC and PS4
// only is left out.
constexpr auto kAndroid = AchievementPlatform::ANDROID;

// Builds an entry with a single condition. The title is made from the id, so the log checks can
// name it, as in TITLE_BallsGalore. A null condition is passed on unchanged, which the test of bad
// lists uses.
AchievementData One(AchievementId id, std::shared_ptr<AchievementConditionData> condition,
                    AchievementPlatform platforms = kAndroid) {
    return AchievementData(id, std::string("TITLE_") + ToString(id), "DESCRIPTION", 10, platforms, {std::move(condition)});
}

// Level and world are counted from zero. The defaults give an ordinary classic level of the first
// world.
Event LevelComplete(int level, int world = 0, GameMode mode = GameMode::Classic) {
    return std::make_shared<AchievmentEventArgsLevelComplete>(level, world, mode);
}
// Spawned and Collected carry amounts that a condition adds up over a level, unlike Balls, which
// carries the number on the field at that moment.
Event Spawned(int n) { return std::make_shared<AchievmentEventArgsFragmentsSpawned>(n); }
Event Collected(int n) { return std::make_shared<AchievmentEventArgsFragmentsCollected>(n); }
Event LevelStarted() { return std::make_shared<AchievmentEventArgsLevelStarted>(); }
Event Gust() { return std::make_shared<AchievementEventArgsGustUsed>(); }
Event Vortex() { return std::make_shared<AchievementEvenArgsVortexUsed>(); }
Event Storm() { return std::make_shared<AchievementEventArgsShardStormTriggered>(); }
// The world is an index from zero while the world-clear condition is authored from one, so
// Cleared(2) meets a setting of 3.
Event Cleared(int world) { return std::make_shared<AchievementEventArgsWorldCleared>(world); }
Event WorldStarted(int world, bool creditUsed) {
    return std::make_shared<AchievementEventArgsWorldStarted>(world, creditUsed);
}
Event BossRush(float seconds) { return std::make_shared<AchievementEventArgsBossRushCompleted>(seconds); }
Event Score(GameMode mode, int64_t score) { return std::make_shared<AchievementEventArgsReachedScore>(mode, score); }
Event Balls(int n) { return std::make_shared<AchievementEventArgsBallsOnFieldChanged>(n); }

TEST(AchievementsController, BuildsOnlyTheAchievementsOfThisPlatformAndSaysHowMany) {
    // Captures from before the construction, because the controller logs its count while it is
    // being built.
    AchievementsLines lines;
    AchievementsController controller({
        One(AchievementId::Overkill, std::make_shared<AchievementConditionDataOverkill>()),
        One(AchievementId::StormWarning, std::make_shared<AchievementConditionDataShardStormTriggered>(),
            AchievementPlatform::PC | AchievementPlatform::PS4),
        One(AchievementId::TheBoss, std::make_shared<AchievementConditionDataTheBoss>(600.0f),
            AchievementPlatform::PC | kAndroid),
    });
    EXPECT_EQ(controller.Count(), 2u);
    EXPECT_EQ(lines.Messages(ConsoleSeverity::Info),
              std::vector<std::string>{"Achievements Controller initialised with achievement count of 2"});
    // The storm completes nothing: no condition of the PC-only entry listens.
    controller.RegisterEvent(*Storm());
    EXPECT_EQ(lines.CountStartingWith("Achievement condition completed"), 0);
    // The storm above must have left the controller working: an event that a built entry listens
    // for still completes that entry, and the other one stays open.
    controller.RegisterEvent(AchievementEventArgsOverkill());
    EXPECT_TRUE(controller.IsAchievementCompleted(AchievementId::Overkill));
    EXPECT_FALSE(controller.IsAchievementCompleted(AchievementId::TheBoss));
}

TEST(AchievementsController, AConditionMetBeforeAnyEventCompletesQuietlyDuringConstruction) {
    AchievementsLines lines;
    // A threshold of 0 is met by zero balls, so the condition holds before any event has arrived.
    AchievementsController controller({One(AchievementId::BallsGalore, std::make_shared<AchievementConditionDataBallsOnField>(0))});
    EXPECT_TRUE(controller.IsAchievementCompleted(AchievementId::BallsGalore));
    // The order is part of the check: first the condition, then its achievement, then the
    // controller's count. The count still includes the finished achievement. The lines say "marked
    // as completed" alone, without the "completed" lines that play adds.
    EXPECT_EQ(lines.Messages(ConsoleSeverity::Info),
              (std::vector<std::string>{"Achievement condition marked as completed: AchievementConditionBallsOnField",
                                        "Achievement marked as completed: TITLE_BallsGalore",
                                        "Achievements Controller initialised with achievement count of 1"}));
    // Three balls would meet the threshold too, but a condition that is already complete must not
    // announce itself again.
    controller.RegisterEvent(*Balls(3));
    EXPECT_EQ(lines.CountStartingWith("Achievement completed"), 0) << "it was never completed by play";
}

TEST(AchievementsController, CompletionIsLoggedOnceWithTheTitle) {
    AchievementsLines lines;
    AchievementsController controller({One(AchievementId::TwiceAsNice, std::make_shared<AchievementConditionDataBallsOnField>(2))});
    // Drops the line written during construction, so the list compared below holds just what the
    // events caused.
    lines.Clear();
    controller.RegisterEvent(*Balls(1));
    EXPECT_FALSE(controller.IsAchievementCompleted(AchievementId::TwiceAsNice));
    controller.RegisterEvent(*Balls(2));
    // Also at or above the threshold of 2. The exact list of four lines shows that this event
    // added nothing after the previous one had completed the achievement.
    controller.RegisterEvent(*Balls(3));
    EXPECT_TRUE(controller.IsAchievementCompleted(AchievementId::TwiceAsNice));
    // Completion runs from the inside out: the condition reports and is marked, and only then does
    // its achievement report and get marked.
    EXPECT_EQ(lines.Messages(ConsoleSeverity::Info),
              (std::vector<std::string>{"Achievement condition completed: AchievementConditionBallsOnField",
                                        "Achievement condition marked as completed: AchievementConditionBallsOnField",
                                        "Achievement completed: TITLE_TwiceAsNice",
                                        "Achievement marked as completed: TITLE_TwiceAsNice"}));
}

TEST(AchievementsController, AnAchievementWaitsForAllItsConditionsAndOneEventReachesEveryListener) {
    // Both storm achievements hear the one storm although the first
    // completes, and stops listening, during its dispatch.
    AchievementsController controller({
        One(AchievementId::StormWarning, std::make_shared<AchievementConditionDataShardStormTriggered>()),
        One(AchievementId::Overkill, std::make_shared<AchievementConditionDataShardStormTriggered>()),
        AchievementData(AchievementId::Shardenfreude, "T", "D", 50, kAndroid,
                        {std::make_shared<AchievementConditionDataShardStormTriggered>(),
                         std::make_shared<AchievementConditionDataOverkill>()}),
    });
    // Three achievements listen for this one event, four conditions in all counting the overkill
    // one. Removing a finished listener during the dispatch must not make a later one miss the
    // event.
    controller.RegisterEvent(*Storm());
    EXPECT_TRUE(controller.IsAchievementCompleted(AchievementId::StormWarning));
    EXPECT_TRUE(controller.IsAchievementCompleted(AchievementId::Overkill));
    EXPECT_FALSE(controller.IsAchievementCompleted(AchievementId::Shardenfreude));
    // The storm is not repeated: the third achievement keeps its first condition as met and needs
    // just the second one now.
    controller.RegisterEvent(AchievementEventArgsOverkill());
    EXPECT_TRUE(controller.IsAchievementCompleted(AchievementId::Shardenfreude));
}

TEST(AchievementsController, EachConditionKindIsMetByItsOwnRule) {
    // One event and the state expected right after it. Checking after each event catches a
    // condition that is met too early, which a check at the end would miss.
    struct Step {
        Event event;
        bool completedAfter;
    };
    // The name appears in failure messages. The condition is the authored setting, from which the
    // controller builds what it tracks.
    struct Case {
        const char* name;
        std::shared_ptr<AchievementConditionData> condition;
        std::vector<Step> steps;
    };
    // The numbers are picked so that a missed restart changes the result. In the second case the
    // sums carried over would be 53 of 60, about 88 percent, and miss; restarted, 27 of 30 is
    // exactly 90 and meets. In the third, 76 collected of 30 would meet, while 26 of 30 is about
    // 87 percent and does not. In the boss and bonus case the gust must still count at level 3:
    // had an earlier level cleared it, level 3 would complete the achievement one step too soon.
    const Case cases[] = {
        {"20 of 30 fragments miss 90 percent at the level's end",
         std::make_shared<AchievementConditionDataFragmentsCollectedOnLevelEnd>(90.0f),
         {{LevelStarted(), false}, {Spawned(20), false}, {Collected(20), false}, {Spawned(10), false},
          {LevelComplete(0), false}}},  // 20 of 30: not met; the sums restart
        {"the sums restart after a level that was not met",
         std::make_shared<AchievementConditionDataFragmentsCollectedOnLevelEnd>(90.0f),
         {{Spawned(30), false}, {Collected(26), false}, {LevelComplete(0), false},
          {Collected(27), false}, {Spawned(30), false}, {LevelComplete(1), true}}},
        {"a level start restarts the sums",
         std::make_shared<AchievementConditionDataFragmentsCollectedOnLevelEnd>(90.0f),
         {{Collected(50), false}, {LevelStarted(), false}, {Spawned(30), false}, {Collected(26), false},
          {LevelComplete(0), false}}},
        {"a level without fragments does not meet it",
         std::make_shared<AchievementConditionDataFragmentsCollectedOnLevelEnd>(90.0f),
         {{LevelStarted(), false}, {LevelComplete(0), false}}},
        {"old school: a gust resets, a clean level meets",
         std::make_shared<AchievementConditionDataOldSchool>(),
         {{Gust(), false}, {LevelComplete(2), false}, {LevelComplete(3), true}}},
        {"old school: vortex and storm count as well",
         std::make_shared<AchievementConditionDataOldSchool>(),
         {{Vortex(), false}, {LevelComplete(0), false}, {Storm(), false}, {LevelComplete(1), false},
          {LevelComplete(2), true}}},
        {"old school: boss and bonus levels neither meet nor reset",
         std::make_shared<AchievementConditionDataOldSchool>(),
         {{Gust(), false}, {LevelComplete(7), false}, {LevelComplete(8), false}, {LevelComplete(8, 9), false},
          {LevelComplete(7, 3, GameMode::TimeTrail), false}, {LevelComplete(3), false}, {LevelComplete(4), true}}},
        {"old school: level 7 of the last world is an ordinary level",
         std::make_shared<AchievementConditionDataOldSchool>(), {{LevelComplete(7, 9), true}}},
        {"the boss: 600.5 s meets a limit of 600.5",
         std::make_shared<AchievementConditionDataTheBoss>(600.5f), {{BossRush(600.5f), true}}},
        {"the boss: 600.5 s does not meet 600, and is forgotten",
         std::make_shared<AchievementConditionDataTheBoss>(600.0f),
         {{BossRush(600.5f), false}, {Storm(), false}, {BossRush(599.0f), true}}},
        {"world clear: world index 2 meets the third world",
         std::make_shared<AchievementConditionDataWorldClear>(3), {{Cleared(1), false}, {Cleared(2), true}}},
        {"world clear: world index 2 meets no other",
         std::make_shared<AchievementConditionDataWorldClear>(4), {{Cleared(2), false}, {Cleared(4), false}}},
        {"reach score: other modes are not heard",
         std::make_shared<AchievementConditionDataReachScore>(GameMode::Endless, 1000),
         {{Score(GameMode::Classic, 5000), false}, {Score(GameMode::EndlessCoop, 5000), false},
          {Score(GameMode::Endless, 999), false}, {Score(GameMode::Endless, 1000), true}}},
        {"untouchaball: a world cleared without a credit",
         std::make_shared<AchievementConditionDataUntouchaball>(),
         {{WorldStarted(0, true), false}, {Cleared(0), false}, {WorldStarted(1, false), false}, {Cleared(1), true}}},
        {"balls on the field: at least the setting",
         std::make_shared<AchievementConditionDataBallsOnField>(5), {{Balls(4), false}, {Balls(0), false}, {Balls(6), true}}},
    };
    // Limits in the table are inclusive: a boss rush of 600.5 s meets 600.5, and a score of 1000
    // meets 1000 while 999 does not. A failed attempt leaves nothing behind, so the storm after a
    // rush that was too slow does not complete it, but a later rush of 599 s does.
    for (const Case& c : cases) {
        // Adds the row's name to a failure inside the loop, which would otherwise give just the
        // step number.
        SCOPED_TRACE(c.name);
        // A new controller for each row, so no sums, remembered gusts or completions carry over
        // from the row before. The id is arbitrary here; the condition alone decides the result.
        AchievementsController controller({One(AchievementId::MarchingOn, c.condition)});
        int step = 0;
        for (const Step& s : c.steps) {
            controller.RegisterEvent(*s.event);
            // A non-fatal check, so the remaining steps still run and a failure shows where the
            // row first went wrong.
            EXPECT_EQ(controller.IsAchievementCompleted(AchievementId::MarchingOn), s.completedAfter) << "step " << step;
            ++step;
        }
    }
}

TEST(AchievementsController, TwentySevenOfThirtyFragmentsMeetNinetyPercent) {
    AchievementsController controller(
        {One(AchievementId::FringeBenefit, std::make_shared<AchievementConditionDataFragmentsCollectedOnLevelEnd>(90.0f))});
    controller.RegisterEvent(*LevelStarted());
    controller.RegisterEvent(*Spawned(30));
    // Collects one at a time, so the condition has to add up 27 separate events. 27 of 30 is
    // exactly 90 percent, which shows that the limit itself counts as met.
    for (int i = 0; i < 27; ++i) controller.RegisterEvent(*Collected(1));
    EXPECT_FALSE(controller.IsAchievementCompleted(AchievementId::FringeBenefit)) << "met only at the level's end";
    // The comparison is made on this event. The level number plays no part in this condition.
    controller.RegisterEvent(*LevelComplete(4));
    EXPECT_TRUE(controller.IsAchievementCompleted(AchievementId::FringeBenefit));
}

TEST(AchievementsController, BadListsFailConstruction) {
    // A null condition is refused when the controller is built, not later when an event would
    // reach it.
    EXPECT_THROW(AchievementsController({One(AchievementId::Overkill, nullptr)}), Base::ArgumentNullException);
    // The two entries share an id but have different conditions, so it is the id alone that makes
    // them a duplicate.
    EXPECT_THROW(AchievementsController({One(AchievementId::Overkill, std::make_shared<AchievementConditionDataOverkill>()),
                                         One(AchievementId::Overkill, std::make_shared<AchievementConditionDataOldSchool>())}),
                 Base::ArgumentException);
}

TEST(AchievementsDataList, ValidationWarnsOfEachFaultNamingTheEntry) {
    // One condition object serves several entries, as validation looks at whether an entry has
    // conditions and not at which ones.
    const auto storm = std::make_shared<AchievementConditionDataShardStormTriggered>();
    // The first entry is valid and each one after it has a single fault, so each warning can be
    // traced to its entry. The scores mark the limits: 0 and 100 are refused, while 99 and 1 pass,
    // since those two entries are reported for other faults alone.
    AchievementsDataList list({
        AchievementData(AchievementId::Aurora, "T", "D", 10, kAndroid, {storm}),
        AchievementData(AchievementId::Aurora, "T", "D", 10, kAndroid, {storm}),
        AchievementData(AchievementId::BFF, "", "D", 10, kAndroid, {storm}),
        AchievementData(AchievementId::Freon, "T", "", 10, kAndroid, {storm}),
        AchievementData(AchievementId::TimeLord, "T", "D", 0, kAndroid, {storm}),
        AchievementData(AchievementId::TheBoss, "T", "D", 100, kAndroid, {storm}),
        AchievementData(AchievementId::NeonMines, "T", "D", 99, AchievementPlatform{}, {storm}),
        AchievementData(AchievementId::OldSchool, "T", "D", 1, kAndroid, {}),
    });
    // Starts after the list has been built, so the lines compared are those of OnValidate.
    AchievementsLines lines;
    list.OnValidate();
    // Compares the whole list in order, so an extra warning fails as well. The repeated id is
    // reported once, although two entries carry it.
    EXPECT_EQ(lines.Messages(ConsoleSeverity::Warning),
              (std::vector<std::string>{"Achievements validation - id multiple usage: Aurora",
                                        "Achievements validation - title empty: BFF",
                                        "Achievements validation - description empty: Freon",
                                        "Achievements validation - score invalid: TimeLord",
                                        "Achievements validation - score invalid: TheBoss",
                                        "Achievements validation - platforms not set: NeonMines",
                                        "Achievements validation - conditions not set: OldSchool"}));
}

TEST(AchievementsDataList, TheGamesListHoldsEveryIdOnceAndPassesValidation) {
    // The content types have to be registered before the load below can build the list, its
    // entries and the sprites they refer to.
    Engine::RegisterRenderContent();
    RegisterDataContentTypes();
    RegisterLevelsContentTypes();
    AchievementsLines lines;
    auto list = Engine::Resources::Load<AchievementsDataList>(AchievementsDataList::kPath);
    // Fatal, like the size check after it, because the lines below dereference the list.
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->AchievementsData().size(), 30u);
    for (size_t i = 0; i < list->AchievementsData().size(); ++i) {
        const AchievementData& data = list->AchievementsData()[i];
        // An id equal to its position proves three things at once for 30 entries: none is missing,
        // none is repeated, and they stand in the order of the enum.
        EXPECT_EQ(static_cast<size_t>(data.Id()), i);
        EXPECT_NE(data.Sprite(), nullptr) << ToString(data.Id());
        // An entry not available on this platform would be skipped by the controller and make the
        // count further down fall short of 30.
        EXPECT_TRUE(AchievementPlatformExtensions::IsAvailable(data.Platforms())) << ToString(data.Id());
    }
    list->OnValidate();
    // Building from the real list also checks what validation has no warning for: a null condition
    // would throw here.
    AchievementsController controller(list->AchievementsData());
    EXPECT_EQ(controller.Count(), 30u);
    // Covers loading, validation and construction together, as the capture began before the load.
    EXPECT_TRUE(lines.Messages(ConsoleSeverity::Warning).empty());
    // Releases the loaded content, so tests that run later in the same process do not start with
    // it in the cache.
    Engine::Resources::UnloadAll();
}

}  // namespace
