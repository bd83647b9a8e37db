#pragma once
// Resumes a paused game without navigating: time, menu input, rumble and
// sounds run again.
#include <memory>



#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class ExitToMainMenuAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Actions
