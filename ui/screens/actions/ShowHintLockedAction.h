#pragma once
// The notice that a feature is still locked. Either player's answer gives
// back gameplay input when the game had it before.
#include <memory>
#include <string>

#include "shell/startup/IInputManager.h"
#include "ui/screens/actions/BothPlayersListener.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

class ShowHintLockedAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    void OnSubmit();

    Data::VitrelUIId _uiId = Data::VitrelUIId::LockUnlockInfo;
    std::shared_ptr<Data::UIViewData> _data;
    std::string _titleText;
    std::string _bodyText;

    InputMode _oldInputMode = InputMode::Disabled;
    BothPlayersListener m_listener;
};

}  // namespace Vitrel::UI::Actions
