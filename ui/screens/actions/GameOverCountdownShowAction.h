#pragma once
// The continue countdown of the world-space HUD's game-over screen. While
// credits remain, the screen's countdown start cleans the stack, unpauses
// and puts the game-over count screen up; when the count's final animation
// ends the world's stop-gameplay callback runs. Without credits, the
// game-over scores hiding stops the world through the stop action. The
// action acts only once a flow has bound it to a screen and a world.
#include <memory>

#include "engine/runtime/Ref.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/hud/HUDBoundActions.h"

namespace Vitrel::Gameplay {
class WorldController;
}

namespace Vitrel::UI {
class GameOverScreen;
}

namespace Vitrel::UI::Data {
class UIViewData;
}

namespace Vitrel::UI::Actions {

class GameOverCountdownShowAction final : public AbstractUIAction, public IGameOverCountdownShowAction {
public:
    void Init(GameOverScreen* gameOverScreen, Gameplay::WorldController* worldController, int credits);
    // Unbound it logs an error and answers false; bound it answers true.
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    void ShowCountDown() { Do(nullptr); }
    // Removes every handler this action put on the screen.
    void ResetSubscriptions() override;

    static void RegisterContentType();

    std::shared_ptr<Data::UIViewData> _continueCountHintsViewDat;
    std::shared_ptr<AbstractUIAction> _worldStopAction;
    std::shared_ptr<AbstractUIAction> _cleanUiStackAction;
    std::shared_ptr<AbstractUIAction> _unpauseAction;

private:
    void OnCountdownStarted();
    void OnCountedToZero();
    void OnFinalAnimEnded();
    void StopGameplay();

    Engine::Ref<GameOverScreen> m_gameOverScreen;
    Gameplay::WorldController* m_worldController = nullptr;
    int m_credits = 0;
};

}  // namespace Vitrel::UI::Actions
