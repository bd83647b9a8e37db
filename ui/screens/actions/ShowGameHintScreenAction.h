#pragma once
// A one-time gameplay hint: shown over a paused game the first time, and
// recorded in the saved progression; never shown in endless or time-attack
// worlds. Either player's answer resumes time and runs the after-show lists.
#include <memory>

#include "gameplay/data/VitrelHintId.h"
#include "ui/screens/actions/BothPlayersListener.h"
#include "ui/screens/data/ActionLists.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::Gameplay {
class GameplayProgressionData;
}

namespace Vitrel::UI::Actions {

class ShowGameHintScreenAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    void CloseHint();

    Data::VitrelUIId _uiId = Data::VitrelUIId::Popup;
    Gameplay::VitrelHintId _hintId = Gameplay::VitrelHintId::Continue;
    std::shared_ptr<Data::UIViewData> _data;
    Data::ActionList _beforeShowHintActions;
    Data::ActionList _afterShowHintIfShownActions;
    Data::ActionList _afterShowHintActions;

    std::shared_ptr<Gameplay::GameplayProgressionData> _progressionData;
    BothPlayersListener m_listener;
};

}  // namespace Vitrel::UI::Actions
