/*
 * Filters item data into rows and keeps one focus index over them. Initialise registers this
 * object as the grid's provider, and the grid then asks it for row templates and contents by
 * index. Input handlers change m_selectedIndex and m_showSelection; Redraw then refreshes the
 * visible rows from those values. Rows exist only while in view, so code that needs one goes
 * through RowAt and handles null.
 */
#include "ui/menus/options/CommonMenuScrollGrid.h"

#include <algorithm>

#include "ui/screens/data/UISelectItemData.h"
#include "ui/screens/data/UIVolumeItemData.h"

namespace Vitrel::UI {

using Corvane::UI::ScrollGrid;

// The items, the focus index and both selection flags keep their defaults, so a copy starts at
// index 0 with the frame hidden and needs its own Initialise call.
CommonMenuScrollGrid::CommonMenuScrollGrid(const CommonMenuScrollGrid& other)
    : Cloneable(other),
      m_scrollGrid(other.m_scrollGrid),
      m_buttonPrefab(other.m_buttonPrefab),
      m_sliderPrefab(other.m_sliderPrefab),
      m_optionPrefab(other.m_optionPrefab),
      m_navigationTweenDuration(other.m_navigationTweenDuration),
      m_navigationTweenEaseMode(other.m_navigationTweenEaseMode) {}

void CommonMenuScrollGrid::Initialise(const std::vector<std::shared_ptr<Data::IUIItemData>>& buttonsData) {
    m_buttonsData.clear();
    // An entry that is not a UIItemData is dropped like a hidden one. Indexes count kept items: if
    // the second of three is hidden, the third gets index 1.
    for (const auto& item : buttonsData)
        if (auto data = std::dynamic_pointer_cast<Data::UIItemData>(item); data && data->ShouldShow())
            m_buttonsData.push_back(std::move(data));
    ScrollGrid* grid = m_scrollGrid.get();
    if (!grid) return;
    // Removing first keeps a single subscription when Initialise runs again. The handler is in
    // place before SetProvider, so a build started by that call is heard too.
    grid->ScrollGridInitialised.Remove({this, &CommonMenuScrollGrid::OnGridInitialised});
    grid->ScrollGridInitialised.Add({this, &CommonMenuScrollGrid::OnGridInitialised});
    grid->SetProvider(this);
    // A grid built before it had this provider reports itself once only.
    if (grid->IsInitialised()) OnGridInitialised(grid);
}

void CommonMenuScrollGrid::OnGridInitialised(ScrollGrid* grid) {
    if (!grid) return;
    // Unsubscribes itself, so a later report from the grid cannot pull the list back to the
    // focused row.
    grid->ScrollGridInitialised.Remove({this, &CommonMenuScrollGrid::OnGridInitialised});
    grid->MoveToIndex(m_selectedIndex, 0.5f);
}

void CommonMenuScrollGrid::OnDestroy() {
    if (ScrollGrid* grid = m_scrollGrid.get()) {
        grid->ScrollGridInitialised.Remove({this, &CommonMenuScrollGrid::OnGridInitialised});
        // Lets go of the grid only if it still points here; a provider set since then stays.
        if (grid->Provider() == this) grid->SetProvider(nullptr);
    }
}

void CommonMenuScrollGrid::SetSelectedIndex(int index) {
    // Stored even before the grid is built; OnGridInitialised moves there later.
    m_selectedIndex = index;
    if (ScrollGrid* grid = m_scrollGrid.get(); grid && grid->IsInitialised()) grid->MoveToIndex(index, 0.5f);
}

ACommonMenuItem* CommonMenuScrollGrid::RowAt(int index) const {
    ScrollGrid* grid = m_scrollGrid.get();
    if (!grid || !grid->IsInitialised() || index < 0 || index >= static_cast<int>(m_buttonsData.size())) return nullptr;
    if (index < grid->FirstVisibleObjIndex() || index > grid->LastVisibleObjIndex()) return nullptr;
    return dynamic_cast<ACommonMenuItem*>(grid->GetVisibleObjectAtIndex(index));
}

void CommonMenuScrollGrid::ScrollTo(int index) {
    if (ScrollGrid* grid = m_scrollGrid.get())
        grid->TweenScrollToIndex(index, 0.5f, m_navigationTweenDuration, m_navigationTweenEaseMode, -1,
                                 ScrollGrid::Direction::None);
}

void CommonMenuScrollGrid::Redraw() {
    if (ScrollGrid* grid = m_scrollGrid.get(); grid && grid->IsInitialised()) grid->RefreshVisibleObjects();
}

// Returns true even at the ends, so a vertical press is used up here. With three rows and focus 2,
// down gives clamp(3, 0, 2) = 2: no scroll and no sound.
bool CommonMenuScrollGrid::MoveFocus(int by) {
    m_showSelection = true;
    if (ScrollGridItemCount() == 0) return true;
    if (!RowAt(m_selectedIndex)) {
        // The focused row is scrolled away: bring it back, focus unchanged.
        ScrollTo(m_selectedIndex);
        return true;
    }
    const int last = std::max(0, ScrollGridItemCount() - 1);
    const int target = std::clamp(m_selectedIndex + by, 0, last);
    if (target == m_selectedIndex) return true;
    // Must change before Redraw, because UpdateScrollGridObject compares each row's index with it.
    m_selectedIndex = target;
    ScrollTo(target);
    Redraw();
    m_buttonsData[static_cast<size_t>(target)]->PlaySelectionAudio();
    return true;
}

bool CommonMenuScrollGrid::Horizontal(bool right) {
    if (ScrollGridItemCount() == 0) return false;
    // This starts a tween, so a row that was out of view may still be missing for RowAt below, and
    // the press then counts as not handled.
    ScrollTo(m_selectedIndex);
    ACommonMenuItem* row = RowAt(m_selectedIndex);
    if (m_showSelection) {
        if (!row) return false;
        return right ? row->OnInputNavigationRight() : row->OnInputNavigationLeft();
    }
    // The first horizontal press only reveals the focus.
    m_showSelection = true;
    if (row) Redraw();
    return true;
}

void CommonMenuScrollGrid::SetSelectionActive(bool active) {
    // A repeated call with the same state must not restart the scroll.
    if (active == m_selectionActive) return;
    m_selectionActive = active;
    if (active && ScrollGridItemCount() > 0) ScrollTo(m_selectedIndex);
    Redraw();
}

Corvane::UI::ScrollGridObject* CommonMenuScrollGrid::ScrollGridPrefab(int index) {
    if (index < 0 || index >= ScrollGridItemCount()) return m_buttonPrefab.get();
    const auto& item = m_buttonsData[static_cast<size_t>(index)];
    if (std::dynamic_pointer_cast<Data::UIVolumeItemData>(item)) return m_sliderPrefab.get();
    if (std::dynamic_pointer_cast<Data::UISelectItemData>(item)) return m_optionPrefab.get();
    return m_buttonPrefab.get();
}

void CommonMenuScrollGrid::UpdateScrollGridObject(Corvane::UI::ScrollGridObject* obj, int index) {
    auto* row = dynamic_cast<ACommonMenuItem*>(obj);
    if (!row || index < 0 || index >= ScrollGridItemCount()) return;
    row->Populate(m_buttonsData[static_cast<size_t>(index)], m_showSelection && index == m_selectedIndex);
}

void CommonMenuScrollGrid::DoAction() {
    ACommonMenuItem* row = RowAt(m_selectedIndex);
    if (!row) return;
    // A row that returns true has run the item's actions itself, as CommonMenuSlider::Submit does;
    // submitting the item again would run them twice.
    if (!row->Submit()) m_buttonsData[static_cast<size_t>(m_selectedIndex)]->Submit();
}

}  // namespace Vitrel::UI
