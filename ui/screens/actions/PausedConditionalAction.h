#pragma once
// Runs one list while the pause screen is up and the other otherwise.
#include <memory>

#include "ui/screens/data/ActionLists.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class PausedConditionalAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

    Data::ActionList IfPausedActions;
    Data::ActionList OtherwiseActions;
};

}  // namespace Vitrel::UI::Actions
