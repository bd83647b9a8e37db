#pragma once
// Goes back down the screen stack to the first screen whose id is one of
// several.
#include <memory>
#include <vector>

#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

class CleanStackUiWithMultipleTargetAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    std::vector<Data::VitrelUIId> _targets;
};

}  // namespace Vitrel::UI::Actions
