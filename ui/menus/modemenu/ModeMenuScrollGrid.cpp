/*
 * Drives the strip from two indices: m_selectedIndex, the card the player chose, and
 * m_activeMiddleIndex, the card LateUpdate last saw in the middle. Input and clicks change the
 * first and start a tween; LateUpdate moves the second as the strip scrolls, and the two must
 * agree before a press acts. The grid takes its cards from this object as their provider, so data
 * has to be in place before SetProvider. Scaling is deferred: scroll events and refilled cards
 * only raise m_scaleDirty, and LateUpdate does the work at most once a frame.
 */
#include "ui/menus/modemenu/ModeMenuScrollGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "engine/runtime/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/screens/generic/SelectableWidget.h"

namespace Vitrel::UI {

using Corvane::UI::ScrollGrid;

// Data, indices, focus, event listeners and m_subscribed are left at their defaults, so the copy
// must have its own Initialise call and will not try to remove handlers it never added. A new
// authored field has to be added to this list by hand.
ModeMenuScrollGrid::ModeMenuScrollGrid(const ModeMenuScrollGrid& other)
    : Cloneable(other),
      m_scrollRect(other.m_scrollRect),
      m_scrollGrid(other.m_scrollGrid),
      m_itemPrefab(other.m_itemPrefab),
      m_text(other.m_text),
      m_navigationTweenDuration(other.m_navigationTweenDuration),
      m_navigationTweenEaseMode(other.m_navigationTweenEaseMode),
      m_glowHighlight(other.m_glowHighlight),
      m_itemScaleOffsetFromCenter(other.m_itemScaleOffsetFromCenter),
      m_itemScale(other.m_itemScale),
      m_backButton(other.m_backButton),
      m_leaderboardsButton(other.m_leaderboardsButton) {}

void ModeMenuScrollGrid::Initialise(std::shared_ptr<MenuItemStates> data) {
    m_data = std::move(data);
    ScrollGrid* grid = m_scrollGrid.get();
    if (!grid) return;
    // Calling Initialise again would otherwise add both handlers a second time.
    Unsubscribe();
    grid->ScrollGridInitialised.Add({this, &ModeMenuScrollGrid::OnGridInitialised});
    if (Engine::ScrollRect* scroll = m_scrollRect.get())
        scroll->onValueChanged().Add({this, &ModeMenuScrollGrid::OnScrollValueChanged});
    m_subscribed = true;
    // The provider's item count comes from m_data, which is why the data is stored first.
    grid->SetProvider(this);
    // A grid built before it had this provider reports itself once only.
    if (grid->IsInitialised()) OnGridInitialised(grid);
}

void ModeMenuScrollGrid::OnGridInitialised(ScrollGrid* grid) {
    // Runs once per Initialise, whether the event or the direct call got here.
    if (grid) grid->ScrollGridInitialised.Remove({this, &ModeMenuScrollGrid::OnGridInitialised});
    if (grid) grid->MoveToIndex(m_selectedIndex, 0.5f);
    m_scaleDirty = true;
}

void ModeMenuScrollGrid::Unsubscribe() {
    if (!m_subscribed) return;
    // Clearing the flag first makes a repeated call do nothing. Each reference is checked again
    // below, as either object may be unset.
    m_subscribed = false;
    if (ScrollGrid* grid = m_scrollGrid.get())
        grid->ScrollGridInitialised.Remove({this, &ModeMenuScrollGrid::OnGridInitialised});
    if (Engine::ScrollRect* scroll = m_scrollRect.get())
        scroll->onValueChanged().Remove({this, &ModeMenuScrollGrid::OnScrollValueChanged});
}

void ModeMenuScrollGrid::OnDestroy() {
    Unsubscribe();
    // The provider is cleared only while it is still this object, so a successor that took over
    // the grid keeps its place.
    if (ScrollGrid* grid = m_scrollGrid.get(); grid && grid->Provider() == this) grid->SetProvider(nullptr);
}

std::string ModeMenuScrollGrid::SubmitAction() const {
    if (m_scrollGridSelected) return kSubmitAction;
    Engine::EventSystem* events = Engine::EventSystem::current();
    Engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // The event system's selection decides here, not m_focusedButton; anything but the back
    // button, even no selection, answers "Leaderboard".
    return selected && selected == m_backButton.get() ? "BackButton" : "Leaderboard";
}

// The index is stored unclamped. Before the grid is built only the store happens, and
// OnGridInitialised makes the move later.
void ModeMenuScrollGrid::SetSelectedIndex(int index) {
    m_selectedIndex = index;
    if (ScrollGrid* grid = m_scrollGrid.get(); grid && grid->IsInitialised()) grid->MoveToIndex(index, 0.5f);
}

void ModeMenuScrollGrid::SetSelectionActive(bool active) {
    // Covering the screen clears the event system's selection; uncovering
    // gives it back to the focused button.
    if (active)
        if (Engine::GameObject* button = FocusedButton())
            if (auto* widget = button->GetComponent<SelectableWidget>()) widget->SetSelectionActive(true);
    Redraw();
}

SelectableWidgetBase* ModeMenuScrollGrid::SelectedWidgetLeaf() {
    Engine::GameObject* button = FocusedButton();
    return button ? button->GetComponent<SelectableWidget>() : nullptr;
}

Engine::GameObject* ModeMenuScrollGrid::FocusedButton() const {
    return m_scrollGridSelected ? nullptr : m_focusedButton.get();
}

void ModeMenuScrollGrid::FocusButton(Engine::GameObject* button) {
    // Refused before any state changes, so the focus stays where it was; OnInputNavigationDown
    // relies on this.
    if (button && !button->activeInHierarchy()) return;
    Engine::EventSystem* events = Engine::EventSystem::current();
    m_scrollGridSelected = button == nullptr;
    m_focusedButton = Engine::Ref<Engine::GameObject>(button);
    if (!button) {
        // Only a selection on one of the two buttons is cleared; one held by some other object is
        // left alone.
        if (events && (events->currentSelectedGameObject() == m_backButton.get() ||
                       events->currentSelectedGameObject() == m_leaderboardsButton.get()))
            events->SetSelectedGameObject(nullptr);
    } else if (auto* widget = button->GetComponent<SelectableWidget>()) {
        widget->SetSelectionActive(true);
    } else if (events) {
        events->SetSelectedGameObject(button, nullptr);
    }
    // The chosen card's frame depends on m_scrollGridSelected, so the cards are refreshed on every
    // change of focus.
    Redraw();
}

bool ModeMenuScrollGrid::OnInputNavigationUp() {
    if (m_scrollGridSelected) return false;
    FocusButton(nullptr);
    return true;
}

bool ModeMenuScrollGrid::OnInputNavigationDown() {
    if (!m_scrollGridSelected) return false;
    Engine::GameObject* back = m_backButton.get();
    FocusButton(back && back->activeInHierarchy() ? back : m_leaderboardsButton.get());
    // Reports what really happened: with the back button hidden and the leaderboards button hidden
    // or unset, the strip keeps the focus and the press is unhandled.
    return !m_scrollGridSelected;
}

void ModeMenuScrollGrid::DoActionOnSelectedItem() {
    // After a right press on card 2 the choice is 3 while the middle is still 2, so a submit is
    // dropped until LateUpdate has seen card 3 in the middle.
    if (!m_data || m_activeMiddleIndex != m_selectedIndex || !m_scrollGridSelected) return;
    // The index can be out of range: SetSelectedIndex does not check it, and Initialise may bring
    // in a shorter list without resetting it.
    if (m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_data->size())) return;
    MenuItemState& state = (*m_data)[static_cast<size_t>(m_selectedIndex)];
    if (!state.Data) return;
    if (state.Locked) state.Data->SubmitIfLocked();
    else state.Data->Submit();
}

