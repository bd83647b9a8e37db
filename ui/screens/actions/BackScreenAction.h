/*
 * An action with no fields of its own, so its content type consists of a name and a base.
 */
#pragma once
// Goes back one screen.
#include <memory>



#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class BackScreenAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Actions
