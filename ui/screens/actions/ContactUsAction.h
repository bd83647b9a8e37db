#pragma once
// Opens the customer-support page, whose address is a setting of the
// game's links, in the system browser.
#include <memory>

#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class ContactUsAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Actions
