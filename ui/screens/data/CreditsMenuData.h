#pragma once
// The credits screen's content: its lines in order. The header is authored
// but the screen draws none.
#include <memory>
#include <vector>

#include "ui/screens/data/UIItemData.h"
#include "ui/screens/framework/MenuHeader.h"
#include "ui/screens/framework/UIContentData.h"

namespace Vitrel::UI::Data::Content {

class CreditsMenuData : public UIContentData {
public:
    std::vector<std::shared_ptr<IUIItemData>> Items() const override { return {_items.begin(), _items.end()}; }
    int SelectedIndex() const override { return 0; }
    std::shared_ptr<IUIContentHeader> Header() const override { return nullptr; }

    static void RegisterContentType();

private:
    std::shared_ptr<MenuHeader> _header;
    std::vector<std::shared_ptr<UIItemData>> _items;
};

}  // namespace Vitrel::UI::Data::Content
