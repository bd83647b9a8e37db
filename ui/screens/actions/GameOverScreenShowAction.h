#pragma once
// What follows a lost level: the game-over sound and a callout on the HUD's
// label ("LIVES_LOST" while credits remain, "GAMEOVER" without), then, in
// the story and boss-rush modes, the continue or game-over results. Other
// modes end through their world's completion. The HUD binds it to each
// world; running it from a list is an authoring error.
#include <memory>
#include <string>

#include "base/Delegate.h"
#include "base/Task.h"
#include "gameplay/data/GameMode.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/hud/HUDBoundActions.h"

namespace Vitrel::UI::Data {
class UIViewData;
}

namespace Vitrel::UI::Actions {

class GameOverScreenShowAction final : public AbstractUIAction, public IGameOverScreenShowAction {
public:
    const std::string LIVES_LOST_KEY = "LIVES_LOST";
    const std::string GAME_OVER_KEY = "GAMEOVER";

    void Init(Gameplay::HUDLevelLabelUI* hudLevelLabel, Gameplay::WorldController* worldController,
              Gameplay::WorldProgressController* progressController, Gameplay::IScoreController* scoreController,
              int credits) override;
    // Throws Base::NotImplementedException.
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    void Show();

    static void RegisterContentType();

    std::shared_ptr<Data::UIViewData> _gameOverHintsViewDat;
    std::shared_ptr<AbstractUIAction> _cleanUiStackAction;
    std::shared_ptr<AbstractUIAction> _unpauseAction;
    std::shared_ptr<Data::UIViewData> _storyContinueData;
    std::shared_ptr<Data::UIViewData> _storyGameOverData;
    std::shared_ptr<Data::UIViewData> _bossRushContinueData;
    std::shared_ptr<Data::UIViewData> _bossRushGameOverData;

private:
    Base::Task<void> ShowGameOver(std::string key, Gameplay::GameMode mode, int credits);
    Base::Action ShowHandler() { return Base::Action(this, &GameOverScreenShowAction::Show); }

    Gameplay::HUDLevelLabelUI* m_hudLevelLabel = nullptr;
    Gameplay::WorldController* m_worldController = nullptr;
    Gameplay::WorldProgressController* m_progressController = nullptr;
    int m_credits = 0;
    bool m_cancelled = false;
};

}  // namespace Vitrel::UI::Actions
