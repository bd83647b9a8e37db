/*
 * Gathers the HUD's type registrations behind a single entry point that can be called from several
 * places. Each class describes its own fields in its RegisterContentType, and the list here only
 * decides which classes take part. The shared image types come first, then the elements, the
 * displays and the two actions, and last the first-generation group through its own function.
 */
#include "ui/screens/hud/FirstGenHUDContentTypes.h"
#include "ui/screens/hud/HUDContentTypes.h"

#include <mutex>

#include "ui/framework/images/ImagesContentTypes.h"
#include "ui/screens/hud/ContinueCountScreen.h"
#include "ui/screens/hud/GameOverScreen.h"
#include "ui/screens/hud/HUDBallsUI.h"
#include "ui/screens/hud/HUDBossBarUI.h"
#include "ui/screens/hud/HUDButtonVisuals.h"
#include "ui/screens/hud/HUDLevelLabelUI.h"
#include "ui/screens/hud/HUDMainCanvas.h"
#include "ui/screens/hud/HUDMultiplierUI.h"
#include "ui/screens/hud/HUDPauseButtonUI.h"
#include "ui/screens/hud/HUDPowerBarUI.h"
#include "ui/screens/hud/HUDPowerupTimerUI.h"
#include "ui/screens/hud/HUDPowerupUI.h"
#include "ui/screens/hud/HUDShardStormUI.h"
#include "ui/screens/hud/HUDTargetUI.h"
#include "ui/screens/hud/HUDTimerUI.h"
#include "ui/screens/hud/HUDScoreUI.h"
#include "ui/screens/hud/LevelLabel.h"
#include "ui/screens/hud/LevelLabelDisplayAction.h"
#include "ui/screens/hud/LocalizedTextLabel.h"
#include "ui/screens/hud/PowerBarParticleFX.h"
#include "ui/screens/hud/PowerUpMessageDisplayAction.h"
#include "ui/screens/hud/PowerUpPopup.h"

namespace Vitrel::UI {

void RegisterHUDContentTypes() {
    static std::once_flag s_once;
    // The first caller runs the list and later calls return without registering again. A caller on
    // another thread that arrives meanwhile waits until the list is done, so the types are
    // registered by the time this function returns to it.
    std::call_once(s_once, [] {
        // The bars of the play elements.
        Corvane::UI::RegisterImagesContentTypes();
        HUDMainCanvas::RegisterContentType();
        HUDLevelLabelUI::RegisterContentType();
        HUDScoreUI::RegisterContentType();
        HUDMultiplierUI::RegisterContentType();
        HUDButtonVisuals::RegisterContentType();
        HUDBallsUI::RegisterContentType();
        HUDBossBarUI::RegisterContentType();
        HUDPauseButtonUI::RegisterContentType();
        HUDTimerUI::RegisterContentType();
        HUDTargetUI::RegisterContentType();
        HUDPowerBarUI::RegisterContentType();
        PowerBarParticleFX::RegisterContentType();
        HUDShardStormUI::RegisterContentType();
        HUDPowerupUI::RegisterContentType();
        HUDPowerupTimerUI::RegisterContentType();
        LocalizedTextLabel::RegisterContentType();
        // A separate type from HUDLevelLabelUI above, in the Resources namespace; both need their
        // own entry.
        Resources::LevelLabel::RegisterContentType();
        PowerUpPopup::RegisterContentType();
        GameOverScreen::RegisterContentType();
        ContinueCountScreen::RegisterContentType();
        Actions::LevelLabelDisplayAction::RegisterContentType();
        Actions::PowerUpMessageDisplayAction::RegisterContentType();
        // Called inside the guarded lambda, so the first-generation types share the same run-once
        // rule as the rest.
        RegisterFirstGenHUDContentTypes();
    });
}

}  // namespace Vitrel::UI
