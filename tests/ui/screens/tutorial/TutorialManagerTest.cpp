// The runner's per-frame tick, its saves and its answers, over tutorials
// made in code.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "ui/screens/tutorial/TutorialRoutineActions.h"

namespace Corvane::Tutorial::Test {
namespace {

using S = TutorialStates;

std::shared_ptr<NoteStep> Note(const std::string& text, std::vector<std::string>& journal) {
    return std::make_shared<NoteStep>(text, journal);
}

// Two separate reasons for doing nothing: an active runner with no tutorials writes no save, and a
// runner with a ready tutorial stays still until Activate.
TEST_F(RunnerTest, NothingTicksBeforeActivateOrWithAnEmptyList) {
    auto empty = MakeRunner(MakeFile({}), &save);
    empty->Activate();
    Frames(2);
    EXPECT_EQ(save.writes, 0);
    empty->gameObject()->SetActive(false);
    // The first runner goes before the second is made, as both would tick in the same application
    // and share one save.
    Engine::Object::DestroyImmediate(empty->gameObject());

    auto runner = MakeRunner(MakeFile({MakeTutorial("A", {Note("a", journal)})}), &save);
    Frames(2);
    EXPECT_TRUE(journal.empty()) << "inert until activated";
    runner->Activate();
    Frames();
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
}

// An instant step ends inside the call that performs it, so A runs through and completes within
// the tick. The runner is then free while still walking its list, and reaches B in the same pass.
TEST_F(RunnerTest, AllInstantTutorialRunsInOneTickAndFreesTheRunnerForALaterOneTheSameFrame) {
    auto runner = MakeRunner(MakeFile({MakeTutorial("A", {Note("a1", journal), Note("a2", journal)}),
                                       MakeTutorial("B", {Note("b1", journal)})}),
                             &save);
    runner->Activate();
    Frames();
    EXPECT_EQ(journal, (std::vector<std::string>{"a1", "a2", "b1"}));
    EXPECT_EQ(State(*runner, "A"), S::Completed);
    EXPECT_EQ(State(*runner, "B"), S::Completed);
    // One single save per tutorial, in the order they complete.
    EXPECT_EQ(save.saves, (std::vector<std::string>{"A=true", "B=true"}));
    EXPECT_EQ(runner->ActiveTutorial(), nullptr);
}

// Both are ready in the first frame, and list order decides. Frame 1 runs a and starts the wait,
// the wait ends during frame 2 after the runner has ticked, and frame 3 starts B.
TEST_F(RunnerTest, TheEarlierOfTwoReadyTutorialsRunsAndTheLaterWaitsForItsEnd) {
    auto wait = std::make_shared<WaitForFramesAction>();
    wait->m_frames = 1;
    auto runner = MakeRunner(MakeFile({MakeTutorial("A", {Note("a", journal), wait}),
                                       MakeTutorial("B", {Note("b", journal)})}),
                             &save);
    runner->Activate();
    Frames();
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
    EXPECT_EQ(State(*runner, "A"), S::Running);
    EXPECT_TRUE(runner->IsInTutorial());
    Frames();  // the wait ends after the runner's tick; B starts in the next
    Frames();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(State(*runner, "A"), S::Completed);
    EXPECT_FALSE(runner->IsInTutorial());
}

// Skip conditions are checked apart from starting: A holds the runner for the whole test, yet B is
// asked once a frame, three times in three frames.
TEST_F(RunnerTest, SkipConditionsAreAskedForEveryIdleTutorialEveryFrameWhileAnotherRuns) {
    auto hold = std::make_shared<HoldStep>();
    auto notYet = std::make_shared<FlagCondition>(false);
    auto skipB = std::make_shared<FlagCondition>(false);
    // Keeps B from starting by itself, so its completion can only come from the skip list.
    auto neverStarts = std::make_shared<FlagCondition>(false);
    auto runner = MakeRunner(MakeFile({MakeTutorial("A", {hold}),
                                       MakeTutorial("B", {Note("b", journal)}, {neverStarts}, {skipB, notYet})}),
                             &save);
    runner->Activate();
    Frames(3);
    EXPECT_EQ(skipB->asked, 3);
    EXPECT_EQ(notYet->asked, 0) << "the skip list stops at its first false";
    // All skip conditions have to be met. B then goes straight to Completed and is saved without
    // performing its step, so the journal stays empty.
    skipB->met = true;
    notYet->met = true;
    Frames();
    EXPECT_EQ(State(*runner, "B"), S::Completed);
    EXPECT_EQ(save.saves, std::vector<std::string>{"B=true"});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(State(*runner, "A"), S::Running) << "the running tutorial is never skipped";
}

// "All conditions met" would be true of an empty list, so an empty skip list needs its own answer;
// otherwise A would complete in the first frame. The start condition is asked once in each of the
// five frames.
TEST_F(RunnerTest, AnEmptySkipListNeverSkips) {
    auto never = std::make_shared<FlagCondition>(false);
    auto runner = MakeRunner(MakeFile({MakeTutorial("A", {Note("a", journal)}, {never})}), &save);
    runner->Activate();
    Frames(5);
    EXPECT_EQ(State(*runner, "A"), S::Idle);
    EXPECT_EQ(never->asked, 5);
    EXPECT_TRUE(save.saves.empty());
}

// The false record is what makes the tutorial repeatable: during this run UnsavedComplete keeps it
// from starting again, and Load reads the false and returns it to Idle.
TEST_F(RunnerTest, WithoutSaveOnCompleteItFinishesSavesFalseAndIsIdleAfterLoad) {
    auto data = MakeTutorial("A", {Note("a", journal)});
    data->m_saveOnComplete = false;
    auto runner = MakeRunner(MakeFile({data}), &save);
    runner->Activate();
    Frames();
    EXPECT_EQ(State(*runner, "A"), S::UnsavedComplete);
    EXPECT_TRUE(runner->IsTutorialFinished("A"));
    EXPECT_EQ(save.saves, std::vector<std::string>{"A=false"});
    Frames(3);
    EXPECT_EQ(journal.size(), 1u) << "done until the next load";
    runner->Load();
    EXPECT_EQ(State(*runner, "A"), S::Idle);
    // No second Activate is needed; the runner stays active through Load.
    Frames();
    EXPECT_EQ(journal.size(), 2u) << "it runs again after a load";
}

// Skip completes every tutorial, whether running or idle, as one bulk save, which the save counts
// as a single write although it records three states.
TEST_F(RunnerTest, SkipWhileRunningTidiesTheStepFreesTheRunnerAndWritesOnce) {
    auto hold = std::make_shared<HoldStep>();
    auto runner = MakeRunner(MakeFile({MakeTutorial("A", {hold}), MakeTutorial("B", {Note("b", journal)}),
                                       MakeTutorial("C", {Note("c", journal)})}),
                             &save);
    runner->Activate();
    Frames();
    ASSERT_EQ(State(*runner, "A"), S::Running);
    runner->Skip();
    // At least once, not exactly once: a step has to put up with being tidied repeatedly.
    EXPECT_GE(hold->tidied, 1);
    EXPECT_EQ(runner->ActiveTutorial(), nullptr);
    EXPECT_FALSE(runner->IsInTutorial());
    for (const char* id : {"A", "B", "C"}) EXPECT_TRUE(runner->IsTutorialFinished(id)) << id;
    EXPECT_EQ(save.writes, 1);
    EXPECT_EQ(save.saves, (std::vector<std::string>{"A=true", "B=true", "C=true"}));
    // End reports through Finished; were the runner still listening, it would move on from a
    // tutorial that it has already let go.
    hold->End();  // an abandoned step that ends later reaches nobody
    Frames();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(save.writes, 1);
}

// Finished covers more than Completed: a disabled tutorial counts although it never ran, and so
// does one that is done but unsaved. An unknown name is not finished. The idle one in the middle
// does not hold up those after it in the list.
TEST_F(RunnerTest, IsTutorialFinishedAnswers) {
    auto disabled = MakeTutorial("Disabled", {Note("d", journal)});
    disabled->m_isEnabled = false;
    auto unsaved = MakeTutorial("Unsaved", {Note("u", journal)});
    unsaved->m_saveOnComplete = false;
    auto never = std::make_shared<FlagCondition>(false);
    auto runner = MakeRunner(MakeFile({disabled, MakeTutorial("Idle", {}, {never}), unsaved,
                                       MakeTutorial("Done", {Note("x", journal)})}),
                             &save);
    runner->Activate();
    Frames();
    struct Case {
        const char* id;
        bool finished;
    };
    for (const Case& c : {Case{"Disabled", true}, Case{"Idle", false}, Case{"Unsaved", true}, Case{"Done", true},
                          Case{"Unknown", false}})
        EXPECT_EQ(runner->IsTutorialFinished(c.id), c.finished) << c.id;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "d"), 0) << "a disabled tutorial never starts";
}

