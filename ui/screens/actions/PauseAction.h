#pragma once
// Stops the running game for a menu: time, rumble and sound pause, menu
// input takes over and the dimmer shows. A second pause changes nothing.
#include <memory>

#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class PauseAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Actions
