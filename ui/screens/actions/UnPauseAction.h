#pragma once
// Lets the game run again after a pause. Which input mode follows depends
// on the screen on top: play takes gameplay input, the in-game popup keeps
// menu input over gameplay, any other screen returns to the mode before.
#include <memory>

#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class UnPauseAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Actions
