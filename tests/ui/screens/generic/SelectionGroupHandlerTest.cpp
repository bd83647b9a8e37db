/*
 * Checks how a selection group keeps track of the focused member when one of its members is itself
 * a group, and how that focus becomes the event system's selection. A move enters at the root
 * group, is offered to the focused member first and comes back to the root when the inner group
 * has no neighbour. The index is kept even while the focus is hidden, and showing the focus
 * selects the innermost widget. The last tests cover selections made from outside and clicks
 * travelling up the hierarchy.
 */
#include <gtest/gtest.h>

#include "FocusScene.h"
#include "engine/ui/ExecuteEvents.h"
#include "ui/screens/generic/IWidget.h"

using namespace FocusTest;

namespace {

// Hears the clicks of the widgets below it.
struct ClickRecorder : Engine::Behaviour, Vitrel::UI::IWidgetClickHandler {
    std::vector<std::string> clicked;
    // Keeps the action name, which the fixture's widgets share with their object, so a click can
    // be traced to its widget.
    void OnWidgetClicked(Vitrel::UI::IWidget& widget) override { clicked.push_back(widget.SubmitAction()); }
};

// Notes the order of events and whether they carry data, because a widget undoes a selection that
// has data and keeps one that has none.
struct SelectionRecorder : Engine::Behaviour, Engine::ISelectHandler, Engine::IDeselectHandler {
    std::vector<std::string> events;
    void OnSelect(Engine::BaseEventData& e) override { events.push_back(e.isNoEventData() ? "select (no data)" : "select"); }
    void OnDeselect(Engine::BaseEventData& e) override {
        events.push_back(e.isNoEventData() ? "deselect (no data)" : "deselect");
    }
};

// Root group: "top", then a nested row of "left" and "right", then "bottom".
class Groups : public FocusScene {
protected:
    // Top, row and bottom lie at y 400, 300 and 200, so moving down visits them in that order.
    // Both groups get their default before Activate(), and "left" is the row's entry point.
    void SetUp() override {
        FocusScene::SetUp();
        GameObject* rootGroupObject = Rect("RootGroup", rootObject->transform(), {0, 0, 800, 600});
        top = Widget("top", rootGroupObject->transform(), {100, 400, 100, 40});
        GameObject* rowObject = Rect("Row", rootGroupObject->transform(), {50, 300, 200, 40});
        left = Widget("left", rowObject->transform(), {0, 0, 80, 40});
        right = Widget("right", rowObject->transform(), {120, 0, 80, 40});
        bottom = Widget("bottom", rootGroupObject->transform(), {100, 200, 100, 40});
        row = rowObject->AddComponent<SelectionGroupHandler>();
        row->m_defaultSelection = left;
        group = rootGroupObject->AddComponent<SelectionGroupHandler>();
        group->m_defaultSelection = top;
        Activate();
    }

