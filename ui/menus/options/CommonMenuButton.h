#pragma once
// A push-button row: the item's label, with its icon when it has one. The
// label is rebuilt only for new item data or after a language change.
#include <memory>
#include <string>

#include "ui/framework/widgets/SuperButton.h"
#include "ui/menus/options/ACommonMenuItem.h"

namespace Vitrel::UI {

class CommonMenuButton : public Engine::Cloneable<CommonMenuButton, ACommonMenuItem>,
                         public Engine::IPointerClickHandler {
public:
    Engine::Ref<Corvane::UI::SuperButton> m_superButton;

    void Populate(const std::shared_ptr<Data::UIItemData>& data, bool selected) override;
    // Plays the press sound; the list then runs the item's actions.
    bool Submit() override;
    // The primary button (or a click without event data): the press sound,
    // then the item's actions.
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    const std::shared_ptr<Data::UIItemData>& Data() const { return m_data; }

private:
    std::shared_ptr<Data::UIItemData> m_data;
    std::string m_language;
};

}  // namespace Vitrel::UI
