/*
 * Passes a quit request to the current application when the platform gate is open; with no current
 * application nothing is asked and the answer is still true.
 */
#include "ui/screens/actions/ExitGameAction.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/Application.h"

namespace Vitrel::UI::Actions {

bool ExitGameAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    if (Engine::Application* app = Engine::Application::Current()) app->Quit();
    return true;
}

void ExitGameAction::RegisterContentType() {
    Engine::ContentType<ExitGameAction>("Vitrel.UI.Actions.ExitGameAction").Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