    SelectableWidget *top = nullptr, *left = nullptr, *right = nullptr, *bottom = nullptr;
    SelectionGroupHandler* row = nullptr;
    SelectionGroupHandler* group = nullptr;
};

TEST_F(Groups, MembersAreTheWidgetsWhoseNearestGroupIsThisOne) {
    // "left" and "right" belong to the row, their nearest group, so the root counts the row as one
    // member beside "top" and "bottom".
    ASSERT_EQ(group->ChildSelectables().size(), 3u);
    EXPECT_EQ(group->ChildSelectables()[1].get(), row);
    ASSERT_EQ(row->ChildSelectables().size(), 2u);
    EXPECT_EQ(row->ParentSelectionHandler(), group);
    EXPECT_EQ(group->ParentSelectionHandler(), nullptr);
    EXPECT_EQ(group->GetDefaultSelectionIndex(), 0);
}

TEST_F(Groups, ShowingTheFocusSelectsTheDefaultWithoutData) {
    group->SetSelectionActive(true);
    EXPECT_EQ(group->SelectedIndex(), 0);
    EXPECT_EQ(Selected(), top->gameObject());
    EXPECT_EQ(group->SubmitAction(), "top");
}

TEST_F(Groups, TheNestedGroupMovesInsideFirstAndHandsOffAtItsEdge) {
    group->SetSelectionActive(true);
    // Entering the row puts the focus on its default. The root's selected member is the row
    // itself, while the leaf is the widget that the event system selects.
    EXPECT_TRUE(group->OnInputNavigationDown());
    EXPECT_EQ(group->SelectedWidget(), row);
    EXPECT_EQ(group->SelectedWidgetLeaf(), left);
    EXPECT_EQ(Selected(), left->gameObject());

    // The row handles this move alone, so the root's selected member does not change.
    EXPECT_TRUE(group->OnInputNavigationRight());
    EXPECT_EQ(group->SelectedWidgetLeaf(), right);
    EXPECT_EQ(Selected(), right->gameObject());

    // The row has nothing below "right": the root moves on from the whole row.
    EXPECT_TRUE(group->OnInputNavigationDown());
    EXPECT_EQ(group->SelectedWidget(), bottom);
    EXPECT_EQ(Selected(), bottom->gameObject());
}

TEST_F(Groups, AtTheRootWithoutNeighbourTheWidgetIsSelectedAgain) {
    group->SetSelectionActive(true);
    // Emptied first, so finding "top" selected again proves that the failed move restored it.
    system->SetSelectedGameObject(nullptr);
    EXPECT_FALSE(group->OnInputNavigationUp());
    EXPECT_EQ(group->SelectedIndex(), 0);
    EXPECT_EQ(Selected(), top->gameObject());

    // One level deeper when the focused member is a group.
    group->OnInputNavigationDown();
    group->OnInputNavigationRight();
    system->SetSelectedGameObject(nullptr);
    // Neither the row nor the root has a neighbour to the right, so the move is unclaimed at both
    // levels and the leaf is selected again.
    EXPECT_FALSE(group->OnInputNavigationRight());
    EXPECT_EQ(Selected(), right->gameObject());
}

TEST_F(Groups, IndexWritesShowTheFocusOnlyWhileItIsShown) {
    // The index is stored without touching the event system. Showing the focus later selects
    // "bottom", not the default "top".
    group->SetSelectedIndex(2);
    EXPECT_EQ(Selected(), nullptr);
    group->SetSelectionActive(true);
    EXPECT_EQ(Selected(), bottom->gameObject());
    group->SetSelectedIndex(0);
    EXPECT_EQ(Selected(), top->gameObject());
}

TEST_F(Groups, AnIndexBeyondTheMembersIsReportedAndKeepsTheFocus) {
    group->SetSelectionActive(true);
    // Three members make 0 to 2 valid, so 3 is the first index beyond them. It is logged as one
    // error and the old index stays.
    group->SetSelectedIndex(3);
    EXPECT_EQ(group->SelectedIndex(), 0);
    EXPECT_EQ(Selected(), top->gameObject());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("selected index 3"), std::string::npos) << errors[0];
}

TEST_F(Groups, ASelectionWithDataIsUndoneAtOnceAndFocusKeepsIt) {
    auto* heard = top->gameObject()->AddComponent<SelectionRecorder>();
    // The widget clears the selection while the select event is still going round. The recorder
    // therefore hears the nested deselect before the select that caused it.
    system->SetSelectedGameObject(top->gameObject());
    // The widget, first on the object, hears the select first and answers it.
    EXPECT_EQ(heard->events, (std::vector<std::string>{"deselect (no data)", "select"}));
    system->SetSelectedGameObject(nullptr);
    // Drops the events of the first half so that only the focus call is judged.
    heard->events.clear();
    top->SetSelectionActive(true);
    EXPECT_EQ(heard->events, (std::vector<std::string>{"select (no data)"}));
}

TEST_F(Groups, ClicksReachTheNearestHandlerAbove) {
    // The recorder sits on the root object, so a click on "left" passes the row and the root group
    // before it is heard.
    auto* recorder = rootObject->AddComponent<ClickRecorder>();
    Engine::PointerEventData rightButton(system);
    rightButton.button = Engine::PointerEventData::InputButton::Right;
    Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(left->gameObject(), rightButton,
                                                                  Engine::ExecuteEvents::pointerClickHandler);
    Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(left->gameObject(),
                                                                  Engine::ExecuteEvents::pointerClickHandler);
    // Two clicks are sent and one is recorded: the right button's click is passed over.
    EXPECT_EQ(recorder->clicked, (std::vector<std::string>{"left"}));
}

}  // namespace
