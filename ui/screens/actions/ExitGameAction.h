#pragma once
// Asks the platform to quit the application.
#include <memory>

#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class ExitGameAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Actions
