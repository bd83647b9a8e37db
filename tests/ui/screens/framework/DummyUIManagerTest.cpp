// The screen stack: how covering, leaving and coming back treat the screens
// below, the depth of modal screens, saved selections, entries made only
// when reached, and the faults that must leave the stack as it was.
#include "ui/screens/framework/DummyUIManager.h"

#include "ScreenStackFixture.h"
#include "input/UIContentDataHolder.h"

namespace Vitrel::UI::Test {
namespace {

using Strings = std::vector<std::string>;

// A new manager starts with a placeholder entry under the id Start. Ids reports it while nothing
// else exists, but the first push replaces it instead of covering it. One pushed screen therefore
// makes a stack of one, and Pop has nothing to go back to.
TEST_F(ScreenStack, BeforeTheFirstScreenOnlyTheEmptyEntryExistsAndIsNeverStacked) {
    EXPECT_EQ(manager->GetCurrentUiId(), Id(VitrelUIId::Start));
    EXPECT_EQ(Ids(), std::vector<VitrelUIId>{VitrelUIId::Start});
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    EXPECT_EQ(Ids(), std::vector<VitrelUIId>{VitrelUIId::MainMenu});
    EXPECT_EQ(TakeJournal(), (Strings{"Menu(Clone).Init", "Menu(Clone).Activate", "Menu(Clone).Show"}));
    EXPECT_EQ(Current()->context, manager->UIContext());
    EXPECT_EQ(Current()->transform()->parent(), canvas->transform());
    // The history gets the controller's type name for a shown screen, and an empty string for an
    // entry pushed without one.
    EXPECT_EQ(History(), Strings{"RecordingScreen"});
    EXPECT_THROW(manager->Pop(), Base::InvalidOperationException);  // the empty entry is not below it
}

TEST_F(ScreenStack, APushLogsBothIdsByName) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    manager->Push(Id(VitrelUIId::Settings), options);
    // The first push still has the placeholder as its current entry, hence Start.
    EXPECT_NE(log.Text().find("_current.id = Start"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("new.id = MainMenu"), std::string::npos);
    EXPECT_NE(log.Text().find("_current.id = MainMenu"), std::string::npos);
    EXPECT_NE(log.Text().find("new.id = Settings"), std::string::npos);
}

// Pushing the dark popup while it is already current returns early. The same object stays, the
// history does not grow, and the depth remains at the -1 of the first push instead of going to -2.
TEST_F(ScreenStack, TheDarkPopupOverItselfChangesNothing) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    manager->Push(Id(VitrelUIId::PopupDarkBackground), help);
    RecordingScreen* first = Current();
    TakeJournal();
    const size_t history = History().size();
    manager->Push(Id(VitrelUIId::PopupDarkBackground), help);
    EXPECT_EQ(Current(), first);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(History().size(), history);
    EXPECT_EQ(Ids(), (std::vector<VitrelUIId>{VitrelUIId::MainMenu, VitrelUIId::PopupDarkBackground}));
    EXPECT_EQ(LiveScreens(), 2);
    EXPECT_EQ(manager->ZPosition(), -1.0f);
    // The id appears as the current one only in the second push, so the ids are logged before the
    // early return.
    EXPECT_NE(log.Text().find("_current.id = PopupDarkBackground"), std::string::npos);
}

// What covering the menu does to it, by the kind of the screen on top.
struct Covering {
    const char* kind;
    VitrelUIId id;
    // Holds only the first messages after the push, those to the menu; the new screen's own follow
    // in the journal and are not listed.
    Strings onCover;        // what the menu is told
    bool menuObjectKept;    // the same object comes back
    bool menuVisible;       // while covered
    float depthWhileCovered;
};

class CoveringKinds : public ScreenStack, public ::testing::WithParamInterface<Covering> {};

TEST_P(CoveringKinds, TreatTheScreenBelowAsTheirKindAsks) {
    const Covering& c = GetParam();
    // Any id other than Popup and Confirm gets the non-modal options data.
    const auto& top = c.id == VitrelUIId::Popup ? popup : c.id == VitrelUIId::Confirm ? overlay : options;
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    RecordingScreen* below = Current();
    // The Ref turns false once the object is destroyed, which the raw `below` pointer cannot show.
    // The checks after the cover go through the Ref for that reason.
    Engine::Ref<Engine::GameObject> belowObject(below->gameObject());
    TakeJournal();

    manager->Push(Id(c.id), top);
    Strings covering = TakeJournal();
    // Cutting the journal to the expected length drops the new screen's messages and proves that
    // the menu was told first. A journal that is too short is padded with empty strings and fails
    // the comparison.
    covering.resize(c.onCover.size());
    EXPECT_EQ(covering, c.onCover);
    EXPECT_EQ(LiveScreens(), c.menuObjectKept ? 2 : 1);
    EXPECT_EQ(static_cast<bool>(belowObject), c.menuObjectKept);
    if (belowObject) {
        EXPECT_EQ(belowObject->activeSelf(), c.menuVisible);
    }
    EXPECT_EQ(manager->ZPosition(), c.depthWhileCovered);
    // The manager's depth and the z position of the screen on top have to agree.
    EXPECT_EQ(Current()->transform()->localPosition().z, c.depthWhileCovered);

    EXPECT_EQ(manager->Pop(), Id(VitrelUIId::MainMenu));
    EXPECT_EQ(manager->ZPosition(), 0.0f);
    EXPECT_EQ(LiveScreens(), 1);
    // A modal screen gives back the very same object; after a non-modal one the menu is a new
    // object.
    EXPECT_EQ(Current()->gameObject() == belowObject.get(), c.menuObjectKept);
    EXPECT_TRUE(Current()->gameObject()->activeSelf());
    // One record for each push and one for the pop, whether or not the menu was made again.
    EXPECT_EQ(History(), (Strings{"RecordingScreen", "RecordingScreen", "RecordingScreen"}));
}

// Both modal kinds keep the menu's object and take one depth step, but only the popup hides it.
// The non-modal screen closes the menu and stays at depth 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CoveringKinds,
    ::testing::Values(Covering{"Popup", VitrelUIId::Popup, {"Menu(Clone).Deactivate(3)"}, true, false, -1},
                      Covering{"Overlay", VitrelUIId::Confirm, {"Menu(Clone).Deactivate(1)"}, true, true, -1},
                      Covering{"NonModal", VitrelUIId::Settings, {"Menu(Clone).Deactivate(1)", "Menu(Clone).Close"},
                               false, false, 0}),
    [](const auto& info) { return std::string(info.param.kind); });

