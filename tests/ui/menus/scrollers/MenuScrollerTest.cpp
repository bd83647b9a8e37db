// The list window of a vertical menu following a real content selector:
// which entries show and which arrows tell of hidden ones, step by step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UITestScene.h"
#include "ui/menus/controllers/UIContentSelector.h"
#include "ui/menus/scrollers/MenuScroller.h"

namespace {

using namespace Vitrel::UI;
using Controllers::IUIItem;
using Controllers::UIContentSelector;

// The least an item can be: the selector may call the action methods, which do nothing, and the
// scroller gets the scene object to show or hide. The object belongs to the scene, not to the
// entry.
class Entry final : public IUIItem {
public:
    explicit Entry(Engine::GameObject* object) : m_object(object) {}
    void DoSelect() override {}
    void DoDeselect() override {}
    void DoNext() override {}
    void DoPrev() override {}
    void DoSubmit() override {}
    Engine::GameObject* ItemObject() override { return m_object; }

private:
    Engine::GameObject* m_object;
};

// Ties one selector and one scroller to the same item list, so moving the selector is all a test
// does to make the window follow. What the scroller did is read back from the active flags of the
// entries and the two arrows.
class Window : public UITest::UIScene {
protected:
    // A looping vertical menu of `count` entries, window 5, from `selected` on.
    void Build(int count, int selected) {
        // The list holds raw pointers into the entries vector, whose unique pointers keep each
        // entry at a fixed address while the vector grows. Entries are appended and never cleared,
        // so Build is meant for one call per test.
        items = std::make_shared<UIContentSelector::ItemList>();
        for (int i = 0; i < count; ++i) {
            entries.push_back(std::make_unique<Entry>(UITest::MakeRect("Entry" + std::to_string(i), root(), {0, 0, 10, 10})));
            items->push_back(entries.back().get());
        }
        // The selector takes the selected entry as a pointer and the scroller takes it as an
        // index; both must name the same entry. The index has to be below count, as it is used
        // unchecked.
        selector = std::make_unique<UIContentSelector>(items, entries[static_cast<size_t>(selected)].get(),
                                                       Controllers::InputDirection::Vertical, true);
        Engine::GameObject* object = UITest::MakeRect("Scroller", root(), {0, 0, 10, 10});
        up = UITest::MakeRect("Up", root(), {0, 0, 10, 10});
        // The down arrow sits in a holder directly under the root, because it is the holder's
        // place among the root's children that the drawing order test reads.
        Engine::GameObject* downHolder = UITest::MakeRect("DownHolder", root(), {0, 0, 10, 10});
        down = UITest::MakeRect("Down", downHolder->transform(), {0, 0, 10, 10});
        scroller = object->AddComponent<Components::MenuScroller>();
        scroller->_upArrow = up;
        scroller->_downArrow = down;
        // Init comes last, after both arrows are assigned, since it already sets their first
        // state.
        scroller->Init(selector.get(), items, selected);
    }
    // The shown entries as "first..last", or the list of shown ones when
    // they are not one run.
    std::string Shown() const {
        std::vector<int> on;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i]->ItemObject()->activeSelf()) on.push_back(static_cast<int>(i));
        // Front and back of an empty vector are undefined, so the case without shown entries
        // leaves first.
        if (on.empty()) return "none";
        return std::to_string(on.front()) + ".." + std::to_string(on.back());
    }
    void TearDown() override {
        // The selector goes while the entries it points to and their scene objects still exist.
        selector.reset();
        UIScene::TearDown();
    }

    std::vector<std::unique_ptr<Entry>> entries;
    std::shared_ptr<UIContentSelector::ItemList> items;
    std::unique_ptr<UIContentSelector> selector;
    Components::MenuScroller* scroller = nullptr;
    Engine::GameObject* up = nullptr;
    Engine::GameObject* down = nullptr;
};

