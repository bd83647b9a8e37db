#pragma once
// The display actions of the UI data that the HUD canvas binds to each
// world it is given. The actions live above the HUD (they reach the screens
// and the cinematics); the canvas knows them only through these contracts.
namespace Vitrel {
class ITimeController;
}

namespace Vitrel::Gameplay {
class HUDLevelLabelUI;
class IScoreController;
class WorldController;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI::Actions {

// Shows the results (after a callout or the outro) when the world completes.
class IResultsScreenDisplayAction {
public:
    virtual ~IResultsScreenDisplayAction() = default;
    virtual void Init(Gameplay::WorldController* worldController, Gameplay::HUDLevelLabelUI* hudLevelLabel) = 0;
};

// Shows the game-over callout and the continue or game-over results when a
// level is lost.
class IGameOverScreenShowAction {
public:
    virtual ~IGameOverScreenShowAction() = default;
    virtual void Init(Gameplay::HUDLevelLabelUI* hudLevelLabel, Gameplay::WorldController* worldController,
                      Gameplay::WorldProgressController* progressController,
                      Gameplay::IScoreController* scoreController, int credits) = 0;
};

// The continue countdown of the world-space HUD's game-over screen; the HUD
// takes its handlers off the screen when it goes.
class IGameOverCountdownShowAction {
public:
    virtual ~IGameOverCountdownShowAction() = default;
    virtual void ResetSubscriptions() = 0;
};

// Opens the in-game help for the world being played.
class IShowGameHelpScreenAction {
public:
    virtual ~IShowGameHelpScreenAction() = default;
    virtual void Init(Gameplay::WorldProgressController* progressController, ITimeController* timeController) = 0;
};

}  // namespace Vitrel::UI::Actions