TEST_F(ScreenStack, APoppedModalScreenHandsInputBackToTheSameScreenBelow) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    Current()->selected = 2;
    manager->Push(Id(VitrelUIId::Popup), popup);
    TakeJournal();
    manager->Pop();
    // The popup is fully closed before the menu becomes active. The menu gets no Init or Show,
    // because its object was alive all along.
    EXPECT_EQ(TakeJournal(), (Strings{"Popup(Clone).Deactivate(1)", "Popup(Clone).Close", "Menu(Clone).Activate"}));
    EXPECT_EQ(Current()->selected, 2);  // untouched: it was never made again
}

// Each modal screen moves one unit nearer, from 0 to -1 to -2, and each pop gives one unit back.
TEST_F(ScreenStack, TwoModalScreensStackAtDepthsMinusOneAndMinusTwo) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    manager->Push(Id(VitrelUIId::Popup), popup);
    EXPECT_EQ(Current()->transform()->localPosition(), Engine::Vector3(0, 0, -1));
    manager->Push(Id(VitrelUIId::Confirm), overlay);
    EXPECT_EQ(Current()->transform()->localPosition(), Engine::Vector3(0, 0, -2));
    manager->Pop();
    manager->Pop();
    EXPECT_EQ(manager->ZPosition(), 0.0f);
    EXPECT_EQ(Current()->transform()->localPosition(), Engine::Vector3(0, 0, 0));
}

TEST_F(ScreenStack, AMenuMadeAgainStartsOnItsSavedEntryAndItsContentKeepsTheDefault) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    Current()->selected = 3;
    // The non-modal options screen closes the menu, so the selection 3 has to be saved at this
    // point to survive.
    manager->Push(Id(VitrelUIId::Settings), options);
    manager->Pop();
    EXPECT_EQ(Current()->selected, 3);
    auto content = std::dynamic_pointer_cast<ListContent>(menu->Content());
    // The saved entry is kept apart from the content. Writing it there would change the default
    // for every later push of the same data.
    EXPECT_EQ(content->DefaultIndex(), 0);

    // A later cover replaces the saved entry.
    Current()->selected = 1;
    manager->Push(Id(VitrelUIId::Settings), options);
    manager->Pop();
    EXPECT_EQ(Current()->selected, 1);
}

// A saved selection lasts only while the menu's entry is on the stack. PopTo removes that entry,
// so the next push starts at 0 and not at the 3 chosen before.
TEST_F(ScreenStack, AMenuPushedFromScratchStartsOnTheAuthoredDefault) {
    manager->Push(Id(VitrelUIId::Settings), options);
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    Current()->selected = 3;
    manager->Push(Id(VitrelUIId::Popup), popup);
    manager->PopTo(Id(VitrelUIId::Settings));  // the menu's data leaves the stack
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    EXPECT_EQ(Current()->selected, 0);
}

