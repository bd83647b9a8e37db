#include "ui/screens/actions/ActionsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "gameplay/data/VitrelHintId.h"

#include "ui/screens/actions/BackScreenAction.h"
#include "ui/screens/actions/CleanStackUiWithMultipleTargetAction.h"
#include "ui/screens/actions/CleanUIStackToTargetAction.h"
#include "ui/screens/actions/ExitToMainMenuAction.h"
#include "ui/screens/actions/ShowDatadScreenAction.h"
#include "ui/screens/actions/ShowMainMenuAction.h"
#include "ui/screens/actions/ShowSelectInputAction.h"
#include "ui/screens/actions/StartGameAction.h"
#include "ui/screens/actions/ChangeControllerAction.h"
#include "ui/screens/actions/ContactUsAction.h"
#include "ui/screens/actions/ContinueToNextWorldAction.h"
#include "ui/screens/actions/DarkenatorActions.h"
#include "ui/screens/actions/ExitGameAction.h"
#include "ui/screens/actions/FlashScreenAction.h"
#include "ui/screens/actions/GameOverScreenShowAction.h"
#include "ui/screens/actions/PauseAction.h"
#include "ui/screens/actions/PausedConditionalAction.h"
#include "ui/screens/actions/PlayIntroAction.h"
#include "ui/screens/actions/PlayOutroAction.h"
#include "ui/screens/actions/RestartLevelAction.h"
#include "ui/screens/actions/RestartWorldAction.h"
#include "ui/screens/actions/ResultsScreenDisplayAction.h"
#include "ui/screens/actions/ShowGameHelpScreenAction.h"
#include "ui/screens/actions/ShowGameHintScreenAction.h"
#include "ui/screens/actions/ShowGameModeHintAction.h"
#include "ui/screens/actions/ShowHintLockedAction.h"
#include "ui/screens/actions/ShowProgressionHints.h"
#include "ui/screens/actions/ShowUnlockingInfoAction.h"
#include "ui/screens/actions/SkipTutorialAction.h"
#include "ui/screens/actions/StopCinematicAndExitToMenu.h"
#include "ui/screens/actions/StopIntroAction.h"
#include "ui/screens/actions/StopOutroAction.h"
#include "ui/screens/actions/UnPauseAction.h"
#include "ui/screens/actions/WorldPlayAction.h"
#include "ui/screens/actions/WorldStopAction.h"

namespace Vitrel::UI::Actions {

namespace {

// The actions that start, pause and end worlds, play the cinematics and show
// the hints.
void RegisterGameFlowActions() {
    Engine::ContentEnum<Gameplay::VitrelHintId>("Vitrel.Gameplay.VitrelHintId",
                                                {{"Continue", Gameplay::VitrelHintId::Continue},
                                                 {"ScoreToggle", Gameplay::VitrelHintId::ScoreToggle}});
    WorldPlayAction::RegisterContentType();
    WorldStopAction::RegisterContentType();
    RestartLevelAction::RegisterContentType();
    RestartWorldAction::RegisterContentType();
    ContinueToNextWorldAction::RegisterContentType();
    PauseAction::RegisterContentType();
    UnPauseAction::RegisterContentType();
    PausedConditionalAction::RegisterContentType();
    SkipTutorialAction::RegisterContentType();
    ExitGameAction::RegisterContentType();
    ContactUsAction::RegisterContentType();
    PlayIntroAction::RegisterContentType();
    PlayOutroAction::RegisterContentType();
    StopIntroAction::RegisterContentType();
    StopOutroAction::RegisterContentType();
    StopCinematicAndExitToMenu::RegisterContentType();
    ShowProgressionHints::RegisterContentType();
    ShowGameHintScreenAction::RegisterContentType();
    ShowHintLockedAction::RegisterContentType();
    ShowGameModeHintAction::RegisterContentType();
    ChangeControllerAction::RegisterContentType();
    ShowGameHelpScreenAction::RegisterContentType();
    ShowDarkenatorAction::RegisterContentType();
    HideDarkenatorAction::RegisterContentType();
}

}  // namespace

void RegisterActionsContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        AbstractUIAction::RegisterContentType();
        BackScreenAction::RegisterContentType();
        CleanUIStackToTargetAction::RegisterContentType();
        CleanStackUiWithMultipleTargetAction::RegisterContentType();
        ShowDatadScreenAction::RegisterContentType();
        ShowMainMenuAction::RegisterContentType();
        ShowSelectInputAction::RegisterContentType();
        StartGameAction::RegisterContentType();
        ExitToMainMenuAction::RegisterContentType();
        ResultsScreenDisplayAction::RegisterContentType();
        GameOverScreenShowAction::RegisterContentType();
        FlashScreenAction::RegisterContentType();
        ShowUnlockingInfoAction::RegisterContentType();
        RegisterGameFlowActions();
    });
}

}  // namespace Vitrel::UI::Actions
