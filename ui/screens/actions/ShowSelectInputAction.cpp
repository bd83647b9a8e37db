/*
 * Pushes the SelectInput screen through the required UI manager, handing it the view data
 * registered here as a content field.
 */
#include "ui/screens/actions/ShowSelectInputAction.h"

#include "engine/content/ContentType.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

bool ShowSelectInputAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    // False means the platform check declined and nothing was pushed; true is returned only after
    // the push.
    if (!IsEnabledOnPlatform()) return false;
    RequireManager(*this, "ShowSelectInputAction")
        .Push(Data::UIIdConverter::ToId(Data::VitrelUIId::SelectInput), m_selectInputData);
    return true;
}

void ShowSelectInputAction::RegisterContentType() {
    Engine::ContentType<ShowSelectInputAction>("Vitrel.UI.Actions.ShowSelectInputAction")
        .Base<AbstractUIAction>()
        .Field("m_selectInputData", &ShowSelectInputAction::m_selectInputData);
}

}  // namespace Vitrel::UI::Actions
