#include "ui/screens/actions/ActionsContentTypes.h"

#include <mutex>

#include "ui/screens/actions/BackScreenAction.h"
#include "ui/screens/actions/CleanStackUiWithMultipleTargetAction.h"
#include "ui/screens/actions/CleanUIStackToTargetAction.h"
#include "ui/screens/actions/ExitToMainMenuAction.h"
#include "ui/screens/actions/ShowDatadScreenAction.h"
#include "ui/screens/actions/ShowMainMenuAction.h"
#include "ui/screens/actions/ShowSelectInputAction.h"
#include "ui/screens/actions/StartGameAction.h"
#include "ui/screens/actions/FlashScreenAction.h"
#include "ui/screens/actions/GameOverScreenShowAction.h"
#include "ui/screens/actions/ResultsScreenDisplayAction.h"
#include "ui/screens/actions/ShowUnlockingInfoAction.h"

namespace Vitrel::UI::Actions {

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
    });
}

}  // namespace Vitrel::UI::Actions
