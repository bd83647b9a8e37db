/*
 * Registers the tutorial types and enums with the content system in one pass.
 * RegisterTutorialContentTypes is the entry point: it calls the types' own RegisterContentType
 * functions, the group functions for actions and conditions, and the local enum helper. The list
 * runs once per process, so calling it again has no further effect. A new authored type needs a
 * call in this list, or a line in the group function it belongs to.
 */
#include "ui/screens/tutorial/TutorialContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/screens/tutorial/ATutorialTargetAction.h"
#include "ui/screens/tutorial/PlayerPrefsTutorialInitialiser.h"
#include "ui/screens/tutorial/TutorialArrow.h"
#include "ui/screens/tutorial/TutorialArrowController.h"
#include "ui/screens/tutorial/TutorialConditions.h"
#include "ui/screens/tutorial/TutorialDarkenator.h"
#include "ui/screens/tutorial/TutorialDimGraphic.h"
#include "ui/screens/tutorial/TutorialInstantActions.h"
#include "ui/screens/tutorial/TutorialPoint.h"
#include "ui/screens/tutorial/TutorialRoutineActions.h"
#include "ui/screens/tutorial/TutorialTargetActions.h"
#include "ui/screens/tutorial/TutorialTextTips.h"
#include "ui/screens/tutorial/VitrelTutorialManager.h"
#include "ui/screens/tutorial/VitrelTutorialViewController.h"

namespace Vitrel::Tutorial {

namespace {

// Each entry pairs a content name with its C++ value, and the two are independent: renaming an
// enumerator leaves the content name as it was, while changing a string changes the name content
// has to use.
void RegisterSwitchEnums() {
    using Switches = VitrelTutorialSwitches;
    using Flags = Switches::GamePlayInterventionFlags;
    // The enum is nested in VitrelTutorialSwitches but registered under VitrelTutorialManager, so
    // the content name does not follow the C++ scope. The same goes for InputLockFlags below.
    Engine::ContentEnum<Flags>("Vitrel.Tutorial.VitrelTutorialManager.GamePlayInterventionFlags",
                               {{"InfiniteBalls", Flags::InfiniteBalls},
                                {"DisablePowerUps", Flags::DisablePowerUps},
                                {"DisableAddingPower", Flags::DisableAddingPower},
                                {"DisableAutoLaunchBall", Flags::DisableAutoLaunchBall},
                                {"ClampPowerBar", Flags::ClampPowerBar},
                                {"FastPowerCharge", Flags::FastPowerCharge}});
    using Lock = Switches::InputLockFlags;
    Engine::ContentEnum<Lock>("Vitrel.Tutorial.VitrelTutorialManager.InputLockFlags",
                              {{"Gust", Lock::Gust},
                               {"Vortex", Lock::Vortex},
                               {"Shield", Lock::Shield},
                               {"ShardStorm", Lock::ShardStorm},
                               {"LaunchBall", Lock::LaunchBall}});
    using Controls = Input::InputControls;
    Engine::ContentEnum<Controls>("Vitrel.Input.InputControls", {{"MoveStick", Controls::MoveStick},
                                                                 {"GustSuckStick", Controls::GustSuckStick},
                                                                 {"ShieldButton", Controls::ShieldButton},
                                                                 {"Powerbar", Controls::Powerbar},
                                                                 {"ShardStormButton", Controls::ShardStormButton},
                                                                 {"SpawnBallButton", Controls::SpawnBallButton},
                                                                 {"CoopPowerbars", Controls::CoopPowerbars}});
}

}  // namespace

void RegisterTutorialContentTypes() {
    // Later calls return without registering again, and a call made meanwhile from another thread
    // waits for the first to finish. If the list throws, the flag stays unset and the next call
    // starts from the top.
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        using namespace Corvane::Tutorial;
        // Unqualified names are looked up in Vitrel::Tutorial before Corvane::Tutorial, so a type
        // of the same name declared there would be the one registered.
        TutorialData::RegisterContentType();
        TutorialDataFile::RegisterContentType();
        ATutorialTargetAction::RegisterContentType();
        RegisterInstantActionContentTypes();
        RegisterTargetActionContentTypes();
        RegisterRoutineActionContentTypes();
        RegisterConditionContentTypes();
        TutorialTarget::RegisterContentType();
        TutorialDimHole::RegisterContentType();
        TutorialDimGraphic::RegisterContentType();
        TutorialDarkenator::RegisterContentType();
        TutorialArrow::RegisterContentType();
        TutorialArrowController::RegisterContentType();
        TutorialViewController::RegisterContentType();
        TutorialManager::RegisterContentType();
        PlayerPrefsTutorialInitialiser::RegisterContentType();
        RegisterSwitchEnums();
        VitrelTutorialManager::RegisterContentType();
        VitrelTutorialViewController::RegisterContentType();
        TutorialPoint::RegisterContentType();
        TutorialTextTips::RegisterContentType();
    });
}

}  // namespace Vitrel::Tutorial
