#pragma once
// The first-generation in-game screen's content: what the score input runs,
// and the game-mode hints offered at a world's first level (the first hint
// that shows ends that list; the screen walks it).
#include <memory>
#include <vector>

#include "ui/screens/framework/UIContentData.h"

namespace Vitrel::UI::Data::Content {

class GameplayContentData : public UIContentData {
public:
    std::vector<std::shared_ptr<IUIItemData>> Items() const override { return {}; }
    int SelectedIndex() const override { return 0; }
    std::shared_ptr<IUIContentHeader> Header() const override { return nullptr; }

    // Runs ScoreAction as the other runners do, skipping empty entries.
    void Score() { Run(ScoreAction); }

    ActionList ScoreAction;
    ActionList GameModeHintAction;

    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Data::Content
