/*
 * Shows the languages as a grid of toggles and keeps the focus index, where -1 means that no item
 * has the focus. Initialise starts the focus on the current language and registers this object as
 * the grid's provider. The four directions share Navigate, which asks the grid for the neighbour,
 * and UpdateScrollGridObject fills the items in view. Submitting goes to the focused item's
 * toggle, and LanguageItem does the actual change.
 */
#include "ui/menus/options/LanguageScrollGrid.h"

#include <algorithm>

#include "engine/ui/EventData.h"
#include "localisation/LocalisationManager.h"

namespace Vitrel::UI {

using Corvane::UI::ScrollGrid;

// Only the authored fields are copied; the language list and the focus come from the copy's own
// Initialise call.
LanguageScrollGrid::LanguageScrollGrid(const LanguageScrollGrid& other)
    : Cloneable(other),
      m_scrollGrid(other.m_scrollGrid),
      m_itemPrefab(other.m_itemPrefab),
      m_navigationTweenDuration(other.m_navigationTweenDuration),
      m_navigationTweenEaseMode(other.m_navigationTweenEaseMode),
      m_defaultFont(other.m_defaultFont),
      m_fontMap(other.m_fontMap) {}

void LanguageScrollGrid::Initialise(std::vector<std::string> languages) {
    m_languages = std::move(languages);
    const std::string& current = Corvane::Localisation::LocalisationManager::Instance()->CurrentLanguage();
    auto it = std::find(m_languages.begin(), m_languages.end(), current);
    // With the list en, fr, de and fr current, the focus starts at 1. A current language missing
    // from the list gives -1.
    m_selectedIndex = it == m_languages.end() ? -1 : static_cast<int>(it - m_languages.begin());
    ScrollGrid* grid = m_scrollGrid.get();
    if (!grid) return;
    // Removing first avoids a double subscription on a repeated call. Adding before SetProvider
    // means a build that the call sets off is not missed.
    grid->ScrollGridInitialised.Remove({this, &LanguageScrollGrid::OnGridInitialised});
    grid->ScrollGridInitialised.Add({this, &LanguageScrollGrid::OnGridInitialised});
    grid->SetProvider(this);
    // A grid that is already built may not report again, so the focus is applied directly.
    if (grid->IsInitialised()) OnGridInitialised(grid);
}

void LanguageScrollGrid::OnGridInitialised(ScrollGrid* grid) {
    if (!grid) return;
    grid->ScrollGridInitialised.Remove({this, &LanguageScrollGrid::OnGridInitialised});
    if (m_selectedIndex >= 0) grid->MoveToIndex(m_selectedIndex, 0.5f);
}

void LanguageScrollGrid::OnDestroy() {
    if (ScrollGrid* grid = m_scrollGrid.get()) {
        grid->ScrollGridInitialised.Remove({this, &LanguageScrollGrid::OnGridInitialised});
        // The grid holds a plain pointer to its provider, so it must not keep this one past
        // destruction; a different provider is left in place.
        if (grid->Provider() == this) grid->SetProvider(nullptr);
    }
}

void LanguageScrollGrid::SetSelectedIndex(int index) {
    m_selectedIndex = index;
    // Before the grid is built the index is only stored, and OnGridInitialised moves to it. A
    // negative index clears the focus without scrolling.
    if (ScrollGrid* grid = m_scrollGrid.get(); grid && grid->IsInitialised() && index >= 0)
        grid->MoveToIndex(index, 0.5f);
}

const std::shared_ptr<Engine::Font>& LanguageScrollGrid::FontOf(const std::string& language) const {
    // The first matching entry wins. The result refers to a member, so it stays valid only while
    // the font map is unchanged.
    for (const LanguageFontMap& entry : m_fontMap)
        if (entry.Language == language) return entry.Font;
    return m_defaultFont;
}

LanguageItem* LanguageScrollGrid::ItemAt(int index) const {
    ScrollGrid* grid = m_scrollGrid.get();
    // Tested first because the visible range means something only once the grid is built. An index
    // of -1 ends here too, so callers get null when nothing is focused.
    if (!grid || !grid->IsInitialised() || index < 0 || index >= static_cast<int>(m_languages.size())) return nullptr;
    if (index < grid->FirstVisibleObjIndex() || index > grid->LastVisibleObjIndex()) return nullptr;
    return dynamic_cast<LanguageItem*>(grid->GetVisibleObjectAtIndex(index));
}

void LanguageScrollGrid::ScrollTo(int index) {
    if (ScrollGrid* grid = m_scrollGrid.get())
        grid->TweenScrollToIndex(index, 0.5f, m_navigationTweenDuration, m_navigationTweenEaseMode, -1,
                                 ScrollGrid::Direction::None);
}

void LanguageScrollGrid::Redraw() {
    if (ScrollGrid* grid = m_scrollGrid.get(); grid && grid->IsInitialised()) grid->RefreshVisibleObjects();
}

// The finder passed in is the only difference between the directions. The result is true in every
// case, so a press at the edge is used up here as well.
bool LanguageScrollGrid::Navigate(int (Corvane::UI::AScrollGridBase::*find)(int, bool)) {
    m_showSelection = true;
    ScrollGrid* grid = m_scrollGrid.get();
    if (!grid) return true;
    // A focused item that is out of view is scrolled back first; the focus itself moves with the
    // next press.
    if (!ItemAt(m_selectedIndex)) {
        if (m_selectedIndex >= 0) ScrollTo(m_selectedIndex);
        return true;
    }
    const int next = (grid->*find)(m_selectedIndex, false);
    // A result of -1 means there is no neighbour on that side, and the focus stays.
    if (next != -1 && next != m_selectedIndex) {
        // Set before Redraw, since the items compare their index with it while being filled.
        m_selectedIndex = next;
        ScrollTo(next);
        Redraw();
    }
    return true;
}

bool LanguageScrollGrid::OnInputNavigationUp() { return Navigate(&Corvane::UI::AScrollGridBase::FindIndexOnUp); }
bool LanguageScrollGrid::OnInputNavigationDown() { return Navigate(&Corvane::UI::AScrollGridBase::FindIndexOnDown); }
bool LanguageScrollGrid::OnInputNavigationLeft() { return Navigate(&Corvane::UI::AScrollGridBase::FindIndexOnLeft); }
bool LanguageScrollGrid::OnInputNavigationRight() {
    return Navigate(&Corvane::UI::AScrollGridBase::FindIndexOnRight);
}

void LanguageScrollGrid::SetSelectionActive(bool active) {
    // Repeating the current state would otherwise restart the scroll and redraw for nothing.
    if (active == m_selectionActive) return;
    m_selectionActive = active;
    if (active && m_selectedIndex >= 0) ScrollTo(m_selectedIndex);
    Redraw();
}

void LanguageScrollGrid::UpdateScrollGridObject(Corvane::UI::ScrollGridObject* obj, int index) {
    auto* item = dynamic_cast<LanguageItem*>(obj);
    if (!item || index < 0 || index >= ScrollGridItemCount()) return;
    const std::string& language = m_languages[static_cast<size_t>(index)];
    item->Populate(language, m_showSelection && index == m_selectedIndex, FontOf(language));
    // The same item object can be filled many times, also for another language. Removing before
    // adding keeps one subscription, so one change is heard once.
    item->OnTick.Remove({this, &LanguageScrollGrid::OnToggleTick});
    item->OnTick.Add({this, &LanguageScrollGrid::OnToggleTick});
}

void LanguageScrollGrid::DoAction() {
    LanguageItem* item = ItemAt(m_selectedIndex);
    Corvane::UI::SuperToggle* toggle = item ? item->Toggle() : nullptr;
    // Goes through the toggle instead of calling ChangeLanguage, so the checks in
    // LanguageItem::OnValueChanged apply and the current language cannot be switched off this way.
    if (toggle) toggle->OnSubmit(Engine::NoEventData());
}

}  // namespace Vitrel::UI
