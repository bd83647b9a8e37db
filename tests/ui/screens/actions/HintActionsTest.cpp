// The hint actions over the real input manager, whose menu inputs the
// popups are answered with, the saved progression and the screen stack.
#include "GameFlowFixture.h"
#include "engine/content/ContentType.h"
#include "shell/startup/IUIInput.h"
#include "ui/menus/popups/PopupsContentTypes.h"
#include "ui/screens/data/ScreensDataContentTypes.h"
#include "ui/screens/generic/GenericScreenContentTypes.h"
#include "ui/screens/framework/MenuHeader.h"
#include "ui/screens/framework/UIContentData.h"
#include "ui/screens/framework/UIViewData.h"

namespace Vitrel::UI::Test {
namespace {

// An action that writes its name to the journal of the test.
class JournalAction final : public Actions::AbstractUIAction {
public:
    // The actions are built from content files, so the test cannot hand each one its journal. A
    // shared static pointer takes that place and is valid only between SetUp and TearDown.
    static inline Strings* journal = nullptr;
    bool Do(const std::shared_ptr<Data::IUIItemData>&) override {
        // Outside a running test the pointer is null and the action still succeeds, only without
        // writing.
        if (journal) journal->push_back(name);
        return true;
    }
    std::string name;
};

class HintActions : public GameFlow {
protected:
    // The content types and the journal pointer are in place before the base set-up runs, so
    // nothing it does can meet an unregistered type or a missing journal.
    void SetUp() override {
        RegisterScreensDataContentTypes();
        RegisterGenericScreenContentTypes();
        RegisterPopupsContentTypes();
        Engine::ContentType<JournalAction>("Vitrel.Test.JournalAction").Field("name", &JournalAction::name);
        JournalAction::journal = &journal;
        GameFlow::SetUp();
    }
    void TearDown() override {
        // The static pointer outlives the fixture whose vector it points to, so it is cleared
        // before that vector is destroyed.
        JournalAction::journal = nullptr;
        GameFlow::TearDown();
    }
    void WriteMore() override {
        GameFlow::WriteMore();
        // The popups are the game's own, over popup content.
        content.Write("Screens/Popup.json",
                      R"({"$type": "Template", "root": {"name": "Popup", "components": [{"$type": "Vitrel.UI.PopupScreen"}]}})");
    }
    void WriteActions() override {
        // Each file carries its own name as the action's name, so Actions/before.json writes
        // "before" to the journal.
        for (const char* name : {"before", "ifShown", "after"})
            content.Write(std::string("Actions/") + name + ".json",
                          R"({"$type": "Vitrel.Test.JournalAction", "name": ")" + std::string(name) + "\"}");
        // A fragment of JSON fields without outer braces, spliced into several actions below.
        // Every further field joined to it therefore needs its own leading comma.
        const std::string popup = R"("_data": {"$type": "Vitrel.UI.Data.UIViewData", "_modalType": "Popup",
            "_content": {"$type": "Vitrel.UI.Data.Content.PopupContentData", "_uiContext": {"$ref": "UI/ActionsContext"},
                         "_header": {"$type": "Vitrel.UI.Data.Content.MenuHeader"}}})";
        // Each list holds one journal action named after the moment it should run, so the
        // journal's order shows which lists ran and when.
        const std::string lists = R"("_beforeShowHintActions": [{"$ref": "Actions/before"}],
            "_afterShowHintIfShownActions": [{"$ref": "Actions/ifShown"}], "_afterShowHintActions": [{"$ref": "Actions/after"}])";
        WriteAction("Unlocks", "ShowProgressionHints", popup);
        WriteAction("Hint", "ShowGameHintScreenAction", popup + R"(, "_hintId": "ScoreToggle", )" + lists);
        WriteAction("Controller", "ChangeControllerAction", popup + ", " + lists);
        WriteAction("Locked", "ShowHintLockedAction", popup + R"(, "_titleText": "LOCKED_TITLE", "_bodyText": "LOCKED_TEXT")");
        WriteAction("ShowDimmer", "ShowDarkenatorAction");
        WriteAction("PlayEndless", "WorldPlayAction", R"("_gameMode": "Endless")");
    }
    // Returns a reference to the saved progression, so setters called through it change what the
    // actions read, and their records can be read back the same way.
    Gameplay::GameplayProgressionData& Saved() { return *progression.ProgressionData; }
    // The header and text keys of the popup data the last action filled.
    static std::pair<std::string, std::string> Texts(const Data::Content::UIContentData& content) {
        // Content without a header gives an empty title instead of following a null pointer.
        return {content.Header() ? content.Header()->Text() : "", content.TextField()};
    }
    // Reads the content from the entry on top of the stack, so it must be called while the popup
    // is still open. The name only labels a failure.
    const Data::Content::UIContentData& PopupContent(const std::string& actionName) {
        auto* entry = manager->GetCurrentUi().ScreenData.get();
        auto* popup = dynamic_cast<Data::UIViewData*>(entry);
        EXPECT_NE(popup, nullptr) << actionName;
        return *popup->ContentData();
    }
    // Player 1 answers through the first menu input; any other number goes to the second.
    void Submit(int player = 1) { (player == 1 ? input->UIInput1() : input->UIInput2())->Submit.Invoke(); }

    Strings journal;
};

