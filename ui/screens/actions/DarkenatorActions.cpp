/*
 * Both actions go through one helper, which hides the dimmer and returns the platform gate as the
 * result.
 */
#include "ui/screens/actions/DarkenatorActions.h"

#include "engine/content/ContentType.h"
#include "ui/screens/framework/GlobalDarkenator.h"

namespace Vitrel::UI::Actions {

namespace {

// Both actions hide it; see the header.
bool HideDimmer(bool enabled) {
    // Exists is asked first so that Instance is not called when there is no dimmer. The action
    // still answers true then, because the result follows the gate alone.
    if (enabled && GlobalDarkenator::Exists()) GlobalDarkenator::Instance()->Show(false);
    return enabled;
}

}  // namespace

bool ShowDarkenatorAction::Do(const std::shared_ptr<Data::IUIItemData>&) { return HideDimmer(IsEnabledOnPlatform()); }

bool HideDarkenatorAction::Do(const std::shared_ptr<Data::IUIItemData>&) { return HideDimmer(IsEnabledOnPlatform()); }

void ShowDarkenatorAction::RegisterContentType() {
    Engine::ContentType<ShowDarkenatorAction>("Vitrel.UI.Actions.ShowDarkenatorAction").Base<AbstractUIAction>();
}

void HideDarkenatorAction::RegisterContentType() {
    Engine::ContentType<HideDarkenatorAction>("Vitrel.UI.Actions.HideDarkenatorAction").Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
