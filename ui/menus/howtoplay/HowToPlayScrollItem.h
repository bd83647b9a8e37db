#pragma once
// One page of the how-to-play carousel: its title and the picture for the
// kind of input player one last used, switched live. A click goes to the
// carousel.
#include "engine/runtime/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "ui/framework/grids/ScrollGridObject.h"
#include "ui/menus/howtoplay/HowToPlayItem.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"

namespace Vitrel::UI {

class HowToPlayScrollGrid;

class HowToPlayScrollItem : public Engine::Cloneable<HowToPlayScrollItem, Corvane::UI::ScrollGridObject>,
                            public Engine::IPointerClickHandler {
public:
    // Authored.
    Engine::Ref<Engine::UI::Image> m_image;
    Engine::Ref<VitrelLocaliseSmartText> m_text;

    HowToPlayScrollItem() = default;
    // Copies the authored fields; the copy shows no page yet.
    HowToPlayScrollItem(const HowToPlayScrollItem& other);

    void Populate(HowToPlayScrollGrid* grid, int index, const HowToPlayItem& item);
    int Index() const { return m_index; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    void OnActiveInputTypeChanged(ActiveInputType input);

    Engine::Ref<HowToPlayScrollGrid> m_scrollGrid;
    int m_index = -1;
    HowToPlayItem m_item;
};

}  // namespace Vitrel::UI
