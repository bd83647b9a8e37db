// The library's steps and conditions on a simulated clock, run by the real
// runner: when routine steps end, what instant steps do, and how
// conditions answer.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/runtime/Time.h"
#include "ui/screens/tutorial/TutorialConditions.h"
#include "ui/screens/tutorial/TutorialInstantActions.h"
#include "ui/screens/tutorial/TutorialRoutineActions.h"
#include "ui/screens/tutorial/TutorialTargetActions.h"

namespace Corvane::Tutorial::Test {
namespace {

// Drives steps and conditions through the real runner frame by frame and reads the outcome from
// the shared journal and save. FrameItEnds puts the step under test in front of a note step, so
// the first journal entry marks the frame in which the step let the tutorial go on. Tests that
// need more control build their own runner, activate it and advance the frames themselves.
// Tutorials that must not start by themselves are given a condition that is not met.
class StepsTest : public RunnerTest {
protected:
    // Runs a tutorial of `step` then a note, and answers the frame (from 1)
    // in which the note was written, or 0 within `limit` frames.
    int FrameItEnds(std::shared_ptr<ATutorialAction> step, int limit = 200, double dt = 1.0 / 60.0) {
        auto runner = MakeRunner(MakeFile({MakeTutorial("T", {std::move(step), std::make_shared<NoteStep>("end", journal)})}),
                                 &save);
        // Activating does not count as a frame: the step starts in frame 1, so a step that needs
        // no wait gives 1.
        runner->Activate();
        int ended = 0;
        for (int frame = 1; frame <= limit && !ended; ++frame) {
            Frames(1, dt);
            // This relies on the journal being empty at the start; an entry left from an earlier
            // run would end the count at frame 1.
            if (!journal.empty()) ended = frame;
        }
        return ended;
    }
};

TEST_F(StepsTest, RoutineStepsEndWhenTheirWaitIsOver) {
    auto frames = [](int n) {
        auto step = std::make_shared<WaitForFramesAction>();
        step->m_frames = n;
        return step;
    };
    auto simple = [](SimpleCoroutineAction::CoroutineTypes type) {
        auto step = std::make_shared<SimpleCoroutineAction>();
        step->m_type = type;
        return step;
    };
    auto seconds = [](float s) {
        auto step = std::make_shared<WaitForSecondsAction>();
        step->m_duration = s;
        return step;
    };
    using T = SimpleCoroutineAction::CoroutineTypes;
    // A wait of n frames starts in frame 1 and ends in frame n + 1, so 3 frames gives 4, while
    // zero and negative counts end in frame 1. The last case needs five more frames of 0.1 s after
    // the first to reach 0.5 s, hence 6.
    struct Case {
        const char* name;
        std::shared_ptr<ATutorialAction> step;
        int frame;
        double dt = 1.0 / 60.0;
    } cases[] = {
        {"0 frames ends at once", frames(0), 1},
        {"-3 frames ends at once", frames(-3), 1},
        {"1 frame ends in the next", frames(1), 2},
        {"3 frames", frames(3), 4},
        {"no wait", simple(T::None), 1},
        {"end of frame ends with the frame it started in", simple(T::WaitForEndOfFrame), 1},
        {"next frame", simple(T::WaitForNextFrame), 2},
        {"0.5 s of real time at 10 frames a second", seconds(0.5f), 6, 0.1},
    };
    for (Case& c : cases) {
        // The previous case left its "end" in the journal, which would make this one seem to
        // finish at once.
        journal.clear();
        EXPECT_EQ(FrameItEnds(c.step, 200, c.dt), c.frame) << c.name;
        // A fresh runner for the next case.
        Engine::Object::DestroyImmediate(Corvane::Tutorial::TutorialManager::Instance()->gameObject());
    }
}

TEST_F(StepsTest, GameTimeWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsRun) {
    auto gameTime = std::make_shared<WaitForSecondsAction>();
    gameTime->m_duration = 1.0f;
    // The step counts real time unless told otherwise, as in the 0.5 s case above.
    gameTime->m_realtime = false;
    Engine::Time::SetTimeScale(0.0f);
    // 180 frames of 1/60 s pass without the note, so the answer is 0. The runner stays alive with
    // its wait pending.
    EXPECT_EQ(FrameItEnds(gameTime, 180), 0) << "3 s of real time passed";
    // Game time moves again and the same wait carries on: 60 frames make up its one second, and
    // one more allows for rounding.
    Engine::Time::SetTimeScale(1.0f);
    Frames(61);
    EXPECT_EQ(journal, std::vector<std::string>{"end"});
}

TEST_F(StepsTest, AMetConditionEndsTheWaitInTheSameFrame) {
    auto met = std::make_shared<FlagCondition>(true);
    auto wait = std::make_shared<WaitForConditionAction>();
    wait->m_condition = met;
    EXPECT_EQ(FrameItEnds(wait), 1);
    // A single question is enough: the step ends, and the note follows, in the frame that asked
    // it.
    EXPECT_EQ(met->asked, 1);
}

TEST_F(StepsTest, AConditionNotYetMetIsAskedOnceAFrameUntilItIs) {
    auto later = std::make_shared<FlagCondition>(false);
    auto wait = std::make_shared<WaitForConditionAction>();
    wait->m_condition = later;
    auto runner = MakeRunner(MakeFile({MakeTutorial("T", {wait, std::make_shared<NoteStep>("end", journal)})}), &save);
    runner->Activate();
    Frames(4);
    EXPECT_EQ(later->asked, 4);
    // The step shares this condition object, so changing the flag here is seen the next time it
    // asks.
    later->met = true;
    Frames();
    EXPECT_EQ(journal, std::vector<std::string>{"end"});
}

// Skip finishes both tutorials, including "U", which never started because its condition is not
// met. The wait in "T" is still pending at that point.
TEST_F(StepsTest, AWaitThatOutlivesSkipEndsLaterAndDoesNothing) {
    auto wait = std::make_shared<WaitForSecondsAction>();
    wait->m_duration = 0.5f;
    auto runner = MakeRunner(MakeFile({MakeTutorial("T", {wait, std::make_shared<NoteStep>("end", journal)}),
                                       MakeTutorial("U", {std::make_shared<NoteStep>("u", journal)},
                                                    {std::make_shared<FlagCondition>(false)})}),
                             &save);
    runner->Activate();
    Frames();
    runner->Skip();
    EXPECT_TRUE(runner->IsTutorialFinished("T") && runner->IsTutorialFinished("U"));
    // The count is taken after Skip's own saves. The 60 frames that follow last one second, past
    // the half-second wait, so a late note or write would show.
    const int writes = save.writes;
    Frames(60);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(save.writes, writes);
    EXPECT_EQ(runner->ActiveTutorial(), nullptr);
}

TEST_F(StepsTest, ConditionsAnswer) {
    auto yes = std::make_shared<FlagCondition>(true);
    auto no = std::make_shared<FlagCondition>(false);
    auto orOf = [](auto a, auto b) {
        auto c = std::make_shared<OrCondition>();
        c->m_condition1 = a;
        c->m_condition2 = b;
        return c;
    };
    auto invert = std::make_shared<InvertCondition>();
    invert->m_condition = std::make_shared<CommentCondition>();

    auto shortCut = orOf(yes, no);
    EXPECT_TRUE(shortCut->IsConditionMet());
    // This has to be checked before the next lines, which ask the same "no" object.
    EXPECT_EQ(no->asked, 0) << "the second is not asked when the first is met";
    EXPECT_TRUE(orOf(no, yes)->IsConditionMet());
    EXPECT_FALSE(orOf(no, no)->IsConditionMet());
    // A comment condition is met by itself, so its inverse is not.
    EXPECT_FALSE(invert->IsConditionMet());
    EXPECT_TRUE(CommentCondition().IsConditionMet());
}

TEST_F(StepsTest, TutorialCompletedConditionAsksTheRunner) {
    auto unsaved = MakeTutorial("Unsaved", {});
    // "Unsaved" completes without being recorded, so a true answer for it has to come from the
    // runner's state and not from the save.
    unsaved->m_saveOnComplete = false;
    auto runner = MakeRunner(MakeFile({unsaved, MakeTutorial("Waiting", {}, {std::make_shared<FlagCondition>(false)})}),
                             &save);
    runner->Activate();
    Frames();
    TutorialCompletedCondition condition;
    struct Case {
        const char* id;
        bool met;
    };
    // An id the runner does not know counts as not completed.
    for (const Case& c : {Case{"Unsaved", true}, Case{"Waiting", false}, Case{"Unknown", false}}) {
        condition.m_tutorialId = c.id;
        EXPECT_EQ(condition.IsConditionMet(), c.met) << c.id;
    }
}

TEST_F(StepsTest, StepsThatMarkResetAndBracketSavesWriteOnceInsideTheBracket) {
    auto begin = std::make_shared<TutorialBulkSaveAction>();
    auto end = std::make_shared<TutorialBulkSaveAction>();
    // A bulk step opens the bracket by default; clearing the flag makes this one close it.
    end->m_isBegin = false;
    auto complete = std::make_shared<CompleteTutorialAction>();
    complete->m_tutorialId = "Other";
    auto reset = std::make_shared<ResetTutorialAction>();
    reset->m_tutorialId = "Done";
    // "Done" is recorded before Load, so it starts as finished and the reset has something to
    // undo.
    save.records["Done"] = true;
    auto runner = MakeRunner(MakeFile({MakeTutorial("T", {begin, complete, reset, end}),
                                       MakeTutorial("Other", {}, {std::make_shared<FlagCondition>(false)}),
                                       MakeTutorial("Done", {}, {std::make_shared<FlagCondition>(false)})}),
                             &save);
    runner->Load();
    runner->Activate();
    Frames();
    // The order follows the steps: complete records "Other", reset records "Done" as false, and
    // "T" records itself after its last step, outside the bracket. That makes three saves but two
    // writes.
    EXPECT_EQ(save.saves, (std::vector<std::string>{"Other=true", "Done=false", "T=true"}));
    EXPECT_EQ(save.writes, 2) << "the bracketed saves in one write, then the tutorial's own";
    EXPECT_EQ(State(*runner, "Done"), TutorialStates::Idle);
}

TEST_F(StepsTest, ATargetStepWithoutItsTargetLogsAndStillEnds) {
    LogLines log;
    auto setActive = std::make_shared<SetActiveAction>();
    setActive->m_targetTag = "Missing";
    setActive->m_targetIndex = 2;
    // The missing target does not hold the tutorial up: the step ends in its first frame, and the
    // log names both the tag and the index it looked for.
    EXPECT_EQ(FrameItEnds(setActive), 1);
    EXPECT_EQ(log.Count("Unable to find tutorial target with id Missing and index 2"), 1);
}

TEST_F(StepsTest, DebugLogWritesItsMessageInTheUtilsCategory) {
    // Capturing starts before the runner is made, so the counts below cover the whole run.
    LogLines log;
    auto step = std::make_shared<DebugLogAction>();
    step->m_messageToLog = "tutorial says hello";
    EXPECT_EQ(FrameItEnds(step), 1);
    EXPECT_EQ(log.Count("[Utils]"), 1);
    EXPECT_EQ(log.Count("tutorial says hello"), 1);
}

}  // namespace
}  // namespace Corvane::Tutorial::Test
