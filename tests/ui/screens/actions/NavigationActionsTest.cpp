// The navigation actions over the real screen stack: pushing, going back,
// clearing down to targets, the delayed push, and the platform gate.
#include <functional>

#include "NavigationFixture.h"
#include "base/Exceptions.h"

namespace Vitrel::UI::Test {
namespace {

using Ids_ = std::vector<VitrelUIId>;

class NavigationActions : public Navigation {
protected:
    void WriteActions() override {
        WriteAction("Back", "BackScreenAction");
        WriteAction("MainMenu", "ShowMainMenuAction", R"("_mainMenuData": {"$ref": "Views/Menu"})");
        // Uses the same view data as MainMenu with showing switched off, so the two differ only in
        // whether a screen is made.
        WriteAction("MainMenuHidden", "ShowMainMenuAction", R"("_mainMenuData": {"$ref": "Views/Menu"}, "m_show": false)");
        WriteAction("Settings", "ShowDatadScreenAction", R"("_screenUI": "Settings",
            "_data": {"$type": "Vitrel.UI.Data.UIViewData", "_content": {"$type": "Vitrel.Test.ListContent"}})");
        // Refers to shared view data instead of holding its own, which lets the delayed test
        // compare the pushed data with the options object.
        WriteAction("SettingsLater", "ShowDatadScreenAction",
                    R"("_screenUI": "Settings", "_data": {"$ref": "Views/Options"}, "_delayedShow": true)");
        WriteAction("Results", "ShowDatadScreenAction", R"("_screenUI": "Results", "_data": {"$ref": "Views/Results"})");
        WriteAction("SelectInput", "ShowSelectInputAction", R"("m_selectInputData": {"$ref": "Views/Popup"})");
        WriteAction("CleanToMainMenu", "CleanUIStackToTargetAction", R"("_targetUI": "MainMenu")");
        // Names no target, so the action's default applies. The table below uses it on a stack
        // where that target is absent.
        WriteAction("CleanToStart", "CleanUIStackToTargetAction");
        WriteAction("CleanToMenuOrResults", "CleanStackUiWithMultipleTargetAction",
                    R"("_targets": ["MainMenu", "Results"])");
        // Has no target list at all, which the action must refuse and not read as a wish to clear
        // everything.
        WriteAction("CleanToNothing", "CleanStackUiWithMultipleTargetAction");
        WriteAction("CleanToPopup", "CleanUIStackToTargetAction", R"("_targetUI": "Popup")");
    }

    // Runs the named actions in order.
    void Run(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            auto action = Action(name);
            ASSERT_NE(action, nullptr);
            EXPECT_TRUE(action->Do(nullptr)) << name;
        }
    }
};

TEST_F(NavigationActions, ShowMainMenuWithoutShowMakesItCurrentWithoutAScreen) {
    Run({"Settings", "MainMenuHidden"});
    EXPECT_EQ(Ids(), (Ids_{VitrelUIId::Settings, VitrelUIId::MainMenu}));
    // The menu entry is on the stack with its data but has no controller, so code that reads the
    // current entry must expect a null one.
    EXPECT_EQ(manager->GetCurrentUi().Controller, nullptr);
    EXPECT_EQ(manager->GetCurrentUi().ScreenData, menu);
    EXPECT_EQ(LiveScreens(), 0);  // the covered settings screen closed, nothing made for the menu

    // Back removes the entry without a screen, and the menu is then pushed again with showing on.
    // The ids end up the same as before, so the live screen is what tells the two apart.
    Run({"Back", "MainMenu"});
    EXPECT_EQ(Ids(), (Ids_{VitrelUIId::Settings, VitrelUIId::MainMenu}));
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->gameObject()->name(), "Menu(Clone)");
    EXPECT_EQ(LiveScreens(), 1);
}

TEST_F(NavigationActions, TheCoopSelectionOpensOverTheMenu) {
    Run({"MainMenu", "SelectInput"});
    EXPECT_EQ(Ids(), (Ids_{VitrelUIId::MainMenu, VitrelUIId::SelectInput}));
    EXPECT_EQ(Current()->gameObject()->name(), "SelectInput(Clone)");
    EXPECT_EQ(LiveScreens(), 2);  // it is a popup: the menu stays
}

// Each case builds a stack with some actions, runs one clearing action and
// states where it ends; a failing clear leaves the stack as it was.
struct Clearing {
    const char* name;
    std::vector<const char*> build;
    const char* clear;
    Ids_ after;
    // Defaults to false so that only the cases expected to fail need to state it.
    bool raises = false;
};