TEST_F(HintActions, EachNewWorldIsAnnouncedInTurnAndInputComesBackAfterTheLast) {
    // With 4 worlds opened and hints shown up to 2, worlds 3 and 4 are due. Their keys pad the
    // number to three digits, so 3 becomes 003.
    Saved().SetWorldsOpened(4);
    Saved().SetWorldsOpenedHintShown(2);
    Open({VitrelUIId::MainMenu});
    input->SetMode(InputMode::Game);
    ASSERT_TRUE(Action("Unlocks")->Do(nullptr));
    EXPECT_EQ(UIIdConverter::ToEnum(manager->GetCurrentUiId()), VitrelUIId::LockUnlockInfo);
    EXPECT_EQ(Texts(PopupContent("world 3")),
              std::make_pair(std::string("POPUP_UNLOCKED_WORLD_003_TITLE"), std::string("POPUP_UNLOCKED_WORLD_003_TEXT")));
    EXPECT_EQ(input->GetMode(), InputMode::UI);

    Submit(2);  // either player answers
    EXPECT_EQ(Texts(PopupContent("world 4")).first, "POPUP_UNLOCKED_WORLD_004_TITLE");
    // The record already reads 4 while the popup for world 4 is still waiting for its answer.
    EXPECT_EQ(Saved().WorldsOpenedHintShown(), 4);
    Submit(1);
    // The last answer gives back the mode that was set before the action ran, which here is Game.
    EXPECT_EQ(input->GetMode(), InputMode::Game);
    // Answering stopped the listening: a further press changes nothing.
    input->SetMode(InputMode::UI);
    // Both the depth and the mode are compared, since a handler left behind could close a screen
    // or switch the input.
    const auto depth = Ids().size();
    Submit(1);
    EXPECT_EQ(Ids().size(), depth);
    EXPECT_EQ(input->GetMode(), InputMode::UI);
}

TEST_F(HintActions, ModeUnlocksFollowTheWorldsInTheirOwnOrder) {
    // One opened world brings no world popup here, so the first popup is already a mode unlock.
    // The flags are set endless first, yet bonus is announced first: the order is the action's
    // own.
    Saved().SetWorldsOpened(1);
    Saved().SetEndlessModeComplete(true);
    Saved().SetBonusModeOpened(true);
    Open({VitrelUIId::MainMenu});
    ASSERT_TRUE(Action("Unlocks")->Do(nullptr));
    EXPECT_EQ(Texts(PopupContent("bonus")).first, "POPUP_UNLOCKED_BONUS_TITLE");
    Submit();
    EXPECT_EQ(Texts(PopupContent("time attack")).first, "POPUP_UNLOCKED_TIME_ATTACK_TITLE");
    EXPECT_TRUE(Saved().BonusModeOpenedHintShown());
    // Completing endless mode is what the time attack popup announces, and its record is set
    // before that popup is answered.
    EXPECT_TRUE(Saved().EndlessModeCompleteHintShown());
}

TEST_F(HintActions, AOneTimeHintShowsOnceOverAPausedGame) {
    Open({VitrelUIId::GameplayMain});
    input->SetMode(InputMode::Game);
    ASSERT_TRUE(Action("Hint")->Do(nullptr));
    EXPECT_TRUE(time->IsPaused());
    EXPECT_EQ(UIIdConverter::ToEnum(manager->GetCurrentUiId()), VitrelUIId::Popup);
    // The hint is recorded when it is shown, not when it is answered.
    EXPECT_TRUE(Saved().ShownHintsListContains(Gameplay::VitrelHintId::ScoreToggle));
    // Only the before list has run at this point; the other two wait until the popup is answered.
    EXPECT_EQ(journal, Strings{"before"});
    Submit();
    EXPECT_FALSE(time->IsPaused());
    EXPECT_EQ(input->GetMode(), InputMode::Game);
    EXPECT_EQ(journal, (Strings{"before", "ifShown", "after"}));

    // Recorded now: only the after-show list runs.
    journal.clear();
    // The action still answers true when the hint was shown earlier, so its result does not tell
    // whether a popup opened.
    ASSERT_TRUE(Action("Hint")->Do(nullptr));
    EXPECT_FALSE(time->IsPaused());
    EXPECT_EQ(journal, (Strings{"before", "after"}));
}

