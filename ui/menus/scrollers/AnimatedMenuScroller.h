#pragma once
// The mode carousel: lays the mode cards out in a row and slides the row so
// that the selected card sits in the middle, slowing as it arrives; shows
// the selected mode's name and drives the selector widget's animations and
// arrows and the selection frame.
#include <memory>
#include <vector>

#include "base/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/RectTransform.h"
#include "ui/menus/controllers/UIContentSelector.h"
#include "ui/menus/items/ModeMenuItem.h"
#include "ui/menus/scrollers/AnimatedSelector.h"
#include "ui/menus/widgets/SelectorFrame.h"

namespace Vitrel::UI::Components {

class AnimatedMenuScroller : public Engine::Cloneable<AnimatedMenuScroller, Engine::Behaviour> {
public:
    using CardList = std::vector<ModeMenuItem*>;

    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> _contentLayout;
    Engine::Ref<Engine::RectTransform> _contentRectTransform;
    Engine::Ref<AnimatedSelector> _animatedSelector;
    Engine::Ref<SelectorFrame> _selectorFrame;
    Engine::Ref<Engine::MeshTextLabel> _menuItemName;
    // Layout units per second before the distance coefficient.
    float _commonSpeed = 1000.0f;

    AnimatedMenuScroller() = default;
    AnimatedMenuScroller(const AnimatedMenuScroller& other)
        : Cloneable(other), _contentLayout(other._contentLayout), _contentRectTransform(other._contentRectTransform),
          _animatedSelector(other._animatedSelector), _selectorFrame(other._selectorFrame),
          _menuItemName(other._menuItemName), _commonSpeed(other._commonSpeed) {}

    // `items` is the menu's own list of cards, all of the first card's size.
    void Init(Controllers::UIContentSelector* selector, std::shared_ptr<CardList> items, int selectedIndex);
    // Empties the menu's card list, forgets the widgets and stops every routine.
    void Dispose();
    // Takes the carousel away and slides the row back to where it started.
    Base::Routine Hide();

    // Where the row sits with card `index` in the middle.
    Engine::Vector2 GetAnchoredPositionByIndex(int index) const;
    float ItemWidth() const { return _itemWidth; }
    float TotalContentWidth() const { return _totalContentWidth; }

private:
    void SetContentSize();
    float Spacing() const { return _contentLayout ? _contentLayout->spacing() : 0.0f; }
    float RowX() const { return _contentRectTransform ? _contentRectTransform->anchoredPosition().x : 0.0f; }
    float SpeedCoefficient(int index) const;
    void OnSelectedIndexChanged(int index);
    // Slides the row's x to `targetX` on scaled frame time.
    Base::Routine Slide(float targetX, float speed);
    void PlaceRow(float x);

    std::shared_ptr<CardList> _items;
    Controllers::UIContentSelector* _selector = nullptr;
    float _itemWidth = 0.0f;
    float _totalContentWidth = 0.0f;
    int _previousIndex = 0;
    Engine::Coroutine _currentPlayingRoutine;
    Engine::Vector2 _tempAnchoredPosition;
    Engine::Vector2 _anchoredPositionByIndex;
    Engine::Vector2 _startAnchoredPosition;
};

}  // namespace Vitrel::UI::Components
