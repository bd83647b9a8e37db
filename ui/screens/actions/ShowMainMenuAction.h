#pragma once
// Puts the main menu on the stack; without `m_show` it only becomes the
// current entry, and its screen is made when the player comes back to it.
#include <memory>

#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIViewData.h"

namespace Vitrel::UI::Actions {

class ShowMainMenuAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    std::shared_ptr<Data::UIViewData> _mainMenuData;
    bool m_show = true;
};

}  // namespace Vitrel::UI::Actions
