// The branching, grouping, sound and log actions of the authored lists.
// Each branch's lists hold log actions, so the log shows which ran.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "gameplay/data/WorldData.h"
#include "ui/screens/actions/ConditionActions.h"
#include "ui/screens/tutorial/TutorialData.h"
#include "ui/screens/tutorial/TutorialManager.h"

namespace Vitrel::UI::Test {
namespace {

// Answers from what was saved complete.
struct TutorialRecords final : Corvane::Tutorial::ITutorialSaveSystem {
    void SaveTutorialState(const std::string& id, bool isComplete) override { done[id] = isComplete; }
    // Each save takes effect at once, so there is nothing to hold back or flush around a bulk
    // save.
    void BeginBulkSave() override {}
    void EndBulkSave() override {}
    // An id never saved counts as not completed. The count check comes first so that asking does
    // not insert an entry through the index operator.
    bool IsTutorialCompleted(const std::string& id) override { return done.count(id) && done[id]; }
    std::map<std::string, bool> done;
};

class ListActions : public GameFlow {
protected:
    void WriteActions() override {
        // Makes one log action per word: Say_first writes "said first", and so on. No word is the
        // beginning of another, which keeps the substring counts in Said apart.
        for (const char* line : {"first", "other", "playing", "menu", "paired", "cancelled", "grouped"})
            WriteAction(std::string("Say_") + line, "LogAction", std::string(R"("_message": "said )") + line + "\"");
        WriteAction("FirstBoot", "IfFirstBootAction", Lists("FirstBootActions", "first", "OtherwiseActions", "other"));
        WriteAction("DuringGameplay", "IfDuringGameplay",
                    Lists("DuringGameplayActions", "playing", "OtherwiseActions", "menu"));
        WriteAction("Reconnect", "ReconnectCoopAction", Lists("OnSuccessActions", "paired", "OnCancelActions", "cancelled"));
        // The same lists as Reconnect plus a platform flag, so any difference in the answer comes
        // from the gate alone.
        WriteAction("ReconnectPcOnly", "ReconnectCoopAction",
                    Lists("OnSuccessActions", "paired", "OnCancelActions", "cancelled") +
                        R"(, "m_enabledPlatformFlags": 16)");
        WriteAction("Disconnect", "OnControllerDisconnectLaunchPopupAction", R"("m_actions": [{"$ref": "Actions/Say_grouped"}])");
        WriteAction("ReconnectControllers", "ReconnectCoopControllersAction",
                    R"("m_actions": [{"$ref": "Actions/Say_grouped"}])");
        WriteAction("Click", "PlayAudioAction", R"("_audioProvider": {"$ref": "Audio/Provider"}, "_audio": "UIMenuClick")");
        WriteAction("Hum", "PlayAudioLoopAction", R"("_audioProvider": {"$ref": "Audio/Provider"}, "_audio": "UIMenuClick")");
        // Has no provider on purpose, to cover the case where there is nothing to play through.
        WriteAction("Silent", "PlayAudioAction", R"("_audio": "UIMenuClick")");
        WriteAction("Braces", "ErrorAction", R"("_message": "bad {0} value")");
    }
    // Builds the JSON for two fields, each a list with one reference to a Say_ action. Passing
    // "first" for a refers to Actions/Say_first. There is no trailing comma, so a caller that adds
    // a field must supply one.
    static std::string Lists(const char* first, const char* a, const char* second, const char* b) {
        return std::string("\"") + first + R"(": [{"$ref": "Actions/Say_)" + a + R"("}], ")" + second +
               R"(": [{"$ref": "Actions/Say_)" + b + "\"}]";
    }
    // Counts over the whole log since the test began, so expected numbers add up from step to step
    // and do not restart after each action.
    int Said(const std::string& what) const {
        int n = 0;
        const std::string text = log.Text(), needle = "said " + what;
        // Each search starts one character past the last hit, so repeated lines are all counted
        // and the loop ends when none is left.
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    }
};

TEST_F(ListActions, FirstBootRunsTheFirstBootListUntilTheFirstPlayTutorialIsDoneOrSkipped) {
    EXPECT_TRUE(Action("FirstBoot")->Do(nullptr)) << "no tutorial runner: a first boot";
    EXPECT_EQ(Said("first"), 1);

    auto tutorial = std::make_shared<Corvane::Tutorial::TutorialData>();
    // The tutorial takes its name from the action's own constant, so the runner knows it under the
    // name the action asks for.
    tutorial->SetName(Actions::IfFirstBootAction::FirstPlayTutorial);
    auto file = std::make_shared<Corvane::Tutorial::TutorialDataFile>();
    file->m_allTutorials = {tutorial};
    TutorialRecords records;
    auto* runner = Engine::GameObject::Create("Tutorials")->AddComponent<Corvane::Tutorial::TutorialManager>();
    runner->Initialise(file, &records);
    Action("FirstBoot")->Do(nullptr);
    EXPECT_EQ(Said("first"), 2) << "not yet played";
    // Skipping makes the tutorial count as done, so the next run takes the otherwise list and the
    // first count stays at 2.
    runner->Skip();
    Action("FirstBoot")->Do(nullptr);
    EXPECT_EQ(Said("first"), 2);
    EXPECT_EQ(Said("other"), 1) << "a skip marks it done";
}

TEST_F(ListActions, DuringGameplayFollowsTheCurrentWorldAndNotAWorldThatEnded) {
    Action("DuringGameplay")->Do(nullptr);
    EXPECT_EQ(Said("menu"), 1);
    // An empty world record is enough: the branch depends on there being a current world, not on
    // what it holds.
    session->SetCurrentWorld(std::make_shared<Gameplay::WorldData>());
    Action("DuringGameplay")->Do(nullptr);
    EXPECT_EQ(Said("playing"), 1);
    session->EndGameplay(true);
    Action("DuringGameplay")->Do(nullptr);
    EXPECT_EQ(Said("menu"), 2) << "the ended world is no longer current";
    EXPECT_EQ(Said("playing"), 1);
}

TEST_F(ListActions, ReconnectCoopTriesWhateverTheGateAndAnswersTheGate) {
    struct Case {
        const char* action;
        bool answer;
    };
    // Both cases write to the same log, so the expected count rises with each one: 1 after the
    // first, 2 after the second.
    int cancels = 0;
    for (Case c : {Case{"Reconnect", true}, Case{"ReconnectPcOnly", false}}) {
        // The answer is the platform gate's, not the outcome of the attempt: the first case
        // answers true although the co-op was cancelled, and the second answers false although its
        // cancel list ran.
        EXPECT_EQ(Action(c.action)->Do(nullptr), c.answer) << c.action;
        EXPECT_EQ(Said("cancelled"), ++cancels) << c.action << ": no device layer, so no co-op";
        EXPECT_EQ(Said("paired"), 0);
    }
}

TEST_F(ListActions, GroupsRunTheirListAndTheControllersGroupOnlyWhenCalledWithoutItem) {
    EXPECT_TRUE(Action("Disconnect")->Do(nullptr));
    EXPECT_EQ(Said("grouped"), 1);
    // The cast to the concrete type is needed for the call without an item further down, which is
    // a separate overload from the one taking an item.
    auto controllers = std::dynamic_pointer_cast<Actions::ReconnectCoopControllersAction>(Action("ReconnectControllers"));
    ASSERT_NE(controllers, nullptr);
    EXPECT_TRUE(controllers->Do(nullptr));
    EXPECT_EQ(Said("grouped"), 1) << "the item form is the gate alone";
    // Only this form runs the list, which takes the count from 1 to 2.
    controllers->Do();
    EXPECT_EQ(Said("grouped"), 2);
}

TEST_F(ListActions, SoundsPlayEveryTimeThroughTheirOwnProvider) {
    Action("Click")->Do(nullptr);
    Action("Click")->Do(nullptr);
    Action("Hum")->Do(nullptr);
    EXPECT_TRUE(Action("Silent")->Do(nullptr)) << "no provider: nothing to play, no fault";
    // The recorded lines carry the sound's numeric id, so the expected text is built from the enum
    // and does not depend on its value.
    const std::string click = std::to_string(static_cast<int>(Audio::AudioId::UIMenuClick));
    // Two clicks give two separate lines, the loop adds its own suffix, and the action without a
    // provider leaves no line.
    EXPECT_EQ(sounds.lines, (Strings{"play " + click, "play " + click, "play " + click + " loop"}));
}

TEST_F(ListActions, AnErrorLineKeepsItsBracesAsText) {
    Action("Braces")->Do(nullptr);
    // The message must reach the log as it was written. If it were taken as a format string, the
    // {0} would be read as a placeholder.
    EXPECT_TRUE(Logged("bad {0} value")) << log.Text();
}

}  // namespace
}  // namespace Vitrel::UI::Test
