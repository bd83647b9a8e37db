#pragma once
// A first-generation menu's content: its buttons in order, whether moving
// past the last wraps round, the entry selected first, its header, and the
// world and level name lines.
#include <memory>
#include <vector>

#include "ui/screens/data/ArgedUIItemData.h"
#include "ui/screens/framework/IUISelectableContentData.h"
#include "ui/screens/framework/MenuHeader.h"
#include "ui/screens/framework/UIContentData.h"

namespace Vitrel::UI::Data::Content {

class MenuContentData : public UIContentData, public IUISelectableContentData {
public:
    std::vector<std::shared_ptr<IUIItemData>> Items() const override;
    int SelectedIndex() const override { return _defaultSelected; }
    std::shared_ptr<IUIContentHeader> Header() const override { return _header; }
    int DefaultIndex() const override { return _defaultSelected; }
    void SetDefaultIndex(int index) override { _defaultSelected = index; }

    const std::shared_ptr<ArgedUIItemData>& WorldName() const { return _worldName; }
    const std::shared_ptr<ArgedUIItemData>& LevelName() const { return _levelName; }
    bool LoopMenu() const { return _loopMenu; }

    static void RegisterContentType();

private:
    std::vector<std::shared_ptr<UIItemData>> _buttons;
    bool _loopMenu = false;
    int _defaultSelected = 0;
    std::shared_ptr<MenuHeader> _header;
    std::shared_ptr<ArgedUIItemData> _worldName;
    std::shared_ptr<ArgedUIItemData> _levelName;
};

}  // namespace Vitrel::UI::Data::Content
