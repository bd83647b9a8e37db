// Menu input routed from the players' real menu inputs through the input
// controller to a content selector over four entries. Each entry, the
// selector's reports and the controller's callbacks write to one journal.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "input/InputManager.h"
#include "shell/frame/FrameEventsProvider.h"
#include "shell/startup/NullStartupNeighbours.h"
#include "ui/menus/controllers/UIContentSelector.h"
#include "ui/menus/controllers/UIInputController.h"
#include "ui/menus/controllers/UISelectorEndless.h"

namespace {

using namespace Vitrel::UI::Controllers;
using Strings = std::vector<std::string>;

// Stands in for a menu item by writing each call to the shared journal as index and action, such
// as "2.Submit", so order across entries, selector and callbacks can be compared in one list.
class Entry final : public IUIItem {
public:
    Entry(int index, Strings& journal) : m_name(std::to_string(index)), m_journal(journal) {}
    void DoSelect() override { Note("Select"); }
    void DoDeselect() override { Note("Deselect"); }
    void DoNext() override { Note("Next"); }
    void DoPrev() override { Note("Prev"); }
    void DoSubmit() override { Note("Submit"); }
    Engine::GameObject* ItemObject() override { return nullptr; }

private:
    void Note(const char* what) { m_journal.push_back(m_name + "." + what); }
    std::string m_name;
    Strings& m_journal;
};

// A vertical menu of four entries whose routing is on, with player one's
// input registered and a submit callback; the journal starts empty.
// Its members are open to the table's steps.
class Menu : public ::testing::Test {
public:
    // Called once per table row, so the list, the entries, the selector and the controller are new
    // each time, while the app, the log and both players' inputs last for the whole test.
    void Build(bool loop, int selected) {
        items = std::make_shared<UIContentSelector::ItemList>();
        entries.clear();
        for (int i = 0; i < 4; ++i) {
            // The entries are owned here; the list handed to the selector holds only raw pointers
            // to them, so they have to outlive its use of the list.
            entries.push_back(std::make_unique<Entry>(i, journal));
            items->push_back(entries.back().get());
        }
        selector = std::make_unique<UIContentSelector>(items, entries[selected].get(), InputDirection::Vertical, loop);
        selector->SelectedIndexChanged.Add([this](int index) { Note("index " + std::to_string(index)); });
        controller = std::make_unique<UIInputController>();
        // A raw pointer: the fixture keeps ownership of the selector, which must stay alive while
        // the controller routes to it.
        controller->SetSelector(selector.get());
        controller->SetSubmit([this] { Note("submit callback"); });
        controller->SetCancel([this] { Note("cancel"); });
        controller->SetPause([this] { Note("pause"); });
        controller->SetScore([this] { Note("score"); });
        controller->RegisterInput(p1);
        controller->SetHandleEnabled(true);
        // Cleared last, so that anything written while setting up stays out of the expected
        // journals.
        journal.clear();
    }
    void Note(std::string line) { journal.push_back(std::move(line)); }
    void TearDown() override {
        // The controller goes first because it was given a raw pointer to the selector.
        controller.reset();
        selector.reset();
    }

    // Members are built in the order they are declared: the app comes before the hub object, and
    // the hub and the time controller before the input manager that is constructed from them.
    Engine::Application app;
    Engine::ScopedLogCapture log;
    Vitrel::FrameEventsProvider* hub = Engine::GameObject::Create("Hub")->AddComponent<Vitrel::FrameEventsProvider>();
    Vitrel::NullTimeController time;
    Vitrel::Input::InputManager input{*hub, time, nullptr};
    // Presses are raised on the processors as their frame update raises them.
    Vitrel::IUIInput* p1 = input.UIInput1();
    // Build() leaves this input unregistered; a case that wants the second player registers it
    // itself.
    Vitrel::IUIInput* p2 = input.UIInput2();

