/*
 * Describes the results screen and its helper components to the content system, pairing each type
 * name and field name with the C++ class and member behind it. The whole list runs once, however
 * often the registration is called. State that the components build up during play is not listed.
 */
#include "ui/menus/results/ResultsContentTypes.h"

#include <mutex>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "ui/framework/widgets/SuperButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/results/BonusInfoElement.h"
#include "ui/menus/results/BonusInfoPopup.h"
#include "ui/menus/results/ResultsEventRelay.h"
#include "ui/menus/results/ResultsScreen.h"
#include "ui/menus/results/UnlockElement.h"
#include "ui/screens/framework/UIResourcesProvider.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/generic/SelectionGroupHandler.h"

namespace Vitrel::UI {

void RegisterResultsContentTypes() {
    static std::once_flag s_once;
    // The flag is set only when the lambda returns normally; an exception part way would make the
    // next call run every entry again.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        using S = ResultsScreen;
        // The first four fields are those of the generic screen and are spelled out here, so a
        // field added to that base needs its own line in this chain. Take care with the similar
        // names: m_selectionHandler comes from the base, m_selectionGroupHandler is a separate
        // field. Of the two controllers, m_gameOverController is the one ShowCredits swaps in, and
        // m_disabledColor is what ProgressCredits tints the tips with.
        ContentType<S>("Vitrel.UI.ResultsScreen")
            .Field("m_selectionHandler", &S::m_selectionHandler)
            .Field("m_leftHint", &S::m_leftHint)
            .Field("m_rightHint", &S::m_rightHint)
            .Field("m_flipInputForRTLLanguage", &S::m_flipInputForRTLLanguage)
            .Field("m_animator", &S::m_animator)
            .Field("m_regularController", &S::m_regularController)
            .Field("m_gameOverController", &S::m_gameOverController)
            .Field("m_headerContainer", &S::m_headerContainer)
            .Field("m_headerText", &S::m_headerText)
            .Field("m_ctaButtonParent", &S::m_ctaButtonParent)
            .Field("m_btnLeft", &S::m_btnLeft)
            .Field("m_btnRight", &S::m_btnRight)
            .Field("m_hintSelect", &S::m_hintSelect)
            .Field("m_buttonScaleDuration", &S::m_buttonScaleDuration)
            .Field("m_tapToSkip", &S::m_tapToSkip)
            .Field("m_selectionGroupHandler", &S::m_selectionGroupHandler)
            .Field("m_btnInfoParent", &S::m_btnInfoParent)
            .Field("m_btnInfo", &S::m_btnInfo)
            .Field("m_btnLeaderboards", &S::m_btnLeaderboards)
            .Field("m_hintBack", &S::m_hintBack)
            .Field("m_btnBack", &S::m_btnBack)
            .Field("m_infoPopup", &S::m_infoPopup)
            .Field("m_backAudio", &S::m_backAudio)
            .Field("m_totalContainer", &S::m_totalContainer)
            .Field("m_totalHeader", &S::m_totalHeader)
            .Field("m_totalNumber", &S::m_totalNumber)
            .Field("m_bonusContainer", &S::m_bonusContainer)
            .Field("m_bonusHeader", &S::m_bonusHeader)
            .Field("m_bonusNumber", &S::m_bonusNumber)
            .Field("m_unlocksContainer", &S::m_unlocksContainer)
            .Field("m_unlockElementContainers", &S::m_unlockElementContainers)
            .Field("m_unlockElements", &S::m_unlockElements)
            .Field("m_creditContainer", &S::m_creditContainer)
            .Field("m_creditHeader", &S::m_creditHeader)
            .Field("m_creditScoreName", &S::m_creditScoreName)
            .Field("m_creditScoreText", &S::m_creditScoreText)
            .Field("m_creditLeftTip", &S::m_creditLeftTip)
            .Field("m_creditRightTip", &S::m_creditRightTip)
            .Field("m_creditCounterAnimator", &S::m_creditCounterAnimator)
            .Field("m_creditNumber", &S::m_creditNumber)
            .Field("m_disabledColor", &S::m_disabledColor)
            .Field("m_rateGameData", &S::m_rateGameData);
        // This one reference is the relay's whole link to the screen. Left unset, both animation
        // events do nothing, and with credits left the continue would wait for a DrainComplete
        // that never reaches the screen.
        ContentType<ResultsEventRelay>("Vitrel.UI.ResultsEventRelay").Field("m_screen", &ResultsEventRelay::m_screen);
        // A card is authored with the unlock it stands for as well as with its widgets, so the
        // type is content data and not something set up here.
        ContentType<UnlockElement>("Vitrel.UI.UnlockElement")
            .Field("m_unlockType", &UnlockElement::m_unlockType)
            .Field("m_unlockName", &UnlockElement::m_unlockName)
            .Field("m_image", &UnlockElement::m_image)
            .Field("m_uiResources", &UnlockElement::m_uiResources);
        // The scores, the built lines and the filled flag are private run-time state, so they stay
        // out of the list; a popup starts unfilled and is filled by Populate.
        ContentType<BonusInfoPopup>("Vitrel.UI.BonusInfoPopup")
            .Field("m_elementTemplate", &BonusInfoPopup::m_elementTemplate)
            .Field("m_contentContainer", &BonusInfoPopup::m_contentContainer)
            .Field("m_elements", &BonusInfoPopup::m_elements);
        // Needed for the template line, and through it for its copies: Populate looks for this
        // component on each copy and skips one that lacks it.
        ContentType<BonusInfoElement>("Vitrel.UI.BonusInfoElement")
            .Field("m_name", &BonusInfoElement::m_name)
            .Field("m_value", &BonusInfoElement::m_value);
    });
}

}  // namespace Vitrel::UI
