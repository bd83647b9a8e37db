#pragma once
// Announces what the last progress unlocked, one popup after another: each
// new world in turn, then the bonus mode, boss rush, endless and time
// attack. Each announcement is marked shown as it appears; answering the
// last one with either player returns input to its mode before.
#include <memory>

#include "ui/screens/actions/BothPlayersListener.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::Gameplay {
class GameplayProgressionData;
}

namespace Vitrel::UI::Actions {

class ShowProgressionHints final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

private:
    static bool AnyPending(const Gameplay::GameplayProgressionData& progression);
    void ShowNext();

    Data::VitrelUIId _uiId = Data::VitrelUIId::LockUnlockInfo;
    std::shared_ptr<Data::UIViewData> _data;

    std::shared_ptr<Gameplay::GameplayProgressionData> _progressionData;
    int _opendWorldIndex = 0;
    BothPlayersListener m_listener;
};

}  // namespace Vitrel::UI::Actions
