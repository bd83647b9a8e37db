#pragma once
// One card of the mode carousel: the mode's picture, tinted and with a lock
// while the mode is locked, and a frame while it holds the focus. A click
// goes to the strip.
#include "engine/runtime/Color.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "ui/framework/grids/ScrollGridObject.h"
#include "ui/menus/modemenu/ModeMenuItemState.h"

namespace Vitrel::UI {

class ModeMenuScrollGrid;

class ModeMenuScrollItem : public Engine::Cloneable<ModeMenuScrollItem, Corvane::UI::ScrollGridObject>,
                           public Engine::IPointerClickHandler {
public:
    // Authored.
    Engine::Ref<Engine::UI::Image> m_image;
    // The tint of a locked card; an open card is drawn untinted.
    Engine::Color m_lockedColour = Engine::Color::clear();
    Engine::Ref<Engine::GameObject> m_lockImage;
    Engine::Ref<Engine::GameObject> m_selectedState;

    void Populate(ModeMenuScrollGrid* grid, int index, const MenuItemState& state);
    void SetSelectionState(bool selected);
    int Index() const { return m_index; }

    // The primary button, or a click sent without event data.
    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    Engine::Ref<ModeMenuScrollGrid> m_scrollGrid;
    int m_index = -1;
};

}  // namespace Vitrel::UI
