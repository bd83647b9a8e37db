#pragma once
// The notice shown when the controller changes. Over play (or the title) it
// pauses time until either player answers; the answer restores the screen's
// input mode.
#include <memory>

#include "gameplay/data/VitrelHintId.h"
#include "shell/startup/IInputManager.h"
#include "ui/screens/actions/BothPlayersListener.h"
#include "ui/screens/data/ActionLists.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

class ChangeControllerAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

    InputMode LastInputMode = InputMode::Disabled;
    Data::VitrelUIId LastVitrelUIId = Data::VitrelUIId::Start;

private:
    void OnSubmit();

    Data::VitrelUIId _uiId = Data::VitrelUIId::Popup;
    // Authored but never read.
    Gameplay::VitrelHintId _hintId = Gameplay::VitrelHintId::Continue;
    std::shared_ptr<Data::UIViewData> _data;
    Data::ActionList _beforeShowHintActions;
    Data::ActionList _afterShowHintIfShownActions;
    Data::ActionList _afterShowHintActions;

    BothPlayersListener m_listener;
};

// "Disabled", "UI" or "Game".
const char* InputModeName(InputMode mode);

}  // namespace Vitrel::UI::Actions