void ModeMenuScrollGrid::OnItemClicked(int index) {
    // A card clicked takes the focus back from the buttons.
    if (!m_scrollGridSelected) FocusButton(nullptr);
    // This goes through the same guard as a submit, so a second click on a card still scrolling in
    // is ignored.
    if (index == m_selectedIndex) {
        DoActionOnSelectedItem();
        return;
    }
    if (index < 0 || index >= ScrollGridItemCount()) return;
    m_selectedIndex = index;
    TweenTo(index);
}

bool ModeMenuScrollGrid::OnInputNavigationLeft() {
    if (m_scrollGridSelected) Navigate(-1);
    else FocusButton(m_backButton.get());
    return true;
}

bool ModeMenuScrollGrid::OnInputNavigationRight() {
    if (m_scrollGridSelected) Navigate(1);
    else FocusButton(m_leaderboardsButton.get());
    return true;
}

void ModeMenuScrollGrid::Navigate(int by) {
    const int count = ScrollGridItemCount();
    // With no cards the upper bound below would be -1, and std::clamp is undefined when it lies
    // under the lower one.
    if (count == 0) return;
    // With five cards, a right press on index 4 clamps 5 back to 4 and no tween starts.
    const int next = std::clamp(m_selectedIndex + by, 0, count - 1);
    if (next == m_selectedIndex) return;
    // The choice changes at once, not when the tween ends, so two quick right presses from card 1
    // lead to card 3.
    m_selectedIndex = next;
    TweenTo(next);
}

void ModeMenuScrollGrid::TweenTo(int index) {
    if (ScrollGrid* grid = m_scrollGrid.get())
        grid->TweenScrollToIndex(index, 0.5f, m_navigationTweenDuration, m_navigationTweenEaseMode, -1,
                                 ScrollGrid::Direction::None);
    // Moves the frame to the new card at once, ahead of the scroll.
    Redraw();
}

