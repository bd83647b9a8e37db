#pragma once
// The start of the UI: makes the animated menu background, hands it to the
// context for the actions that show and hide it, and opens the title screen.
#include <memory>

#include "engine/content/Template.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIViewData.h"

namespace Vitrel::UI::Actions {

class StartGameAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    std::shared_ptr<Data::UIViewData> _startUIData;
    // Its object carries the background's IAnimatedBack.
    std::shared_ptr<Engine::Template> _animatedBack;
};

}  // namespace Vitrel::UI::Actions
