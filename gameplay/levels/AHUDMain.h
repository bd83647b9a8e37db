#pragma once
// The in-game overlay as the running world knows it. The world template
// names one HUD component; the world binds it with Init as the last step of
// its construction, tells it about each built level (LevelStart, before any
// other level-created handler) and each ended one (LevelEnd, which may come
// twice for one level when a boss's death hides the HUD first), and unbinds
// it with Deinit before the template, and the HUD with it, is destroyed.
// Calls come on the main thread.
#include "engine/runtime/Component.h"

namespace Vitrel {
class IInputManager;
class ITimeController;
}  // namespace Vitrel

namespace Vitrel::Gameplay {
class FragmentsController;
class HUDLevelLabelUI;
class IScoreController;
class LivesController;
class PowerController;
class PowerUpMessageDisplayAction;
class TargetController;
class WorldController;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI::Actions {
class LevelLabelDisplayAction;
}

namespace Vitrel::UI {

class AHUDMain : public Engine::Behaviour {
public:
    // The display actions of the HUD's UI data.
    virtual Actions::LevelLabelDisplayAction* LevelLabelDisplay() const = 0;
    virtual Gameplay::PowerUpMessageDisplayAction* PowerUpMessageDisplay() const = 0;
    // Binds the HUD to one world. Every controller already exists; the first
    // level's objects are not built yet. `credits` is the continues left.
    virtual void Init(Gameplay::WorldController* worldController,
                      Gameplay::WorldProgressController* worldProgressController, IInputManager* inputManager,
                      Gameplay::IScoreController* scoreController, Gameplay::LivesController* livesController,
                      Gameplay::PowerController* powerController, ITimeController* timeController,
                      Gameplay::TargetController* targetController, int credits) = 0;
    // Unbinds before the world object goes; nothing to undo here.
    virtual void Deinit() {}
    virtual void LevelStart(Gameplay::FragmentsController* fragmentsController) = 0;
    virtual void LevelEnd() = 0;
    // The label that shows centred callouts during play (a blocked world);
    // only the canvas HUD has one.
    virtual Gameplay::HUDLevelLabelUI* HUDLevelLabelCallout() const { return nullptr; }

protected:
    AHUDMain() = default;
    AHUDMain(const AHUDMain&) = default;
};

}  // namespace Vitrel::UI