void ModeMenuScrollGrid::Redraw() {
    if (ScrollGrid* grid = m_scrollGrid.get(); grid && grid->IsInitialised()) grid->RefreshVisibleObjects();
}

void ModeMenuScrollGrid::UpdateScrollGridObject(Corvane::UI::ScrollGridObject* obj, int index) {
    auto* card = dynamic_cast<ModeMenuScrollItem*>(obj);
    if (!card || !m_data || index < 0 || index >= static_cast<int>(m_data->size())) return;
    card->Populate(this, index, (*m_data)[static_cast<size_t>(index)]);
    card->SetSelectionState(m_scrollGridSelected && index == m_selectedIndex);
    // A pooled object may come back for another card: its scale is redone.
    m_scaleDirty = true;
}

// A cosine falloff with m_itemScale as its midpoint, not its minimum. With 0.95 and an offset of
// 200, a card gets 1.0 at distance 0, 0.95 at 100 and 0.90 from 200 on. A zero offset skips the
// division and gives every card the smallest scale.
float ModeMenuScrollGrid::ScaleAt(float d) const {
    const float t = m_itemScaleOffsetFromCenter > 0 ? std::clamp(d / m_itemScaleOffsetFromCenter, 0.0f, 1.0f) : 1.0f;
    return m_itemScale + (1.0f - m_itemScale) * std::cos(std::numbers::pi_v<float> * t);
}

// Fades from 1 at the centre to 0 at half a card's width: for a width of 300, distance 75 gives
// 0.5 and 150 gives 0. An unknown width, or the infinite distance UpdateScales passes when it met
// no card, gives 0.
float ModeMenuScrollGrid::GlowAlphaAt(float d) const {
    const float width = m_itemPrefab ? m_itemPrefab->Width() : 0.0f;
    const float g = width > 0 ? std::clamp(2.0f * d / width, 0.0f, 1.0f) : 1.0f;
    return 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * g);
}

void ModeMenuScrollGrid::LateUpdate() {
    ScrollGrid* grid = m_scrollGrid.get();
    if (!grid || !grid->IsInitialised() || !m_data) return;
    const int middle = grid->FirstIndexOnVisibleMiddleRow();
    if (middle != m_activeMiddleIndex) {
        // Leaves m_scaleDirty set, so pending scaling waits for a frame with a valid middle.
        if (middle < 0 || middle >= static_cast<int>(m_data->size())) return;
        const MenuItemState& state = (*m_data)[static_cast<size_t>(middle)];
        if (VitrelLocaliseSmartText* text = m_text.get(); text && state.Data) text->SetText(state.Data->LocalisedText());
        // Set before the redraw and the event, so a listener that asks for ActiveMiddleIndex gets
        // the new card.
        m_activeMiddleIndex = middle;
        // A scroll without a tween makes the middle card the choice. During a tween from 1 to 4
        // the middle passes 2 and 3, and the choice must stay 4.
        if (!grid->IsTweenScrolling()) m_selectedIndex = middle;
        Redraw();
        OnMiddleIndexChanged.Invoke(middle);
    }
    if (m_scaleDirty) UpdateScales(*grid);
}

void ModeMenuScrollGrid::UpdateScales(ScrollGrid& grid) {
    Engine::ScrollRect* scroll = m_scrollRect.get();
    Engine::RectTransform* view = grid.ViewRect();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!view || !content) return;
    const float viewportWidth = view->rect().width;
    // The content's x under the middle of the viewport: a viewport of 1000 over content of 3000 at
    // position 0.25 gives 500 + 2000 * 0.25 = 1000. Card positions are compared with it directly.
    const float centre =
        viewportWidth * 0.5f + (content->rect().width - viewportWidth) * grid.NormalisedScrollPosition();
    float nearest = std::numeric_limits<float>::infinity();
    try {
        // A negative first index ends the loop before it starts.
        for (int i = grid.FirstVisibleObjIndex(), last = grid.LastVisibleObjIndex(); i >= 0 && i <= last; ++i) {
            Corvane::UI::ScrollGridObject* card = grid.GetVisibleObjectAtIndex(i);
            if (!card) continue;
            const float d = std::fabs(centre - card->transform()->localPosition().x);
            const float scale = ScaleAt(d);
            card->transform()->SetLocalScale({scale, scale, scale});
            nearest = std::min(nearest, d);
        }
    } catch (const std::out_of_range&) {
        // Nothing laid out yet: try again on the next change.
        return;
    }
    if (Engine::UI::Image* glow = m_glowHighlight.get()) {
        Engine::Color white = Engine::Color::white();
        white.a = GlowAlphaAt(nearest);
        glow->SetColor(white);
    }
    // Cleared only here, so each early return above leaves the work for a later frame.
    m_scaleDirty = false;
}

}  // namespace Vitrel::UI
