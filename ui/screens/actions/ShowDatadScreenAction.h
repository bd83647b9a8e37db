#pragma once
// Puts a screen with its authored screen data on the stack, at once or at
// the end of the frame (after the rest of the running list).
#include <memory>

#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

class ShowDatadScreenAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    Data::VitrelUIId _screenUI = Data::VitrelUIId::Start;
    std::shared_ptr<Data::UIViewData> _data;
    bool _delayedShow = false;
};

}  // namespace Vitrel::UI::Actions
