/*
 * Runs the registration of the item types and then of the screen contents, in one fixed sequence.
 * Bases and referenced items come ahead of the types that build on them: LeaderboardItemData and
 * ModeMenuItemData, for instance, precede ModeMenuData, which points to both. UIContentData, the
 * base of several contents, is not registered in this function. A new asset type of either kind
 * needs its own call here.
 */
#include "ui/screens/data/ScreensDataContentTypes.h"

#include "ui/screens/data/ArgedUIItemData.h"
#include "ui/screens/data/ControlsItemData.h"
#include "ui/screens/data/ControlsMenuData.h"
#include "ui/screens/data/CreditsItemData.h"
#include "ui/screens/data/CreditsMenuData.h"
#include "ui/screens/data/GameplayContentData.h"
#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/data/LeaderboardItemData.h"
#include "ui/screens/data/LeaderboardsMenuData.h"
#include "ui/screens/data/MenuContentData.h"
#include "ui/screens/data/ModeMenuData.h"
#include "ui/screens/data/ModeMenuItemData.h"
#include "ui/screens/data/PauseContentData.h"
#include "ui/screens/data/PopupContentData.h"
#include "ui/screens/data/ResultsContentData.h"
#include "ui/screens/data/StartScreenData.h"
#include "ui/screens/data/UIOptionData.h"
#include "ui/screens/data/UISelectItemData.h"
#include "ui/screens/data/UIVolumeItemData.h"
#include "ui/screens/data/UnpauseCountdownContentData.h"

namespace Vitrel::UI {

void RegisterScreensDataContentTypes() {
    // Goes through a once guard, so item classes that register this base again do no harm.
    Data::UIItemData::RegisterContentType();
    Data::ArgedUIItemData::RegisterContentType();
    Data::UIOptionData::RegisterContentType();
    Data::UISelectItemData::RegisterContentType();
    Data::UIVolumeItemData::RegisterContentType();
    Data::CreditsItemData::RegisterContentType();
    Data::ControlsItemData::RegisterContentType();
    Data::LeaderboardItemData::RegisterContentType();
    // Has no once guard of its own, so a second run of this function would repeat the
    // registration.
    Data::ModeMenuItemData::RegisterContentType();

    Data::Content::MenuContentData::RegisterContentType();
    // PauseContentData and ResultsContentData call this again before registering themselves, so
    // the generic registration has to tolerate repeated calls.
    Data::Content::GenericContentData::RegisterContentType();
    Data::Content::PauseContentData::RegisterContentType();
    Data::Content::ResultsContentData::RegisterContentType();
    Data::Content::UnpauseCountdownContentData::RegisterContentType();
    Data::Content::PopupContentData::RegisterContentType();
    Data::Content::StartScreenData::RegisterContentType();
    Data::Content::GameplayContentData::RegisterContentType();
    Data::Content::CreditsMenuData::RegisterContentType();
    Data::Content::ControlsMenuData::RegisterContentType();
    Data::Content::LeaderboardsMenuData::RegisterContentType();
    Data::Content::ModeMenuData::RegisterContentType();
}

}  // namespace Vitrel::UI