TEST_F(HintActions, AnEndlessWorldNeverShowsNorRecordsTheHint) {
    // Starting an endless world first is what suppresses the hint. The before and after lists run
    // all the same, while the ifShown list stays out.
    ASSERT_TRUE(Action("PlayEndless")->Do(nullptr));
    ASSERT_TRUE(Action("Hint")->Do(nullptr));
    EXPECT_FALSE(Saved().ShownHintsListContains(Gameplay::VitrelHintId::ScoreToggle));
    EXPECT_FALSE(time->IsPaused());
    EXPECT_EQ(journal, (Strings{"before", "after"}));
}

TEST_F(HintActions, TheControllerNoticeOnItsOwnPopupOnlyLogs) {
    Open({VitrelUIId::GameplayMain});
    // The first call opens the popup, so the second one finds the notice itself on top. The
    // journal is then cleared to show that the second call runs no list.
    ASSERT_TRUE(Action("Controller")->Do(nullptr));
    journal.clear();
    // Marks the end of the log so far, so that the lines looked for below can come only from the
    // second call.
    const size_t before = log.Text().size();
    EXPECT_FALSE(Action("Controller")->Do(nullptr));
    EXPECT_TRUE(Logged("ChangeControllerAction Do InputMode UI", before));
    EXPECT_TRUE(Logged("ChangeControllerAction Do VitrelUIId Popup", before));
    EXPECT_TRUE(journal.empty());
    // GameplayMain and one Popup: the second call did not stack another notice.
    EXPECT_EQ(Ids().size(), 2u);
    EXPECT_EQ(Ids().back(), VitrelUIId::Popup);
}

TEST_F(HintActions, TheControllerNoticeOverPlayPausesUntilAnsweredAndRestoresGameplayInput) {
    Open({VitrelUIId::GameplayMain});
    input->SetMode(InputMode::Game);
    ASSERT_TRUE(Action("Controller")->Do(nullptr));
    EXPECT_TRUE(time->IsPaused());
    EXPECT_EQ(journal, Strings{"before"});  // over play the after-show list waits
    Submit();
    EXPECT_FALSE(time->IsPaused());
    EXPECT_EQ(input->GetMode(), InputMode::Game);
    // The id written on closing is that of the screen beneath, not Popup.
    EXPECT_TRUE(Logged("ChangeControllerAction OnDestroy VitrelUIId GameplayMain"));
}

// The menu under the notice keeps menu input, with play as the mode its own
// closing returns to.
TEST_F(HintActions, TheLockedNoticeGivesGameplayBackWhenPlayHadIt) {
    // Setting Game and then UI leaves UI as the current mode and Game as the previous one, which
    // is the pair the notice has to restore.
    input->SetMode(InputMode::Game);
    input->SetMode(InputMode::UI);  // a menu opened over play
    Open({VitrelUIId::MainMenu});
    ASSERT_TRUE(Action("Locked")->Do(nullptr));
    EXPECT_EQ(Texts(PopupContent("locked")), std::make_pair(std::string("LOCKED_TITLE"), std::string("LOCKED_TEXT")));
    Submit();
    EXPECT_EQ(input->GetMode(), InputMode::UI);
    // The previous mode matters as much as the current one: if the notice left UI here, closing
    // the menu would no longer lead back to play.
    EXPECT_EQ(input->GetPreviousMode(), InputMode::Game);
}

// As authored content expects, the show action hides the dimmer as well.
TEST_F(HintActions, TheShowDimmerActionHidesTheDimmer) {
    // The dimmer is made visible first, since otherwise the check below would pass even if the
    // action did nothing.
    darkenator->Show(true);
    ASSERT_TRUE(Action("ShowDimmer")->Do(nullptr));
    EXPECT_FALSE(DimmerShown());
}

}  // namespace
}  // namespace Vitrel::UI::Test
