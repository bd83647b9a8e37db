/*
 * Awake ties the canvas to input mode changes for its whole life, while Init and Deinit bracket
 * one world. Init stores the controllers, binds the display actions, subscribes to pausing,
 * publishes the canvas as Instance() and only then raises OnInitialised, from which elements can
 * read everything through the getters. Deinit withdraws the instance and raises OnDeinitialised
 * with the canvas as argument. Pausing and SetSlidablesActive both drive the enabled flag of
 * m_hudCanvas.
 */
#include "ui/screens/hud/HUDMainCanvas.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/levels/WorldProgressController.h"
#include "input/InputManager.h"
#include "shell/startup/IInputManager.h"
#include "shell/startup/ITimeController.h"
#include "ui/screens/framework/UIData.h"
#include "ui/screens/hud/HUDBoundActions.h"
#include "ui/screens/hud/HUDLevelLabelUI.h"
#include "ui/screens/hud/LevelLabelDisplayAction.h"
#include "ui/screens/hud/PowerUpMessageDisplayAction.h"
#include "ui/screens/tutorial/VitrelTutorialManager.h"
#include "ui/screens/tutorial/VitrelTutorialViewController.h"

namespace Vitrel::UI {

namespace {
// Gives null for missing UI data, an empty slot or an action of another class, so one test covers
// all three.
template <typename T>
T* ActionAs(const Data::UIData* data, const Data::UIData::Action& (Data::UIData::*slot)() const) {
    return data ? dynamic_cast<T*>((data->*slot)().get()) : nullptr;
}
}  // namespace

Actions::LevelLabelDisplayAction* HUDMainCanvas::LevelLabelDisplay() const {
    return ActionAs<Actions::LevelLabelDisplayAction>(UIData(), &Data::UIData::LevelLabelDisplay);
}

Gameplay::PowerUpMessageDisplayAction* HUDMainCanvas::PowerUpMessageDisplay() const {
    return ActionAs<Actions::PowerUpMessageDisplayAction>(UIData(), &Data::UIData::PowerupMessageDisplay);
}

Actions::IGameOverScreenShowAction* HUDMainCanvas::GameOverScreenShow() const {
    return ActionAs<Actions::IGameOverScreenShowAction>(UIData(), &Data::UIData::GameOverScreenShowAction);
}

Gameplay::HUDLevelLabelUI* HUDMainCanvas::HUDLevelLabelCallout() const { return m_hudLevelLabel.get(); }

// The event is static and outlives this object, so OnDestroy must remove the handler.
// ModeHandler() builds the same object and method pair for both calls.
void HUDMainCanvas::Awake() { Input::InputManager::OnInputModeChanged.Add(ModeHandler()); }

void HUDMainCanvas::OnDestroy() {
    Input::InputManager::OnInputModeChanged.Remove(ModeHandler());
    // m_timeController is null here after a Deinit, so the handlers are removed only when the
    // canvas is destroyed while still bound.
    if (m_isInitialised && m_timeController) {
        m_timeController->Paused.Remove(Base::Action(this, &HUDMainCanvas::OnPaused));
        m_timeController->Unpaused.Remove(Base::Action(this, &HUDMainCanvas::OnUnpaused));
    }
}

// Any mode other than Game hides the tutorial view and the listed objects and canvases. Unset list
// entries are skipped.
void HUDMainCanvas::OnInputModeChanged(InputMode mode) {
    const bool shown = mode == InputMode::Game;
    if (auto* tutorialView = Tutorial::VitrelTutorialViewController::VitrelInstance())
        tutorialView->SetCanvasEnabled(shown);
    for (const auto& object : m_hideOutsideGame)
        if (object) object->SetActive(shown);
    for (const auto& canvas : m_hideOutsideGameCanvas)
        if (canvas) canvas->SetEnabled(shown);
}

void HUDMainCanvas::Init(Gameplay::WorldController* worldController,
                         Gameplay::WorldProgressController* worldProgressController, IInputManager* inputManager,
                         Gameplay::IScoreController* scoreController, Gameplay::LivesController*,
                         Gameplay::PowerController* powerController, ITimeController* timeController,
                         Gameplay::TargetController* targetController, int credits) {
    m_worldController = worldController;
    m_worldProgressController = worldProgressController;
    m_inputManager = inputManager;
    m_scoreController = scoreController;
    m_powerController = powerController;
    m_targetController = targetController;
    // Set before the action lookups below, since UIData() falls back to it when nothing is
    // authored.
    m_worldUIData = worldController ? dynamic_cast<Data::UIData*>(worldController->UIData()) : nullptr;
    // Applies the current mode at once, so visibility is right without waiting for the next mode
    // event.
    if (inputManager) OnInputModeChanged(inputManager->GetMode());

    Gameplay::HUDLevelLabelUI* label = m_hudLevelLabel.get();
    if (auto* results = ActionAs<Actions::IResultsScreenDisplayAction>(UIData(), &Data::UIData::ResultsScreenDisplayAction))
        results->Init(worldController, label);
    if (auto* gameOver = GameOverScreenShow())
        gameOver->Init(label, worldController, worldProgressController, scoreController, credits);
    if (auto* help = ActionAs<Actions::IShowGameHelpScreenAction>(UIData(), &Data::UIData::ShowGameHelpScreenAction))
        help->Init(worldProgressController, worldController ? worldController->TimeController() : nullptr);

    // A second Init (not made by the world) must not leave the pause
    // handlers subscribed twice.
    if (m_isInitialised && m_timeController) {
        m_timeController->Paused.Remove(Base::Action(this, &HUDMainCanvas::OnPaused));
        m_timeController->Unpaused.Remove(Base::Action(this, &HUDMainCanvas::OnUnpaused));
    }
    // The old controller is replaced only after its handlers are removed, because it is the one
    // they were added to.
    m_timeController = timeController;
    if (m_timeController) {
        m_timeController->Paused.Add(Base::Action(this, &HUDMainCanvas::OnPaused));
        m_timeController->Unpaused.Add(Base::Action(this, &HUDMainCanvas::OnUnpaused));
    }
    m_isInitialised = true;
    // Set before the event below: OnInitialised carries no argument, so its handlers need
    // Instance() to find the canvas.
    s_instance = Engine::Ref<HUDMainCanvas>(this);
    OnInitialised.Invoke();
}

void HUDMainCanvas::Deinit() {
    // Runs while the progress controller is still there to give the level index; without one the
    // tutorial is cancelled with index 0.
    if (auto* tutorial = Tutorial::VitrelTutorialManager::VitrelInstance())
        tutorial->CancelActiveTutorial(m_worldProgressController ? m_worldProgressController->LevelIndex() : 0);
    // Another canvas may have published itself since, and its instance must stay. When this one is
    // withdrawn, Instance() is already null for the handlers below, so they have to use the
    // argument.
    if (s_instance.get() == this) s_instance = {};
    // Raised even when Init never ran, so handlers cannot assume that the canvas holds
    // controllers.
    OnDeinitialised.Invoke(this);
    if (m_isInitialised) {
        if (m_timeController) {
            m_timeController->Paused.Remove(Base::Action(this, &HUDMainCanvas::OnPaused));
            m_timeController->Unpaused.Remove(Base::Action(this, &HUDMainCanvas::OnUnpaused));
            // Cleared so that OnDestroy does not reach for a time controller that went with the
            // world.
            m_timeController = nullptr;
        }
        LevelEnd();
    }
}

void HUDMainCanvas::OnPaused() {
    if (m_hudCanvas) m_hudCanvas->SetEnabled(false);
}

void HUDMainCanvas::OnUnpaused() {
    if (m_hudCanvas) m_hudCanvas->SetEnabled(true);
}

// Writes the same flag as the pause handlers and the last call wins, so an unpause shows the
// canvas again even if it was switched off here.
void HUDMainCanvas::SetSlidablesActive(bool active) {
    if (m_hudCanvas) m_hudCanvas->SetEnabled(active);
}

// The string names are separate from the C++ identifiers, so renaming a member alone leaves its
// registered name as it was.
void HUDMainCanvas::RegisterContentType() {
    Engine::ContentType<HUDMainCanvas>("Vitrel.UI.HUDMainCanvas")
        .Field("m_uIData", &HUDMainCanvas::m_uIData)
        .Field("m_hudCanvas", &HUDMainCanvas::m_hudCanvas)
        .Field("m_hudLevelLabel", &HUDMainCanvas::m_hudLevelLabel)
        .Field("m_hideOutsideGame", &HUDMainCanvas::m_hideOutsideGame)
        .Field("m_hideOutsideGameCanvas", &HUDMainCanvas::m_hideOutsideGameCanvas);
}

}  // namespace Vitrel::UI