TEST_F(ScreenStack, EntriesPushedWithoutShowingAreMadeWhenReached) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    // The third argument puts the entry on the stack without making its screen. The entry still
    // covers what is below according to its kind.
    manager->Push(Id(VitrelUIId::Settings), options, true);
    EXPECT_EQ(manager->GetCurrentUi().Controller, nullptr);
    EXPECT_EQ(History().back(), "");
    EXPECT_EQ(LiveScreens(), 0);  // the menu was closed: the new entry is not modal
    manager->Push(Id(VitrelUIId::Popup), popup);
    // Only the popup is alive: the entry under it has no screen to deactivate or keep.
    EXPECT_EQ(LiveScreens(), 1);
    TakeJournal();
    EXPECT_EQ(manager->Pop(), Id(VitrelUIId::Settings));
    EXPECT_EQ(TakeJournal(), (Strings{"Popup(Clone).Deactivate(1)", "Popup(Clone).Close", "Options(Clone).Init",
                                      "Options(Clone).Activate", "Options(Clone).Show"}));
    // An entry without a screen object is only dropped when left.
    manager->Push(Id(VitrelUIId::Confirm), overlay, true);
    TakeJournal();
    // Nothing is closed for the overlay, as it was never made. The options screen stayed alive
    // under it and only needs activating.
    EXPECT_EQ(manager->Pop(), Id(VitrelUIId::Settings));
    EXPECT_EQ(TakeJournal(), Strings{"Options(Clone).Activate"});
    EXPECT_EQ(manager->ZPosition(), 0.0f);  // the overlay never took a depth step
}

// The depth goes 0, -1 for the popup, 0 when the options screen closes it, -1 when it is made
// again, and 0 after the last pop. Keeping the step of the closed popup would leave later screens
// too near.
TEST_F(ScreenStack, AModalScreenClosedUnderANonModalOneGivesBackItsDepth) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    manager->Push(Id(VitrelUIId::Popup), popup);
    manager->Push(Id(VitrelUIId::Settings), options);
    EXPECT_EQ(manager->ZPosition(), 0.0f);
    manager->Pop();  // the popup is made again
    EXPECT_EQ(Current()->transform()->localPosition().z, -1.0f);
    manager->Pop();
    EXPECT_EQ(manager->ZPosition(), 0.0f);
}

TEST_F(ScreenStack, TheStackReadsFromTheBottomToTheCurrentScreen) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    manager->Push(Id(VitrelUIId::Settings), options);
    manager->Push(Id(VitrelUIId::Popup), popup);
    std::vector<Mirel::UI::UIStackEntry> stack;
    // The list is filled bottom first, so the last element is the current screen.
    manager->GetCurrentUIStack(stack);
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(stack[0].Id, Id(VitrelUIId::MainMenu));
    EXPECT_EQ(stack[0].Controller, nullptr);  // closed when covered
    EXPECT_EQ(stack[0].ScreenData, menu);
    EXPECT_EQ(stack[1].Id, Id(VitrelUIId::Settings));
    EXPECT_NE(stack[1].Controller, nullptr);  // alive under the popup
    EXPECT_EQ(stack[2].Id, Id(VitrelUIId::Popup));
    EXPECT_EQ(stack[2].Controller, manager->GetCurrentUi().Controller);
}

TEST_F(ScreenStack, PopToThePresentScreenDoesNothing) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    manager->Push(Id(VitrelUIId::Settings), options);
    TakeJournal();
    const size_t history = History().size();
    // One match with the current screen is enough. Popup comes first in the list and is not on the
    // stack, which makes no difference.
    EXPECT_EQ(manager->PopTo({Id(VitrelUIId::Popup), Id(VitrelUIId::Settings)}), Id(VitrelUIId::Settings));
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(History().size(), history);
}

TEST_F(ScreenStack, PopToTheBottomClosesEveryScreenOnTheWayAndShowsOnlyTheTarget) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    manager->Push(Id(VitrelUIId::Settings), options);
    manager->Push(Id(VitrelUIId::Popup), popup);
    manager->Push(Id(VitrelUIId::Confirm), overlay);
    TakeJournal();
    EXPECT_EQ(manager->PopTo(Id(VitrelUIId::MainMenu)), Id(VitrelUIId::MainMenu));
    // Screens close from the top down. The menu has no closing messages because it was closed when
    // the options screen covered it; as the target, it is made anew.
    EXPECT_EQ(TakeJournal(),
              (Strings{"Overlay(Clone).Deactivate(1)", "Overlay(Clone).Close", "Popup(Clone).Deactivate(1)",
                       "Popup(Clone).Close", "Options(Clone).Deactivate(1)", "Options(Clone).Close",
                       "Menu(Clone).Init", "Menu(Clone).Activate", "Menu(Clone).Show"}));
    EXPECT_EQ(Ids(), std::vector<VitrelUIId>{VitrelUIId::MainMenu});
    EXPECT_EQ(manager->ZPosition(), 0.0f);
    EXPECT_EQ(LiveScreens(), 1);
    // Four pushes plus one record for the whole PopTo, not one for each screen left.
    EXPECT_EQ(History().size(), 5u);
}

