#pragma once
// The controls screen's content: its header and the control rows.
#include <memory>
#include <vector>

#include "ui/screens/data/ControlsItemData.h"
#include "ui/screens/framework/MenuHeader.h"
#include "ui/screens/framework/UIContentData.h"

namespace Vitrel::UI::Data::Content {

class ControlsMenuData : public UIContentData {
public:
    std::vector<std::shared_ptr<IUIItemData>> Items() const override { return {_items.begin(), _items.end()}; }
    int SelectedIndex() const override { return 0; }
    std::shared_ptr<IUIContentHeader> Header() const override { return _header; }

    const std::vector<std::shared_ptr<ControlsItemData>>& ControlItems() const { return _items; }

    static void RegisterContentType();

private:
    std::shared_ptr<MenuHeader> _header;
    std::vector<std::shared_ptr<ControlsItemData>> _items;
};

}  // namespace Vitrel::UI::Data::Content
