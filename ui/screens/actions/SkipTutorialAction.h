#pragma once
// Ends the first-play tutorial at once: every tutorial is marked done, its
// views hide, every input and touch control is allowed and the tutorial's
// time scale returns to normal.
#include <memory>

#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class SkipTutorialAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Actions
