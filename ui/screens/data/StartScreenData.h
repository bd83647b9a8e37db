#pragma once
// The title screen's content: only the runners and texts every content has.
#include <memory>
#include <vector>

#include "ui/screens/framework/UIContentData.h"

namespace Vitrel::UI::Data::Content {

class StartScreenData : public UIContentData {
public:
    std::vector<std::shared_ptr<IUIItemData>> Items() const override { return {}; }
    int SelectedIndex() const override { return 0; }
    std::shared_ptr<IUIContentHeader> Header() const override { return nullptr; }

    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Data::Content
