#include "ui/menus/scrollers/MenuScroller.h"

#include "engine/runtime/Transform.h"

namespace Vitrel::UI::Components {

namespace {

// lo wins when lo > hi: a list shorter than the window keeps the window's
// last slot at max - 1, so every entry stays inside it.
int Clamp(int v, int lo, int hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

void MenuScroller::Init(Controllers::UIContentSelector* selector,
                        std::shared_ptr<Controllers::UIContentSelector::ItemList> items, int selectedIndex) {
    if (m_selector) m_selector->SelectedIndexChanged.Remove({this, &MenuScroller::OnSelectedIndexChanged});
    m_selector = selector;
    m_items = std::move(items);
    if (selectedIndex < _maxDisplayCount - 1) _lastDisplayedElement = _maxDisplayCount - 1;
    if (m_selector) m_selector->SelectedIndexChanged.Add({this, &MenuScroller::OnSelectedIndexChanged});
    OnSelectedIndexChanged(selectedIndex);
    // Drawn above the entries it points past.
    if (_downArrow && _downArrow->transform()->parent()) _downArrow->transform()->parent()->SetAsLastSibling();
}

void MenuScroller::SetActive(bool isActive) {
    if (isActive && !IsInited()) return;
    gameObject()->SetActive(isActive);
}

// One entry per change, never more: a wrap or a pointer jump leaves the
// selection outside the window until later moves bring the window to it.
void MenuScroller::OnSelectedIndexChanged(int index) {
    if (!m_items) return;
    const int max = _maxDisplayCount;
    const int count = static_cast<int>(m_items->size());
    int& last = _lastDisplayedElement;
    if (index > last) last = Clamp(last + 1, max - 1, count - 1);
    if (index < last - max + 1) last = Clamp(last - 1, max - 1, count - 1);
    for (int i = 0; i < count; ++i) {
        Controllers::IUIItem* item = (*m_items)[static_cast<size_t>(i)];
        if (item && item->ItemObject()) item->ItemObject()->SetActive(last - max + 1 <= i && i <= last);
    }
    if (m_selector) m_selector->SetActivatedState(true);
    if (_downArrow) _downArrow->SetActive(last < count - 1);
    if (_upArrow) _upArrow->SetActive(last - max + 1 > 0);
}

}  // namespace Vitrel::UI::Components