TEST_F(NavigationActions, ClearingStopsAtTheFirstTargetMetGoingDown) {
    // The two middle cases hold both targets in opposite orders and stop at whichever is higher,
    // so the order of the target list does not decide. Results above MainMenu ends at Results, and
    // MainMenu above Results ends at MainMenu.
    const Clearing cases[] = {
        {"current is the target", {"MainMenu"}, "CleanToMainMenu", {VitrelUIId::MainMenu}},
        {"current is one of the targets", {"MainMenu", "Results"}, "CleanToMenuOrResults",
         {VitrelUIId::MainMenu, VitrelUIId::Results}},
        {"results above the menu", {"MainMenu", "Results", "Settings", "SelectInput"}, "CleanToMenuOrResults",
         {VitrelUIId::MainMenu, VitrelUIId::Results}},
        {"menu above the results", {"Results", "MainMenu", "Settings"}, "CleanToMenuOrResults",
         {VitrelUIId::Results, VitrelUIId::MainMenu}},
        {"down to one target", {"MainMenu", "Results", "Settings"}, "CleanToMainMenu", {VitrelUIId::MainMenu}},
        {"a popup target passed over", {"MainMenu", "SelectInput", "Settings"}, "CleanToMainMenu",
         {VitrelUIId::MainMenu}},
        {"target not on the stack", {"MainMenu", "Settings"}, "CleanToStart",
         {VitrelUIId::MainMenu, VitrelUIId::Settings}, true},
        {"no targets", {"MainMenu", "Settings"}, "CleanToNothing", {VitrelUIId::MainMenu, VitrelUIId::Settings}, true},
    };
    for (const Clearing& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh stack for each case, over the same screens and actions.
        manager = std::make_shared<DummyUIManager>(nullptr, nullptr, nullptr, nullptr);
        manager->Init(std::shared_ptr<Mirel::UI::Data::IUIData>(data), canvas->transform());
        // The context holds a raw pointer, and replacing the manager above leaves it pointing at
        // the old one. It has to be set again before any action runs.
        context->SetManager(manager.get());
        for (const char* step : c.build) ASSERT_TRUE(Action(step)->Do(nullptr));
        // Drops what building the stack wrote, so the journal checks below see only the clearing
        // action.
        TakeJournal();
        const size_t history = History().size();
        auto clear = Action(c.clear);
        if (c.raises) {
            // The target is looked for before anything is closed, so a failed clear throws with
            // the journal still empty and the stack whole.
            EXPECT_THROW(clear->Do(nullptr), Base::InvalidOperationException);
            EXPECT_TRUE(TakeJournal().empty());
        } else {
            EXPECT_TRUE(clear->Do(nullptr));
        }
        EXPECT_EQ(Ids(), c.after);
        // Equal sizes mean that nothing was popped. MainMenu and Results with Results on top, for
        // example, stays at 2 entries because the current screen is already a target.
        if (c.after.size() == c.build.size() || c.raises) {
            // Nothing popped: no screen touched, no history.
            EXPECT_TRUE(TakeJournal().empty());
            EXPECT_EQ(History().size(), history);
        } else {
            ASSERT_NE(Current(), nullptr);
            // After a real clear the target must be the current screen with a live controller, not
            // merely the last id left in the list.
            EXPECT_EQ(UIIdConverter::ToEnum(manager->GetCurrentUiId()), c.after.back());
        }
    }
}

// A manager that only keeps ids and pops one at a time: the clearing
// routine's other road.
class IdStack final : public Mirel::UI::IUIManager {
public:
    // The ids are given bottom first, so the last one is the current screen. At least one is
    // needed, since reading the current id takes the back of the vector.
    explicit IdStack(std::vector<VitrelUIId> ids) {
        for (VitrelUIId id : ids) m_ids.push_back(Id(id));
    }
    using Mirel::UI::IUIManager::Init;
    void Init(std::shared_ptr<Mirel::UI::Data::IUIData>, Engine::Transform*) override {}
    void Start() override {}
    void Push(UIId id, std::shared_ptr<Mirel::UI::Data::IUIScreenData>, bool) override { m_ids.push_back(id); }
    UIId Pop() override {
        // Refuses to remove the last id and throws before changing anything, so the stack never
        // becomes empty. With 2 ids one pop succeeds and the next one throws.
        if (m_ids.size() < 2) throw Base::InvalidOperationException("empty");
        m_ids.pop_back();
        ++pops;
        // Returns the id that is current after the pop, not the one removed.
        return m_ids.back();
    }
    void Dispose() override {}
    UIId GetCurrentUiId() const override { return m_ids.back(); }
    Mirel::UI::UIStackEntry GetCurrentUi() const override { return {m_ids.back(), nullptr, nullptr}; }
    // Appends from bottom to top and does not clear the caller's vector first.
    void GetCurrentUIStack(std::vector<Mirel::UI::UIStackEntry>& stack) const override {
        for (UIId id : m_ids) stack.push_back({id, nullptr, nullptr});
    }

    // Counts successful pops only, since a refused pop throws before reaching the increment.
    int pops = 0;

private:
    std::vector<UIId> m_ids;
};

