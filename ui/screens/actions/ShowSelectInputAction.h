#pragma once
// Puts the co-op input selection screen on the stack.
#include <memory>

#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIViewData.h"

namespace Vitrel::UI::Actions {

class ShowSelectInputAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    std::shared_ptr<Data::UIViewData> m_selectInputData;
};

}  // namespace Vitrel::UI::Actions
