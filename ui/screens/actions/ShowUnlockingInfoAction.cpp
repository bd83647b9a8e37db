/*
 * Writes a header and a message into the content of the configured screen data, then pushes that
 * screen. Show does the writing and hands over to Do; Do can also run alone, and then the screen
 * opens with the texts its content already holds.
 */
#include "ui/screens/actions/ShowUnlockingInfoAction.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/MenuHeader.h"
#include "ui/screens/framework/UIContentData.h"
#include "ui/screens/framework/UIViewData.h"

namespace Vitrel::UI::Actions {

void ShowUnlockingInfoAction::Show(const std::string& headerText, const std::string& bodyText) {
    // The texts are written before the platform check in Do, so they change even where Do
    // declines.
    if (auto* content = _uiScreenData ? _uiScreenData->ContentData().get() : nullptr) {
        if (auto header = std::dynamic_pointer_cast<Data::Content::MenuHeader>(content->Header())) header->SetText(headerText);
        content->SetTextField(bodyText);
    }
    Do(nullptr);
}

bool ShowUnlockingInfoAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    if (!_uiScreenData) {
        Corvane::Core::Log::Error(LogID::UI(), "ShowUnlockingInfoAction: no screen data to show");
        // True although nothing was pushed: false is kept for the platform check.
        return true;
    }
    RequireManager(*this, "ShowUnlockingInfoAction").Push(Data::UIIdConverter::ToId(_uiId), _uiScreenData);
    return true;
}

void ShowUnlockingInfoAction::RegisterContentType() {
    Engine::ContentType<ShowUnlockingInfoAction>("Vitrel.UI.Actions.ShowUnlockingInfoAction")
        .Base<AbstractUIAction>()
        .Field("_uiId", &ShowUnlockingInfoAction::_uiId)
        .Field("_uiScreenData", &ShowUnlockingInfoAction::_uiScreenData);
}

}  // namespace Vitrel::UI::Actions
