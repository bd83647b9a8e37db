/*
 * Ends the tutorial through its singletons and static switches. The singletons are tested first,
 * so a missing one is passed over and the rest still runs; the switches are static and are written
 * on each run that passes the platform check.
 */
#include "ui/screens/actions/SkipTutorialAction.h"

#include "engine/content/ContentType.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"
#include "input/TouchInputLayout.h"
#include "ui/screens/tutorial/TutorialManager.h"
#include "ui/screens/tutorial/VitrelTutorialManager.h"
#include "ui/screens/tutorial/TutorialViewController.h"

namespace Vitrel::UI::Actions {

bool SkipTutorialAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    using Corvane::Tutorial::TutorialManager;
    if (TutorialManager::Exists()) TutorialManager::Instance()->Skip();
    if (Corvane::Tutorial::TutorialViewController::Exists()) Corvane::Tutorial::TutorialViewController::Instance()->HideAll();
    using Switches = Tutorial::VitrelTutorialSwitches;
    // Written after Skip, so this value stands over whatever Skip left here. Casting -1 sets all
    // the bits, which unlocks every input without naming the flags one by one.
    Switches::UnlockedInputs = static_cast<Switches::InputLockFlags>(-1);
    // Zero is the opposite mask: no intervention flag remains set.
    Switches::SetGamePlayInterventions(static_cast<Switches::GamePlayInterventionFlags>(0));
    if (Input::TouchInputLayout* layout = Input::TouchInputLayout::Instance())
        layout->SetTutorialInputActive(static_cast<Input::InputControls>(-1));
    if (Tutorial::VitrelTutorialManager* game = Tutorial::VitrelTutorialManager::VitrelInstance())
        game->SetGameTimeScale(1.0f, 0.0f);
    return true;
}

void SkipTutorialAction::RegisterContentType() {
    Engine::ContentType<SkipTutorialAction>("Vitrel.UI.Actions.SkipTutorialAction").Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
