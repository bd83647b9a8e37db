#pragma once
// The mode carousel's content: its header, the cards in order, the card
// selected first and the texts of the scores shown under a card.
#include <memory>
#include <vector>

#include "ui/screens/data/LeaderboardItemData.h"
#include "ui/screens/data/ModeMenuItemData.h"
#include "ui/screens/framework/MenuHeader.h"
#include "ui/screens/framework/UIContentData.h"

namespace Vitrel::UI::Data::Content {

class ModeMenuData : public UIContentData {
public:
    std::vector<std::shared_ptr<IUIItemData>> Items() const override { return {_items.begin(), _items.end()}; }
    int SelectedIndex() const override { return _defaultSelected; }
    std::shared_ptr<IUIContentHeader> Header() const override { return _header; }

    const std::vector<std::shared_ptr<ModeMenuItemData>>& ModeMenuItems() const { return _items; }
    const std::shared_ptr<LeaderboardItemData>& ModeMenuScoresData() const { return _modeMenuScoresData; }

    static void RegisterContentType();

private:
    std::shared_ptr<MenuHeader> _header;
    std::vector<std::shared_ptr<ModeMenuItemData>> _items;
    int _defaultSelected = 1;
    std::shared_ptr<LeaderboardItemData> _modeMenuScoresData;
};

}  // namespace Vitrel::UI::Data::Content
