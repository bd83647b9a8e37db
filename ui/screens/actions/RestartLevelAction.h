#pragma once
// The continue after a failed level: time runs again and the session
// rebuilds the world at the current level, one credit spent.
#include <memory>

#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class RestartLevelAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Actions
