#pragma once
// Shows a window of at most `_maxDisplayCount` entries of a vertical list
// menu and moves it one entry at a time as the selection leaves it. The
// arrows tell whether entries are hidden above or below.
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "ui/menus/controllers/UIContentSelector.h"

namespace Vitrel::UI::Components {

class MenuScroller : public Engine::Cloneable<MenuScroller, Engine::Behaviour> {
public:
    int _maxDisplayCount = 5;
    Engine::Ref<Engine::GameObject> _upArrow;
    Engine::Ref<Engine::GameObject> _downArrow;

    MenuScroller() = default;
    MenuScroller(const MenuScroller& other)
        : Cloneable(other), _maxDisplayCount(other._maxDisplayCount), _upArrow(other._upArrow),
          _downArrow(other._downArrow) {}

    // Follows `selector` over `items` (the menu's own list) from `selectedIndex` on.
    void Init(Controllers::UIContentSelector* selector, std::shared_ptr<Controllers::UIContentSelector::ItemList> items,
              int selectedIndex);
    // Activating is ignored until the scroller is initialised: an empty
    // scroller would show arrows for nothing.
    void SetActive(bool isActive);
    bool IsInited() const { return m_items != nullptr; }
    // The window is [LastDisplayedElement - _maxDisplayCount + 1, LastDisplayedElement].
    int LastDisplayedElement() const { return _lastDisplayedElement; }

private:
    void OnSelectedIndexChanged(int index);

    int _lastDisplayedElement = 0;
    // The menu owns the selector and may free it before this component is
    // destroyed, so nothing is removed from it then: the handler is tied to
    // this component and skipped once it is gone.
    Controllers::UIContentSelector* m_selector = nullptr;
    std::shared_ptr<Controllers::UIContentSelector::ItemList> m_items;
};

}  // namespace Vitrel::UI::Components
