/*
 * Shows one pooled page. The carousel fills it through Populate, possibly many times with
 * different pages, and input changes swap its picture while it is enabled.
 */
#include "ui/menus/howtoplay/HowToPlayScrollItem.h"

#include "input/InputManager.h"
#include "ui/menus/howtoplay/HowToPlayScrollGrid.h"

namespace Vitrel::UI {

HowToPlayScrollItem::HowToPlayScrollItem(const HowToPlayScrollItem& other)
    : Cloneable(other), m_image(other.m_image), m_text(other.m_text) {}

void HowToPlayScrollItem::Populate(HowToPlayScrollGrid* grid, int index, const HowToPlayItem& item) {
    m_scrollGrid = grid;
    m_index = index;
    // A copy, so later picture changes do not depend on the carousel's own vector.
    m_item = item;
    if (VitrelLocaliseSmartText* title = m_text.get()) title->SetText(item.Title);
    // Comes last, since the handler needs the index and item just stored.
    OnActiveInputTypeChanged(HowToPlayScrollGrid::PlayerOneInputType());
}

void HowToPlayScrollItem::OnEnable() {
    Input::InputManager::OnActiveInputTypeChanged.Add({this, &HowToPlayScrollItem::OnActiveInputTypeChanged});
}

void HowToPlayScrollItem::OnDisable() {
    Input::InputManager::OnActiveInputTypeChanged.Remove({this, &HowToPlayScrollItem::OnActiveInputTypeChanged});
}

void HowToPlayScrollItem::OnActiveInputTypeChanged(ActiveInputType input) {
    // A page not yet populated has index -1 and no item to show.
    if (m_index < 0) return;
    if (Engine::UI::Image* image = m_image.get()) image->SetOverrideSprite(m_item.ImageFor(input));
}

void HowToPlayScrollItem::OnPointerClick(Engine::PointerEventData& eventData) {
    // An event without data passes as a click; otherwise only the left button counts.
    if (!eventData.isNoEventData() && eventData.button != Engine::PointerEventData::InputButton::Left) return;
    if (HowToPlayScrollGrid* grid = m_scrollGrid.get()) grid->OnItemClicked(m_index);
}

}  // namespace Vitrel::UI
