#pragma once
// The hint of one game mode, shown over play at the start of a world of
// that mode; answers false for any other mode, so a list of these stops at
// the one that shows. Input returns to its mode before when the in-game
// popup is dismissed.
#include <memory>

#include "gameplay/data/GameMode.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIViewData.h"

namespace Vitrel::UI::Actions {

class ShowGameModeHintAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    ~ShowGameModeHintAction() override;

    static void RegisterContentType();

private:
    void CloseHint();

    Gameplay::GameMode m_gameMode = Gameplay::GameMode::Endless;
    std::shared_ptr<Data::UIViewData> m_data;
    bool m_waiting = false;
};

}  // namespace Vitrel::UI::Actions