// The runner walks its list and not its names, so both run; the lookup by name keeps the later of
// the two.
TEST_F(RunnerTest, TwoTutorialsOfOneNameBothRunAndTheIdReachesTheLater) {
    auto first = MakeTutorial("Twin", {Note("first", journal)});
    auto second = MakeTutorial("Twin", {Note("second", journal)});
    // Gives the twins different end states, so the state found by name tells which one was
    // reached: the first would show Completed.
    second->m_saveOnComplete = false;
    auto runner = MakeRunner(MakeFile({first, second}), &save);
    runner->Activate();
    Frames();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(runner->Find("Twin")->CurrentState(), S::UnsavedComplete);
    EXPECT_EQ(runner->AllTutorials().size(), 2u);
}

// With no save system Load stops before touching any state, so A stays Completed instead of
// falling back to Idle.
TEST_F(RunnerTest, LoadWithoutASaveSystemSaysSoAndChangesNothing) {
    LogLines log;
    auto runner = MakeRunner(MakeFile({MakeTutorial("A", {Note("a", journal)})}), nullptr);
    runner->Activate();
    Frames();
    ASSERT_EQ(State(*runner, "A"), S::Completed);
    runner->Load();
    EXPECT_EQ(log.Count("Unable to load state for TutorialManager - no SaveSystem linked!"), 1);
    EXPECT_EQ(State(*runner, "A"), S::Completed);
    runner->Skip();  // saves are skipped without a save system
    // Asking for a save does not stop the reset: the state still returns to Idle with nowhere to
    // write it.
    runner->ResetAll(true);
    EXPECT_EQ(State(*runner, "A"), S::Idle);
}

