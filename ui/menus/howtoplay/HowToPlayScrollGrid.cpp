/*
 * Drives the carousel from three sides. The scroll grid asks for pages through the provider calls,
 * presses and clicks pick a target page and start a tween, and LateUpdate watches which page is
 * really in the middle. The selected index is the target and the active middle index is what the
 * grid shows, so they can differ during a tween. Scrolling and page reuse only mark the scales
 * dirty; LateUpdate recomputes them once per frame at most.
 */
#include "ui/menus/howtoplay/HowToPlayScrollGrid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "input/InputManager.h"

namespace Vitrel::UI {

using Corvane::UI::ScrollGrid;

// The page data, indices and listeners are left out, and m_subscribed starts false, so destroying
// a copy that was never initialised removes no handlers. A new authored field needs an entry here.
HowToPlayScrollGrid::HowToPlayScrollGrid(const HowToPlayScrollGrid& other)
    : Cloneable(other),
      m_scrollRect(other.m_scrollRect),
      m_scrollGrid(other.m_scrollGrid),
      m_prefab(other.m_prefab),
      m_text(other.m_text),
      m_navigationTweenDuration(other.m_navigationTweenDuration),
      m_navigationTweenEaseMode(other.m_navigationTweenEaseMode),
      m_itemScaleOffsetFromCenter(other.m_itemScaleOffsetFromCenter),
      m_itemScale(other.m_itemScale) {}

ActiveInputType HowToPlayScrollGrid::PlayerOneInputType() {
    // Player one has key 0. Using find keeps a mere query from inserting an entry for a player who
    // has given no input yet.
    auto last = Input::InputManager::LastActiveInputType.find(0);
    return last != Input::InputManager::LastActiveInputType.end() ? last->second : ActiveInputType::None;
}

void HowToPlayScrollGrid::Initialise(std::vector<HowToPlayItem> items) {
    m_data = std::move(items);
    ScrollGrid* grid = m_scrollGrid.get();
    if (!grid) return;
    // Drops the handlers of an earlier call, so initialising twice does not register them twice.
    Unsubscribe();
    grid->ScrollGridInitialised.Add({this, &HowToPlayScrollGrid::OnGridInitialised});
    if (Engine::ScrollRect* scroll = m_scrollRect.get())
        scroll->onValueChanged().Add({this, &HowToPlayScrollGrid::OnScrollValueChanged});
    m_subscribed = true;
    grid->SetProvider(this);
    // A grid built before it had this provider reports itself once only.
    if (grid->IsInitialised()) OnGridInitialised(grid);
}

void HowToPlayScrollGrid::OnGridInitialised(ScrollGrid* grid) {
    if (!grid) return;
    // Runs once per Initialise: it takes itself off the event, then moves to the index chosen so
    // far, which may have been set before the grid was built.
    grid->ScrollGridInitialised.Remove({this, &HowToPlayScrollGrid::OnGridInitialised});
    grid->MoveToIndex(m_selectedIndex, 0.5f);
    m_scaleDirty = true;
}

void HowToPlayScrollGrid::Unsubscribe() {
    if (!m_subscribed) return;
    // Cleared first, so a second call, for example from OnDestroy, does nothing.
    m_subscribed = false;
    if (ScrollGrid* grid = m_scrollGrid.get())
        grid->ScrollGridInitialised.Remove({this, &HowToPlayScrollGrid::OnGridInitialised});
    if (Engine::ScrollRect* scroll = m_scrollRect.get())
        scroll->onValueChanged().Remove({this, &HowToPlayScrollGrid::OnScrollValueChanged});
}

void HowToPlayScrollGrid::OnEnable() {
    Input::InputManager::OnActiveInputTypeChanged.Add({this, &HowToPlayScrollGrid::OnActiveInputTypeChanged});
}

void HowToPlayScrollGrid::OnDisable() {
    Input::InputManager::OnActiveInputTypeChanged.Remove({this, &HowToPlayScrollGrid::OnActiveInputTypeChanged});
}

void HowToPlayScrollGrid::OnDestroy() {
    Unsubscribe();
    // The provider is cleared only if it is still this object; another one set meanwhile is left
    // in place.
    if (ScrollGrid* grid = m_scrollGrid.get(); grid && grid->Provider() == this) grid->SetProvider(nullptr);
}

void HowToPlayScrollGrid::SetSelectedIndex(int index) {
    m_selectedIndex = index;
    // Before the grid is built only the index is stored, and OnGridInitialised moves there later.
    if (ScrollGrid* grid = m_scrollGrid.get(); grid && grid->IsInitialised()) grid->MoveToIndex(index, 0.5f);
}

bool HowToPlayScrollGrid::OnInputNavigationLeft() {
    Navigate(-1);
    // The press counts as used even at the first page, where nothing moves.
    return true;
}

bool HowToPlayScrollGrid::OnInputNavigationRight() {
    Navigate(1);
    return true;
}

void HowToPlayScrollGrid::Navigate(int by) {
    const int count = ScrollGridItemCount();
    if (count == 0) return;
    // With 5 pages and index 4, a step right gives 5, which is clamped back to 4, and
    // OnItemClicked ignores the page already selected.
    OnItemClicked(std::clamp(m_selectedIndex + by, 0, count - 1));
}

void HowToPlayScrollGrid::OnItemClicked(int index) {
    if (index == m_selectedIndex || index < 0 || index >= ScrollGridItemCount()) return;
    // Set before the tween ends, so quick presses add up: two presses right from page 1 aim at 2
    // and then at 3.
    m_selectedIndex = index;
    if (ScrollGrid* grid = m_scrollGrid.get())
        grid->TweenScrollToIndex(index, 0.5f, m_navigationTweenDuration, m_navigationTweenEaseMode, -1,
                                 ScrollGrid::Direction::None);
}

void HowToPlayScrollGrid::UpdateScrollGridObject(Corvane::UI::ScrollGridObject* obj, int index) {
    auto* page = dynamic_cast<HowToPlayScrollItem*>(obj);
    if (!page || index < 0 || index >= ScrollGridItemCount()) return;
    page->Populate(this, index, m_data[static_cast<size_t>(index)]);
    // A pooled object may come back for another page: its scale is redone.
    m_scaleDirty = true;
}

void HowToPlayScrollGrid::OnActiveInputTypeChanged(ActiveInputType input) {
    // The middle index is -1 until LateUpdate has found a first page.
    if (m_activeMiddleIndex < 0 || m_activeMiddleIndex >= ScrollGridItemCount()) return;
    if (VitrelLocaliseSmartText* text = m_text.get())
        text->SetText(m_data[static_cast<size_t>(m_activeMiddleIndex)].ContentFor(input));
}

float HowToPlayScrollGrid::ScaleAt(float d) const {
    // An offset of zero or less gives t = 1 and avoids the division. With the default fields the
    // scale is 1 at distance 0, 0.95 at 100 and 0.9 from 200 on.
    const float t = m_itemScaleOffsetFromCenter > 0 ? std::clamp(d / m_itemScaleOffsetFromCenter, 0.0f, 1.0f) : 1.0f;
    return m_itemScale + (1.0f - m_itemScale) * std::cos(std::numbers::pi_v<float> * t);
}

void HowToPlayScrollGrid::LateUpdate() {
    ScrollGrid* grid = m_scrollGrid.get();
    if (!grid || !grid->IsInitialised()) return;
    const int middle = grid->FirstIndexOnVisibleMiddleRow();
    if (middle != m_activeMiddleIndex && middle >= 0 && middle < ScrollGridItemCount()) {
        m_activeMiddleIndex = middle;
        // Reuses the input handler to refresh the description, which reads m_activeMiddleIndex and
        // so needs it set first.
        OnActiveInputTypeChanged(PlayerOneInputType());
        // A drag or a fling moves the focus; a navigation tween keeps it on its target.
        if (!grid->IsTweenScrolling()) m_selectedIndex = middle;
        OnMiddleIndexChanged.Invoke(middle);
    }
    if (m_scaleDirty) UpdateScales(*grid);
}

void HowToPlayScrollGrid::UpdateScales(ScrollGrid& grid) {
    Engine::ScrollRect* scroll = m_scrollRect.get();
    Engine::RectTransform* view = grid.ViewRect();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!view || !content) return;
    const float viewportWidth = view->rect().width;
    // The viewport's centre in content coordinates. With a viewport of 800 and content of 2000 it
    // runs from 400 at position 0, through 1000 at 0.5, to 1600 at 1.
    const float centre =
        viewportWidth * 0.5f + (content->rect().width - viewportWidth) * grid.NormalisedScrollPosition();
    try {
        for (int i = grid.FirstVisibleObjIndex(), last = grid.LastVisibleObjIndex(); i >= 0 && i <= last; ++i) {
            Corvane::UI::ScrollGridObject* page = grid.GetVisibleObjectAtIndex(i);
            if (!page) continue;
            const float scale = ScaleAt(std::fabs(centre - page->transform()->localPosition().x));
            page->transform()->SetLocalScale({scale, scale, scale});
        }
    } catch (const std::out_of_range&) {
        // Nothing laid out yet: try again on the next change.
        return;
    }
    // Reached only after a full pass; the early returns leave the flag set, so the next LateUpdate
    // tries again.
    m_scaleDirty = false;
}

}  // namespace Vitrel::UI