    // Declared before the entries, which keep a reference to it, so it is destroyed after them.
    Strings journal;
    std::vector<std::unique_ptr<Entry>> entries;
    std::shared_ptr<UIContentSelector::ItemList> items;
    std::unique_ptr<UIContentSelector> selector;
    std::unique_ptr<UIInputController> controller;
};

// One row of the table: how the menu is built, what is done to it, and the exact journal that must
// result, order included.
struct Routing {
    const char* name;
    bool loop;
    int selected;
    std::function<void(Menu&)> steps;
    Strings journal;
};

using MenuRouting = Menu;

TEST_F(MenuRouting, PressesReachTheSelectionAsTheMenuIsSetUp) {
    const std::string outOfBounds = "Vitrel.UI.Controllers.UIContentSelector::setCurrentSelectedIndex() index out of bounds";
    const Routing cases[] = {
        {"loop off: next at the last entry does nothing", false, 3, [](Menu& m) { m.p1->NextV(); }, {}},
        {"loop on: next at the last entry wraps to the first", true, 3,
         [](Menu& m) { m.p1->NextV(); }, {"3.Deselect", "0.Select", "index 0"}},
        {"loop on: back at the first entry wraps to the last", true, 0,
         [](Menu& m) { m.p1->PrevV(); }, {"0.Deselect", "3.Select", "index 3"}},
        {"loop off: back at the first entry does nothing", false, 0,
         [](Menu& m) { m.p1->PrevV(); }, {}},
        {"moves along the axis", false, 1,
         [](Menu& m) {
             // Starting at 1, the first press goes to 2 and the second returns to 1; each move
             // deselects the old entry, selects the new one, then reports the index.
             m.p1->NextV();
             m.p1->PrevV();
         },
         {"1.Deselect", "2.Select", "index 2", "2.Deselect", "1.Select", "index 1"}},
        {"an off-axis press goes to the entry and the selection stays", false, 1,
         [](Menu& m) {
             // The menu is vertical, so horizontal presses become DoNext and DoPrev on the
             // selected entry, and no index is reported.
             m.p1->NextH();
             m.p1->PrevH();
             m.Note("index now " + std::to_string(m.selector->GetCurrentSelectedIndex()));
         },
         {"1.Next", "1.Prev", "index now 1"}},
        {"submit runs the callback, then the entry", false, 2,
         [](Menu& m) { m.p1->Submit(); }, {"submit callback", "2.Submit"}},
        {"cancel, pause and score reach their callbacks; other buttons are not routed", false, 0,
         [](Menu& m) {
             // Nine events are raised in this order and three of them have a callback, so the
             // journal holds three lines in the same order.
             for (Base::Event<>* e : {&m.p1->Cancel, &m.p1->Pause, &m.p1->Score, &m.p1->Restart, &m.p1->PageUp,
                                      &m.p1->PageDown, &m.p1->TabLeft, &m.p1->TabRight, &m.p1->Detail})
                 e->Invoke();
         },
         {"cancel", "pause", "score"}},
        {"routing off, then on again without registering again", false, 1,
         [](Menu& m) {
             // The eight presses raised while routing is off leave nothing behind, neither at once
             // nor on switching back, so "on" is the first line.
             m.controller->SetHandleEnabled(false);
             for (Base::Event<>* e : {&m.p1->NextV, &m.p1->PrevV, &m.p1->NextH, &m.p1->PrevH, &m.p1->Submit,
                                      &m.p1->Cancel, &m.p1->Pause, &m.p1->Score})
                 e->Invoke();
             m.Note("on");
             m.controller->SetHandleEnabled(true);
             m.p1->NextV();
         },
         {"on", "1.Deselect", "2.Select", "index 2"}},
        {"one input registered twice moves two entries", false, 0,
         [](Menu& m) {
             // Build() has registered this input once already. Registrations are not merged, so a
             // single press is handled twice and moves from 0 to 1 and on to 2.
             m.controller->RegisterInput(m.p1);
             m.p1->NextV();
         },
         {"0.Deselect", "1.Select", "index 1", "1.Deselect", "2.Select", "index 2"}},
        {"both players' inputs drive one menu", false, 0,
         [](Menu& m) {
             m.controller->RegisterInput(m.p2);
             m.p2->NextV();
             m.p1->NextV();
         },
         {"0.Deselect", "1.Select", "index 1", "1.Deselect", "2.Select", "index 2"}},
        {"the controller's Dispose leaves no handler on its inputs", false, 0,
         [](Menu& m) {
             // Registered a second time so that Dispose has two sets of handlers to remove; one
             // left over would show in the count below.
             m.controller->RegisterInput(m.p1);
             m.controller->Dispose();
             m.p1->NextV();
             m.p1->Submit();
             m.Note("handlers " + std::to_string(m.p1->NextV.Count() + m.p1->Submit.Count() + m.p1->Cancel.Count()));
         },
         {"handlers 0"}},
        {"DelesectAll reports -1, selected or not", false, 1,
         [](Menu& m) {
             // The first call deselects entry 1 and reports -1. The second finds nothing to
             // deselect but still reports.
             m.selector->DelesectAll();
             m.selector->DelesectAll();
             m.p1->NextV();  // nothing selected: nothing to move
             // Without a selection the controller's own callback still runs, and no entry receives
             // the submit.
             m.p1->Submit();
         },
         {"1.Deselect", "index -1", "index -1", "submit callback"}},
        {"an index out of bounds warns and keeps the selection", false, 1,
         [outOfBounds](Menu& m) {
             // Valid indices are 0 to 3, so these lie just past the end and just before the start.
             for (int index : {4, -1}) {
                 m.selector->setCurrentSelectedIndex(index);
                 m.Note(m.log.Text().find(outOfBounds) != std::string::npos ? "warned" : "silent");
                 m.Note("index now " + std::to_string(m.selector->GetCurrentSelectedIndex()));
             }
             // A valid index still moves from entry 1, which shows that the refused values left
             // the selection usable.
             m.selector->setCurrentSelectedIndex(3);
         },
         {"warned", "index now 1", "warned", "index now 1", "1.Deselect", "3.Select", "index 3"}},
        {"forcing the selected entry selects and reports it again", false, 1,
         [](Menu& m) {
             // Forcing does not skip the entry that is already selected: it goes through deselect,
             // select and report as a real move would.
             m.selector->ForceSelect(m.entries[1].get());
         },
         {"1.Deselect", "1.Select", "index 1"}},
        {"switching the selected look leaves the selection", false, 2,
         [](Menu& m) {
             // Off and on reach the entry as DoDeselect and DoSelect, but no index is reported
             // because the selection itself has not moved.
             m.selector->SetActivatedState(false);
             m.selector->SetActivatedState(true);
         },
         {"2.Deselect", "2.Select"}},
        {"the selector's Dispose empties the owner's list", false, 1,
         [](Menu& m) {
             // The selector shares the list with the fixture instead of copying it, so clearing it
             // is visible through items. Afterwards a move does nothing and a submit reaches only
             // the callback.
             m.selector->Dispose();
             m.Note("owner's list " + std::to_string(m.items->size()));
             m.p1->NextV();
             m.p1->Submit();
         },
         {"owner's list 0", "submit callback"}},
    };
    for (const Routing& c : cases) {
        // Names the row in a failure message, since all rows share the one comparison below.
        SCOPED_TRACE(c.name);
        Build(c.loop, c.selected);
        c.steps(*this);
        EXPECT_EQ(journal, c.journal);
    }
}

// The paged list's selector asks its owner for rows instead of moving.
TEST_F(MenuRouting, TheEndlessSelectorAsksForRowsAndKeepsItsPosition) {
    // Used for its list and entries. The calls below go straight to the endless selector, without
    // the controller.
    Build(false, 0);
    UISelectorEndless endless(items, entries[0].get(), InputDirection::Vertical, 4, nullptr);
    endless.PreNext.Add([this] { Note("pre next"); });
    endless.PrePrev.Add([this] { Note("pre prev"); });
    endless.SelectedIndexChanged.Add([this](int index) { Note("index " + std::to_string(index)); });
    // Drops what the set-up and the second selector's construction wrote.
    journal.clear();

    // Only the request is raised: no entry is deselected or selected and no index is reported.
    endless.Next(InputDirection::Vertical);
    endless.Prev(InputDirection::Vertical);
    endless.Next(InputDirection::Horizontal);  // dropped, not passed to the entry
    // The two positions are separate: the reported index 2 is the entry's place in the list of
    // four, while the counter takes the 12 passed in.
    endless.ForceSelect(entries[2].get(), 12);
    Note("at " + std::to_string(endless.SelectionCounter()));
    // Deactivating deselects entry 2. The move and the forced selection that follow are then
    // ignored, so the counter stays at 12 instead of becoming 13.
    endless.SetActive(false);
    endless.Next(InputDirection::Vertical);
    endless.ForceSelect(entries[3].get(), 13);
    Note("at " + std::to_string(endless.SelectionCounter()));
    endless.SetSelectionCounter(-5);
    // Brings a negative counter up to 0, the lower bound.
    endless.ClampSelectionCounter();
    endless.ClampSelection(0);  // unbounded: nothing
    Note("at " + std::to_string(endless.SelectionCounter()));
    EXPECT_EQ(journal, (Strings{"pre next", "pre prev", "0.Deselect", "2.Select", "index 2", "at 12", "2.Deselect",
                                "at 12", "at 0"}));
}

}  // namespace