TEST_F(NavigationActions, AnotherManagerIsPoppedOneScreenAtATimeAndNeverPastItsStack) {
    struct Case {
        const char* name;
        const char* clear;
        std::vector<VitrelUIId> stack;
        int pops;
        bool raises;
    };
    // In the second case Popup and Settings are popped and Results stops the walk, giving 2 pops,
    // although MainMenu further down is a target too. The last case expects 0 pops, so the search
    // has to come before the first pop.
    const Case cases[] = {
        {"current is a target", "CleanToMenuOrResults", {VitrelUIId::Start, VitrelUIId::Results}, 0, false},
        {"first target met going down", "CleanToMenuOrResults",
         {VitrelUIId::MainMenu, VitrelUIId::Results, VitrelUIId::Settings, VitrelUIId::Popup}, 2, false},
        {"target not on the stack", "CleanToMainMenu", {VitrelUIId::Start, VitrelUIId::Settings}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdStack stack(c.stack);
        // The stack lives for one pass of the loop only, so each pass must point the context at
        // its own before it runs an action.
        context->SetManager(&stack);
        auto clear = Action(c.clear);
        if (c.raises)
            EXPECT_THROW(clear->Do(nullptr), Base::InvalidOperationException);
        else
            EXPECT_TRUE(clear->Do(nullptr));
        EXPECT_EQ(stack.pops, c.pops);
    }
}

// The push of a delayed show waits for the end of the frame; the rest of
// the list runs before it.
TEST_F(NavigationActions, ADelayedShowPushesAfterTheFramesEndAfterTheRestOfTheList) {
    // The delayed action is placed first in the list on purpose: only the delay can make its
    // screen land above the one pushed after it.
    auto list = std::make_shared<ListContent>();
    list->SubmitActions = {Action("SettingsLater"), Action("SelectInput")};
    Run({"MainMenu"});
    list->Submit();
    // Right after the submit only the co-op selection has been pushed; the settings screen is
    // still waiting.
    EXPECT_EQ(Ids(), (Ids_{VitrelUIId::MainMenu, VitrelUIId::SelectInput}));
    Frames(1);
    // One frame later Settings lies on top, although its action came first in the list.
    EXPECT_EQ(Ids(), (Ids_{VitrelUIId::MainMenu, VitrelUIId::SelectInput, VitrelUIId::Settings}));
    EXPECT_EQ(Current()->gameObject()->name(), "Options(Clone)");
    // The data given to the delayed action must survive the wait and arrive as the same object.
    EXPECT_EQ(manager->GetCurrentUi().ScreenData, options);
    Frames(2);
    EXPECT_EQ(Ids().size(), 3u);  // pushed once

    // Without the delay the push is part of the list's walk.
    list->SubmitActions = {Action("Settings"), Action("SelectInput")};
    list->Submit();
    EXPECT_EQ(Ids().back(), VitrelUIId::SelectInput);
    // Only the top two entries are checked, because the stack still holds the screens from the
    // first half. Without the delay, Settings lies directly under SelectInput, in list order.
    EXPECT_EQ(Ids()[Ids().size() - 2], VitrelUIId::Settings);
}

TEST_F(NavigationActions, ActionsOffThisPlatformDoNothing) {
    const char* types[] = {"BackScreenAction", "ShowMainMenuAction", "ShowDatadScreenAction",
                           "ShowSelectInputAction", "CleanUIStackToTargetAction",
                           "CleanStackUiWithMultipleTargetAction", "StartGameAction", "ExitToMainMenuAction"};
    // Two screens give the back and clearing actions something to remove, so an unchanged stack
    // shows that the gate held.
    Run({"MainMenu", "Results"});
    TakeJournal();
    for (const char* type : types) {
        SCOPED_TRACE(type);
        // Only the platform flags are written, with no data or targets. The gate must answer
        // before an action reads its other fields, or a missing one could surface as an error.
        WriteAction(std::string("Off") + type, type, R"("m_enabledPlatformFlags": 16)");
        auto action = Action(std::string("Off") + type);
        ASSERT_NE(action, nullptr);
        // Being off the platform is reported as false, not as an exception, unlike a clear that
        // finds no target.
        EXPECT_FALSE(action->Do(nullptr));
        EXPECT_EQ(Ids(), (Ids_{VitrelUIId::MainMenu, VitrelUIId::Results}));
        EXPECT_TRUE(TakeJournal().empty());
    }
}

TEST_F(NavigationActions, AContextWithoutAManagerIsReportedNotFollowed) {
    context->SetManager(nullptr);
    // The exception is caught by hand because its text is checked as well as its type.
    try {
        Action("Back")->Do(nullptr);
        // Reached only if the call returns normally; without it the test would pass when nothing
        // is thrown.
        ADD_FAILURE() << "no error";
    } catch (const Base::InvalidOperationException& e) {
        // The message starts with the action's type name, so a log reader can tell which authored
        // action ran without a manager.
        EXPECT_STREQ(e.what(), "BackScreenAction: the actions context has no screen manager");
    }
}

}  // namespace
}  // namespace Vitrel::UI::Test
