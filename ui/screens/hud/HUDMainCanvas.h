#pragma once
// The play HUD of the world template: a UI canvas of self-binding elements.
// Init keeps the world's controllers for the elements, binds the results,
// game-over and help display actions of the UI data, hides the canvas while
// the game is paused and then wakes the elements (OnInitialised). Objects
// and canvases of the hide-outside-game lists show only in Game input mode.
// Deinit cancels a running tutorial and lets the world go.
#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "gameplay/levels/AHUDMain.h"
#include "shell/startup/INativeInputController.h"

namespace Engine {
class Canvas;
class GameObject;
}  // namespace Engine

namespace Vitrel::UI::Data {
class UIData;
}

namespace Vitrel::UI::Actions {
class IGameOverScreenShowAction;
}

namespace Vitrel::UI {

class HUDLevelLabelUI;

class HUDMainCanvas final : public Engine::Cloneable<HUDMainCanvas, AHUDMain> {
public:
    // The canvas bound to the running world; null between worlds.
    static HUDMainCanvas* Instance() { return s_instance.get(); }
    // Raised at the end of every Init.
    static inline Base::Event<> OnInitialised;
    // Raised by Deinit: the world's controllers are about to go, before the
    // elements themselves are destroyed, so elements let go of them now.
    static inline Base::Event<HUDMainCanvas*> OnDeinitialised;

    Actions::LevelLabelDisplayAction* LevelLabelDisplay() const override;
    Gameplay::PowerUpMessageDisplayAction* PowerUpMessageDisplay() const override;
    void Init(Gameplay::WorldController* worldController, Gameplay::WorldProgressController* worldProgressController,
              IInputManager* inputManager, Gameplay::IScoreController* scoreController,
              Gameplay::LivesController* livesController, Gameplay::PowerController* powerController,
              ITimeController* timeController, Gameplay::TargetController* targetController, int credits) override;
    void Deinit() override;
    void LevelStart(Gameplay::FragmentsController*) override {}
    void LevelEnd() override {}
    // Only a canvas HUD has a callout label.
    Gameplay::HUDLevelLabelUI* HUDLevelLabelCallout() const override;

    Gameplay::WorldController* WorldController() const { return m_worldController; }
    Gameplay::WorldProgressController* WorldProgressController() const { return m_worldProgressController; }
    IInputManager* InputManager() const { return m_inputManager; }
    Gameplay::IScoreController* ScoreController() const { return m_scoreController; }
    Gameplay::PowerController* PowerController() const { return m_powerController; }
    Gameplay::TargetController* TargetController() const { return m_targetController; }
    // The authored UI data, else the session's (handed to the world).
    Data::UIData* UIData() const { return m_uIData ? m_uIData.get() : m_worldUIData; }
    HUDLevelLabelUI* HUDLevelLabel() const { return m_hudLevelLabel.get(); }
    bool IsInitialised() const { return m_isInitialised; }
    // The game-over display action of the UI data; null when it has none.
    Actions::IGameOverScreenShowAction* GameOverScreenShow() const;

    void SetSlidablesActive(bool active);

    void Awake() override;
    void OnDestroy() override;

    static void RegisterContentType();

    std::shared_ptr<Data::UIData> m_uIData;
    Engine::Ref<Engine::Canvas> m_hudCanvas;
    Engine::Ref<HUDLevelLabelUI> m_hudLevelLabel;
    std::vector<Engine::Ref<Engine::GameObject>> m_hideOutsideGame;
    std::vector<Engine::Ref<Engine::Canvas>> m_hideOutsideGameCanvas;

private:
    void OnInputModeChanged(InputMode mode);
    void OnPaused();
    void OnUnpaused();
    Base::Delegate<void(InputMode)> ModeHandler() { return {this, &HUDMainCanvas::OnInputModeChanged}; }

    static inline Engine::Ref<HUDMainCanvas> s_instance;

    Gameplay::WorldController* m_worldController = nullptr;
    Gameplay::WorldProgressController* m_worldProgressController = nullptr;
    IInputManager* m_inputManager = nullptr;
    Gameplay::IScoreController* m_scoreController = nullptr;
    Gameplay::PowerController* m_powerController = nullptr;
    Gameplay::TargetController* m_targetController = nullptr;
    ITimeController* m_timeController = nullptr;
    Data::UIData* m_worldUIData = nullptr;
    bool m_isInitialised = false;
};

}  // namespace Vitrel::UI
