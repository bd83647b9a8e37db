#pragma once
// After a world's results: time runs again and the session moves on to the
// next world, carrying powers, lives and statistics.
#include <memory>

#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class ContinueToNextWorldAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Actions
