/*
 * Runs two authored lists around a flash of the scene's overlay. Do starts the flash and returns
 * at once; the second list waits for the overlay's Done event, which leads to AfterSplash. The
 * overlay reference is static and shared by the instances, so each one must take its handler off
 * again.
 */
#include "ui/screens/actions/FlashScreenAction.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/Application.h"
#include "shell/startup/FlashShower.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIContentData.h"

namespace Vitrel::UI::Actions {

bool FlashScreenAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    // The scene is searched only while the shared reference is empty; an overlay found by one
    // action serves the others.
    if (!_flashShower) _flashShower = Engine::FindObjectOfType<FlashShower>(true);
    FlashShower* flash = _flashShower.get();
    if (!flash) {
        // Without the overlay there is nothing to wait for: the after
        // actions run at once, so the flow they continue is not lost.
        Corvane::Core::Log::Error(LogID::UI(), "FlashScreenAction: no flash overlay in the scene");
        Data::Content::UIContentData::Run(BeforeFlashActions);
        Data::Content::UIContentData::Run(AfterFlashActions);
        return true;
    }
    flash->ShowObject();
    Data::Content::UIContentData::Run(BeforeFlashActions);
    // Subscribed before the flash starts, so that a flash reporting Done immediately is still
    // heard.
    flash->Done.Add(Base::Action(this, &FlashScreenAction::AfterSplash));
    if (_flashType == FlashType::show)
        flash->ShowFlash();
    else
        flash->HideFlash();
    return true;
}

void FlashScreenAction::AfterSplash() {
    FlashShower* flash = _flashShower.get();
    if (flash) {
        // Makes the handler one-shot. Left on the shared overlay, it would run this action's list
        // again when a later flash ends.
        flash->Done.Remove(Base::Action(this, &FlashScreenAction::AfterSplash));
        if (_hideObject) flash->HideObject();
    }
    Data::Content::UIContentData::Run(AfterFlashActions);
}

void FlashScreenAction::RegisterContentType() {
    Engine::ContentEnum<FlashType>("Vitrel.UI.Actions.FlashType", {{"show", FlashType::show}, {"hide", FlashType::hide}});
    Engine::ContentType<FlashScreenAction>("Vitrel.UI.Actions.FlashScreenAction")
        .Base<AbstractUIAction>()
        .Field("_flashType", &FlashScreenAction::_flashType)
        .Field("_hideObject", &FlashScreenAction::_hideObject)
        .Field("BeforeFlashActions", &FlashScreenAction::BeforeFlashActions)
        .Field("AfterFlashActions", &FlashScreenAction::AfterFlashActions);
}

}  // namespace Vitrel::UI::Actions
