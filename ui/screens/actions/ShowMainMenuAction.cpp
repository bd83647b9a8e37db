/*
 * Pushes the main menu entry with its authored data, either shown or only placed on the stack.
 */
#include "ui/screens/actions/ShowMainMenuAction.h"

#include "engine/content/ContentType.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

bool ShowMainMenuAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    // The last argument is the reverse of m_show: the default true passes false and shows the
    // menu, while false passes true and defers its screen.
    RequireManager(*this, "ShowMainMenuAction")
        .Push(Data::UIIdConverter::ToId(Data::VitrelUIId::MainMenu), _mainMenuData, !m_show);
    return true;
}

void ShowMainMenuAction::RegisterContentType() {
    Engine::ContentType<ShowMainMenuAction>("Vitrel.UI.Actions.ShowMainMenuAction")
        .Base<AbstractUIAction>()
        .Field("_mainMenuData", &ShowMainMenuAction::_mainMenuData)
        .Field("m_show", &ShowMainMenuAction::m_show);
}

}  // namespace Vitrel::UI::Actions