// U runs to its end in the first tick, then A holds the runner. After Load each state comes from
// the records alone: U was saved as false and A has no record, so both are Idle, while B's true
// makes it Completed.
TEST_F(RunnerTest, LoadAbandonsTheRunningTutorialAndFollowsTheSave) {
    auto hold = std::make_shared<HoldStep>();
    auto unsaved = MakeTutorial("U", {Note("u", journal)});
    unsaved->m_saveOnComplete = false;
    auto runner = MakeRunner(MakeFile({unsaved, MakeTutorial("A", {hold}), MakeTutorial("B", {})}), &save);
    save.records["B"] = true;
    runner->Activate();
    Frames();
    ASSERT_EQ(State(*runner, "A"), S::Running);
    // U's completion has already written once, so the count is compared with this value and not
    // with zero.
    const int writes = save.writes;
    runner->Load();
    EXPECT_EQ(State(*runner, "U"), S::Idle);
    EXPECT_EQ(State(*runner, "A"), S::Idle);
    EXPECT_EQ(State(*runner, "B"), S::Completed);
    EXPECT_EQ(runner->ActiveTutorial(), nullptr);
    EXPECT_GE(hold->tidied, 1);
    EXPECT_EQ(save.writes, writes) << "loading never saves";
}

// Marking changes the state and the save but leaves the runner on its current step. Resetting also
// releases the runner if that tutorial is the active one.
TEST_F(RunnerTest, ResetAndMarkByIdSaveAndAnUnknownIdIsLoggedAndChangesNothing) {
    auto hold = std::make_shared<HoldStep>();
    auto runner = MakeRunner(MakeFile({MakeTutorial("A", {hold}), MakeTutorial("B", {}, {std::make_shared<FlagCondition>(false)})}),
                             &save);
    runner->Activate();
    Frames();
    runner->MarkAndSaveCompleted("A");
    EXPECT_EQ(State(*runner, "A"), S::Completed);
    EXPECT_TRUE(runner->IsInTutorial()) << "a running tutorial marked completed keeps running its steps";
    runner->ResetTutorial("A");
    EXPECT_EQ(State(*runner, "A"), S::Idle);
    EXPECT_FALSE(runner->IsInTutorial()) << "resetting the running tutorial abandons it";
    EXPECT_EQ(save.saves, (std::vector<std::string>{"A=true", "A=false"}));

    LogLines log;
    // A copy, so that later saves would show up as a difference.
    const auto before = save.saves;
    runner->ResetTutorial("Nope");
    runner->MarkAndSaveCompleted("Nope");
    // One line from each of the two calls.
    EXPECT_EQ(log.Count("Nope"), 2);
    EXPECT_EQ(save.saves, before);
    EXPECT_EQ(State(*runner, "B"), S::Idle);
}

// The argument decides only whether the reset is saved; the states return to Idle either way.
TEST_F(RunnerTest, ResetAllReturnsEveryTutorialToIdleAndSavesInOneWriteWhenAsked) {
    auto runner = MakeRunner(MakeFile({MakeTutorial("A", {}), MakeTutorial("B", {})}), &save);
    runner->Activate();
    Frames();
    const int writes = save.writes;
    runner->Deactivate();
    runner->ResetAll(false);
    // No write happens, so the save still holds the old records until the second call.
    EXPECT_EQ(save.writes, writes);
    EXPECT_EQ(State(*runner, "A"), S::Idle);
    runner->ResetAll(true);
    // Two tutorials, one write: the records go through a bulk save.
    EXPECT_EQ(save.writes, writes + 1);
    EXPECT_EQ(save.records, (std::map<std::string, bool>{{"A", false}, {"B", false}}));
}

}  // namespace
}  // namespace Corvane::Tutorial::Test