// Faults that must leave every screen as it was.
TEST_F(ScreenStack, PopOnAnEmptyStackRaisesBeforeAnyChange) {
    // The menu is the only screen, and the placeholder from before it does not count as something
    // to return to.
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    TakeJournal();
    try {
        manager->Pop();
        FAIL() << "no error";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No screens top Pop!");
    }
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(manager->GetCurrentUiId(), Id(VitrelUIId::MainMenu));
    EXPECT_EQ(History().size(), 1u);
}

TEST_F(ScreenStack, PopToAScreenNotOnTheStackRaisesWithTheStackUnchanged) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    manager->Push(Id(VitrelUIId::Settings), options);
    manager->Push(Id(VitrelUIId::Popup), popup);
    TakeJournal();
    try {
        // Neither id is on the stack. The search has to finish before the first screen is closed,
        // or the popup and options would be gone by the time the error is raised.
        manager->PopTo({Id(VitrelUIId::Credits), Id(VitrelUIId::Pause)});
        FAIL() << "no error";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No screens to Pop!");
    }
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(Ids(),
              (std::vector<VitrelUIId>{VitrelUIId::MainMenu, VitrelUIId::Settings, VitrelUIId::Popup}));
    EXPECT_EQ(manager->ZPosition(), -1.0f);
    EXPECT_EQ(LiveScreens(), 2);
}

TEST_F(ScreenStack, AnIdWithoutATemplateRaisesBeforeTheCurrentScreenChanges) {
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    TakeJournal();
    // The template is looked up before the menu is deactivated, so a failed push leaves it active
    // and alone on the stack.
    EXPECT_THROW(manager->Push(Id(VitrelUIId::Loading), options), Base::InvalidOperationException);
    EXPECT_NE(log.Text().find("No UIController for id Loading"), std::string::npos) << log.Text();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(Ids(), std::vector<VitrelUIId>{VitrelUIId::MainMenu});
    EXPECT_EQ(LiveScreens(), 1);

    // The same when the screen to come back to cannot be made.
    manager->Push(Id(VitrelUIId::Loading), options, true);
    manager->Push(Id(VitrelUIId::Popup), popup);
    TakeJournal();
    // Going back has to make the Loading screen before it closes the popup. The other order would
    // end with the popup gone and nothing to show.
    EXPECT_THROW(manager->Pop(), Base::InvalidOperationException);
    EXPECT_THROW(manager->PopTo(Id(VitrelUIId::Loading)), Base::InvalidOperationException);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(manager->GetCurrentUiId(), Id(VitrelUIId::Popup));
}

TEST_F(ScreenStack, ManagerWithoutUIDataLogsAndRaisesOnlyWhenAScreenIsNeeded) {
    DummyUIManager bare(nullptr, nullptr, nullptr, nullptr);
    bare.Init(std::shared_ptr<Mirel::UI::Data::IUIData>(), canvas->transform());
    EXPECT_NE(log.Text().find("Undefined UIDAta!!!"), std::string::npos);
    // This push works without UI data because no screen is made; the next one needs a template and
    // raises.
    bare.Push(Id(VitrelUIId::MainMenu), menu, true);  // nothing to make yet
    EXPECT_THROW(bare.Push(Id(VitrelUIId::Settings), options), Base::InvalidOperationException);
}

TEST_F(ScreenStack, TheShownOrReactivatedScreensContentIsHeldForTheFocusRule) {
    // The holder is a single instance shared beyond this manager, which is why the test clears it
    // at the end: later tests would otherwise find the menu's content in it.
    auto& holder = Input::UIContentDataHolder::GetInstance();
    manager->Push(Id(VitrelUIId::MainMenu), menu);
    EXPECT_EQ(holder.UiContentData(), menu->ContentData());
    manager->Push(Id(VitrelUIId::Popup), popup);
    EXPECT_EQ(holder.UiContentData(), popup->ContentData());
    manager->Pop();
    // The menu is only reactivated here, not made again, so the content must be set on that path
    // as well as on showing.
    EXPECT_EQ(holder.UiContentData(), menu->ContentData());
    holder.clearUiContentData();
}

TEST_F(ScreenStack, DisposeAndCloseAreNotThere) {
    // Both calls exist on the manager but raise at once, so callers have to leave screens through
    // Pop or PopTo.
    EXPECT_THROW(manager->Dispose(), Base::NotImplementedException);
    EXPECT_THROW(manager->Close<RecordingScreen>(), Base::NotImplementedException);
}

}  // namespace
}  // namespace Vitrel::UI::Test
