// Pressing a mode card through the game's input manager: the card readies
// one- or two-player input for its board before its actions run, and runs
// none of them when the input cannot be readied. The device layer under the
// manager journals what it is asked and answers as each case says.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "input/InputManager.h"
#include "shell/frame/FrameEventsProvider.h"
#include "shell/startup/NullStartupNeighbours.h"
#include "ui/screens/data/ModeMenuItemData.h"
#include "ui/screens/data/ScreenDataFixture.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace {

using Vitrel::UI::Data::ModeMenuItemData;

// Submits mode cards against an InputManager whose device layer is PairingDevices. A test sets
// what the two switch calls answer, submits a card, then compares two records: the calls that
// reached the devices and the actions in the fixture's journal. ModeCard joins cards and manager
// through the shared UI/ActionsContext asset, so replacing the manager there changes what the
// cards find.
class PairingDevices final : public Vitrel::INativeInputController {
public:
    Vitrel::IInputVariant* GetInputVariant(int) override { return nullptr; }
    bool SwitchToCoop() override {
        calls.push_back("SwitchToCoop");
        return coopWorks;
    }
    // The flag is part of the recorded text, so passing true where false is expected fails the
    // comparison.
    bool SwitchToSingle(bool forceRebind) override {
        calls.push_back(forceRebind ? "SwitchToSingle(true)" : "SwitchToSingle(false)");
        return singleWorks;
    }
    void SetInputMode(Vitrel::InputMode) override {}
    void StartRumble(int, Vitrel::RumblePattern) override {}
    void StopRumble(int, Vitrel::RumblePattern) override {}
    void SetRumbleStrength(int) override {}
    void Pause() override {}
    void Unpause() override {}

    bool coopWorks = true;
    bool singleWorks = true;
    std::vector<std::string> calls;
};

class ModeCard : public Vitrel::UI::Test::ScreenData {
protected:
    // The base constructor has already registered the content types and written
    // UI/ActionsContext.json, so the context can be loaded here. Cards refer to the same path,
    // which is how they find this manager.
    ModeCard() {
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        input = std::make_unique<Vitrel::Input::InputManager>(*hub, time, &devices);
        context = Engine::Resources::Load<Vitrel::UI::Actions::UIActionsContext>("UI/ActionsContext");
        context->SetInputManager(input.get());
    }

    // The two lists name different actions, A and B against C, so the journal tells which list
    // ran.
    std::shared_ptr<ModeMenuItemData> Card(const std::string& name, const std::string& board) {
        return Make<ModeMenuItemData>("Items/" + name, R"({"$type": "Vitrel.UI.Data.ModeMenuItemData",
            "_uiContext": {"$ref": "UI/ActionsContext"}, "_scoresSection": ")" + board + R"(",
            "Actions": [{"$ref": "Actions/A"}, {"$ref": "Actions/B"}], "ActionsIfLocked": [{"$ref": "Actions/C"}]})");
    }

    // The time controller and the devices are declared before input, so they are destroyed after
    // the manager that is built on them.
    Vitrel::NullTimeController time;
    PairingDevices devices;
    Vitrel::FrameEventsProvider* hub = nullptr;
    std::unique_ptr<Vitrel::Input::InputManager> input;
    std::shared_ptr<Vitrel::UI::Actions::UIActionsContext> context;
};

TEST_F(ModeCard, ReadiesTheInputForItsBoardBeforeItsActions) {
    struct Case {
        const char* board;
        bool coopWorks;
        bool singleWorks;
        std::vector<std::string> calls;
        bool runs;
    };
    // StoryMode asks nothing of the devices and runs even when both would refuse. A refused switch
    // is followed by one SwitchToSingle(false): EndlessCoop then makes two calls and runs nothing,
    // although the second succeeds, and a refused BossRush makes the same call twice.
    const Case cases[] = {
        {"StoryMode", false, false, {}, true},
        {"EndlessCoop", true, false, {"SwitchToCoop"}, true},
        {"EndlessCoop", false, true, {"SwitchToCoop", "SwitchToSingle(false)"}, false},
        {"TimeAttackCoop", false, true, {"SwitchToCoop", "SwitchToSingle(false)"}, false},
        {"Endless", false, true, {"SwitchToSingle(false)"}, true},
        {"BossRush", true, false, {"SwitchToSingle(false)", "SwitchToSingle(false)"}, false},
        {"KineticHarvest", false, true, {"SwitchToSingle(false)"}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.board) + (c.coopWorks ? " coop" : "") + (c.singleWorks ? " single" : ""));
        devices.coopWorks = c.coopWorks;
        devices.singleWorks = c.singleWorks;
        // Device calls pile up until cleared here; the journal needs no such step because
        // TakeJournal empties it.
        devices.calls.clear();
        auto card = Card("Card" + std::to_string(n++), c.board);
        ASSERT_NE(card, nullptr);
        card->Submit();
        EXPECT_EQ(devices.calls, c.calls);
        EXPECT_EQ(TakeJournal(), c.runs ? (std::vector<std::string>{"A", "B"}) : std::vector<std::string>{});
    }
}

TEST_F(ModeCard, ALockedCardRunsItsLockedActionsWithoutTouchingInput) {
    // A coop board, because Submit() on it would leave SwitchToCoop in the record.
    auto card = Card("Locked", "EndlessCoop");
    card->SubmitIfLocked();
    EXPECT_TRUE(devices.calls.empty());
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"C"}));
}

TEST_F(ModeCard, GapsInACardsListsAreSkippedWithAWarning) {
    auto card = Make<ModeMenuItemData>("Items/Gappy", R"({"$type": "Vitrel.UI.Data.ModeMenuItemData",
        "_uiContext": {"$ref": "UI/ActionsContext"}, "_scoresSection": "StoryMode",
        "Actions": [null, {"$ref": "Actions/A"}], "ActionsIfLocked": [{"$ref": "Actions/B"}, null]})");
    // Both lists run before the journal is read, giving A and then B. StoryMode lets the card run
    // without readying input.
    card->Submit();
    card->SubmitIfLocked();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Lines("Skipped empty action 0 of Actions in Gappy"), 1);
    EXPECT_EQ(Lines("Skipped empty action 1 of ActionsIfLocked in Gappy"), 1);
}

TEST_F(ModeCard, WithoutAnInputManagerOnlyTheStoryCardRuns) {
    context->SetInputManager(nullptr);
    Card("Story", "StoryMode")->Submit();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A", "B"}));
    // With no manager a coop card runs nothing, and the log names the card's asset, Coop, not its
    // board.
    Card("Coop", "EndlessCoop")->Submit();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(Lines("No input manager to start Coop"), 1);
}

}  // namespace