// One move and the state expected after it. Start makes no move and checks what Init left.
struct Step {
    enum Move { Start, Down, Up } move;
    const char* shown;
    bool up;
    bool down;
};

TEST_F(Window, AShortListShowsEveryEntryWithBothArrowsHiddenWhateverTheSelection) {
    Build(3, 0);
    // The window's last slot stays at 4 (lo wins the clamp), past the list.
    for (int move = 0; move < 4; ++move) {
        SCOPED_TRACE(move);
        EXPECT_EQ(Shown(), "0..2");
        EXPECT_FALSE(up->activeSelf());
        EXPECT_FALSE(down->activeSelf());
        EXPECT_EQ(scroller->LastDisplayedElement(), 4);
        selector->Next(Controllers::InputDirection::Vertical);
    }
}

TEST_F(Window, TheWindowMovesOneEntryAtATimeAndAWrapLeavesTheFirstEntryHidden) {
    // Eight entries, five slots. Selections 1 to 4 lie inside 0..4 and move nothing; 5, 6 and 7
    // each push the window by one, up to 3..7, where nothing is hidden below. The wrap to 0 moves
    // it back by one only, to 2..6. The first Up wraps to 7 and gives 3..7 again; the second
    // selects 6, which is already inside.
    const std::vector<Step> steps = {
        {Step::Start, "0..4", false, true}, {Step::Down, "0..4", false, true}, {Step::Down, "0..4", false, true},
        {Step::Down, "0..4", false, true},  {Step::Down, "0..4", false, true}, {Step::Down, "1..5", true, true},
        {Step::Down, "2..6", true, true},   {Step::Down, "3..7", true, false},
        // From the last entry the selection wraps to the first; the window follows by one.
        {Step::Down, "2..6", true, true},   {Step::Up, "3..7", true, false},  {Step::Up, "3..7", true, false},
    };
    Build(8, 0);
    int index = 0;
    for (const Step& s : steps) {
        if (s.move == Step::Down) selector->Next(Controllers::InputDirection::Vertical);
        if (s.move == Step::Up) selector->Prev(Controllers::InputDirection::Vertical);
        SCOPED_TRACE("step " + std::to_string(index++) + " selected " + std::to_string(selector->CurrentSelectedIndex()));
        EXPECT_EQ(Shown(), s.shown);
        EXPECT_EQ(up->activeSelf(), s.up);
        EXPECT_EQ(down->activeSelf(), s.down);
    }
}

TEST_F(Window, ARestoredIndexPastTheFirstWindowStaysHiddenUntilMovesReachIt) {
    // Init does not jump to the selected entry 6: the window starts at 0..4 with the up arrow off.
    // The next move selects 7 and shifts the window by a single entry, so the selection is still
    // out of view.
    Build(8, 6);
    EXPECT_EQ(Shown(), "0..4");
    EXPECT_FALSE(up->activeSelf());
    selector->Next(Controllers::InputDirection::Vertical);
    EXPECT_EQ(Shown(), "1..5");
    EXPECT_TRUE(up->activeSelf());
}

TEST_F(Window, ActivatingWaitsForInitAndTheDownArrowIsDrawnLast) {
    Engine::GameObject* object = UITest::MakeRect("Lone", root(), {0, 0, 10, 10});
    auto* lone = object->AddComponent<Components::MenuScroller>();
    object->SetActive(false);
    // This scroller was never given a selector, so the call must leave its object switched off.
    lone->SetActive(true);
    EXPECT_FALSE(object->activeSelf());
    Build(8, 0);
    // Later siblings are drawn over earlier ones; the last index puts the arrow's holder on top of
    // the entries.
    EXPECT_EQ(down->transform()->parent()->GetSiblingIndex(), root()->childCount() - 1);
    scroller->SetActive(false);
    scroller->SetActive(true);
    EXPECT_TRUE(scroller->gameObject()->activeSelf());
}

}  // namespace
