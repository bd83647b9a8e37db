/*
 * Fills a pooled card from its mode's state and passes clicks on to the strip with the index it
 * was last given.
 */
#include "ui/menus/modemenu/ModeMenuScrollItem.h"

#include "ui/menus/modemenu/ModeMenuScrollGrid.h"

namespace Vitrel::UI {

void ModeMenuScrollItem::Populate(ModeMenuScrollGrid* grid, int index, const MenuItemState& state) {
    // Cards are reused, so everything that depends on the mode is written again, in both
    // directions: an open mode must also hide the lock a previous mode showed.
    m_scrollGrid = grid;
    m_index = index;
    if (Engine::UI::Image* image = m_image.get()) {
        image->SetOverrideSprite(state.Data ? state.Data->Icon() : nullptr);
        // Our canvas multiplies an image by its colour: white leaves it as drawn.
        image->SetColor(state.Locked ? m_lockedColour : Engine::Color::white());
    }
    if (Engine::GameObject* lock = m_lockImage.get()) lock->SetActive(state.Locked);
}

void ModeMenuScrollItem::SetSelectionState(bool selected) {
    if (Engine::GameObject* frame = m_selectedState.get()) frame->SetActive(selected);
}

void ModeMenuScrollItem::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!eventData.isNoEventData() && eventData.button != Engine::PointerEventData::InputButton::Left) return;
    if (ModeMenuScrollGrid* grid = m_scrollGrid.get()) grid->OnItemClicked(m_index);
}

}  // namespace Vitrel::UI
