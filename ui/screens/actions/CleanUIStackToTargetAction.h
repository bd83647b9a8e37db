#pragma once
// Goes back down the screen stack to the screen with one given id.
#include <memory>

#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

class CleanUIStackToTargetAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    Data::VitrelUIId _targetUI = Data::VitrelUIId::Start;
};

}  // namespace Vitrel::UI::Actions
