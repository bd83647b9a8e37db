/*
 * Moves a row of equally sized cards so that the selected one comes to the middle. Init measures
 * the row, since every target position depends on the card width, and then selects the starting
 * card. From there each selection event stops the running slide and starts a new one towards the
 * new card, with a speed that grows with the distance. Hide uses the same slide to bring the row
 * back to the position noted in Init.
 */
#include "ui/menus/scrollers/AnimatedMenuScroller.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace Vitrel::UI::Components {

void AnimatedMenuScroller::Init(Controllers::UIContentSelector* selector, std::shared_ptr<CardList> items,
                                int selectedIndex) {
    _items = std::move(items);
    _selector = selector;
    if (_animatedSelector) _animatedSelector->PlayStartAnimation();
    if (_selectorFrame) _selectorFrame->Init();
    SetContentSize();
    // Noted before the first slide moves the row, as this is where Hide returns it.
    _startAnchoredPosition = _contentRectTransform ? _contentRectTransform->anchoredPosition() : Engine::Vector2{};
    if (_selector) _selector->SelectedIndexChanged.Add({this, &AnimatedMenuScroller::OnSelectedIndexChanged});
    // Called directly to place the starting card, name and arrows without waiting for a selection
    // event.
    OnSelectedIndexChanged(selectedIndex);
}

void AnimatedMenuScroller::Dispose() {
    // The list is shared, so this empties the menu's copy too. A selection event arriving later
    // finds no cards and does nothing.
    if (_items) _items->clear();
    _animatedSelector.reset();
    _selectorFrame.reset();
    StopAllCoroutines();
}

Base::Routine AnimatedMenuScroller::Hide() {
    if (_menuItemName) _menuItemName->gameObject()->SetActive(false);
    if (_animatedSelector) _animatedSelector->PlayEndAnimation();
    if (_selectorFrame) _selectorFrame->Dispose();
    // A slide still running would go on setting the row's position against the one started below.
    if (_currentPlayingRoutine) StopCoroutine(_currentPlayingRoutine);
    _currentPlayingRoutine = {};
    // Stands in for a width that was never measured, to avoid dividing by zero.
    const float width = _itemWidth != 0.0f ? _itemWidth : 1.0f;
    co_yield Slide(_startAnchoredPosition.x, _commonSpeed * (RowX() - _startAnchoredPosition.x) / width);
}

// The side margins are half the spacing, so the first and last cards have
// the same room as the ones between.
void AnimatedMenuScroller::SetContentSize() {
    if (!_contentLayout || !_contentRectTransform || !_items || _items->empty() || !(*_items)[0]) return;
    // Whole units, rounded down. With 4 cards of 300 and spacing 40 the margins are 20 and the row
    // needs 40 + 1200 + 120 = 1360, which is 4 steps of 340.
    const int margin = static_cast<int>(Spacing()) / 2;
    Engine::RectOffset padding = _contentLayout->padding();
    padding.left = margin;
    padding.right = margin;
    _contentLayout->SetPadding(padding);
    const float cardWidth = (*_items)[0]->GetRectSize().x;
    const float count = static_cast<float>(_items->size());
    _totalContentWidth += static_cast<float>(2 * margin) + cardWidth * count + Spacing() * (count - 1.0f);
    _contentRectTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, _totalContentWidth);
    _itemWidth = cardWidth;
}

Engine::Vector2 AnimatedMenuScroller::GetAnchoredPositionByIndex(int index) const {
    // One step is a card plus its gap, and a card's centre lies half a step into its own. With
    // cards of 300 and spacing 40, index 0 gives -170 and index 2 gives -850.
    const float step = _itemWidth + Spacing();
    const float y = _contentRectTransform ? _contentRectTransform->anchoredPosition().y : 0.0f;
    return {-static_cast<float>(index) * step - 0.5f * step, y};
}

// At least half a card's worth of speed either way, so short moves still
// arrive briskly.
float AnimatedMenuScroller::SpeedCoefficient(int index) const {
    const float width = _itemWidth != 0.0f ? _itemWidth : 1.0f;
    // Signed distance in card widths: from -170 to -850 it is 680 / 300, about 2.27. A distance of
    // 0 yields -0.5, which does not matter because Slide then ends on its first pass.
    const float d = (RowX() - GetAnchoredPositionByIndex(index).x) / width;
    return d > 0.0f ? std::max(d, 0.5f) : std::min(d, -0.5f);
}

void AnimatedMenuScroller::OnSelectedIndexChanged(int index) {
    if (!_items || index < 0 || index >= static_cast<int>(_items->size())) return;
    ModeMenuItem* card = (*_items)[static_cast<size_t>(index)];
    if (_menuItemName && card) _menuItemName->SetText(card->Name());
    if (_animatedSelector) {
        // The widget's animations mark leaving and returning to the first card; moves between
        // other cards play neither. _previousIndex is therefore updated at the very end.
        if (_previousIndex != 0 && index == 0) _animatedSelector->PlayEndAnimation();
        if (_previousIndex == 0 && index != 0) _animatedSelector->PlayStartAnimation();
    }
    if (_currentPlayingRoutine) StopCoroutine(_currentPlayingRoutine);
    _anchoredPositionByIndex = GetAnchoredPositionByIndex(index);
    _currentPlayingRoutine = StartCoroutine(Slide(_anchoredPositionByIndex.x, _commonSpeed * SpeedCoefficient(index)));
    if (_selector) _selector->SetActivatedState(true);
    // The left arrow shows while cards remain to the right, the right arrow
    // while cards remain to the left.
    if (_animatedSelector)
        _animatedSelector->SetArrowsActivity(index < static_cast<int>(_items->size()) - 1, index > 0);
    _previousIndex = index;
}

void AnimatedMenuScroller::PlaceRow(float x) {
    if (!_contentRectTransform) return;
    _tempAnchoredPosition = {x, _contentRectTransform->anchoredPosition().y};
    _contentRectTransform->SetAnchoredPosition(_tempAnchoredPosition);
}

// The speed falls with the remaining distance, with a floor of half a
// spacing's worth, for an easing stop.
Base::Routine AnimatedMenuScroller::Slide(float targetX, float speed) {
    // Distance and speed carry a sign and must agree; if they don't, or the speed is 0, the row
    // jumps to the target on the first pass.
    float distance = RowX() - targetX;
    const float initDistance = distance;
    float frameSpeed = speed;
    const float s = speed > 0.0f ? 1.0f : (speed < 0.0f ? -1.0f : 0.0f);
    while (true) {
        const float dt = Engine::Time::deltaTime();
        // Ends when the next step would reach or cross the target, and places the row exactly
        // there. Multiplying by the sign lets one test serve both directions, and the zero check
        // keeps the division below from running.
        if (s * (distance - frameSpeed * dt) <= 0.0f || initDistance == 0.0f) {
            PlaceRow(targetX);
            co_return;
        }
        // For 680 units at about 2267 with spacing 40, the speed starts near 2333 and falls
        // towards 67, so the row keeps moving until it arrives.
        frameSpeed = speed * (distance + s * Spacing() * 0.5f) / initDistance;
        PlaceRow(targetX + distance);
        distance -= frameSpeed * dt;
        co_yield Base::NextFrame{};
    }
}

}  // namespace Vitrel::UI::Components
