/*
 * Answers false without opening anything where the platform gate is closed; otherwise the address
 * is looked up at the call and the answer is true, with no check on the browser.
 */
#include "ui/screens/actions/ContactUsAction.h"

#include "core/platform/Links.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/Application.h"

namespace Vitrel::UI::Actions {

bool ContactUsAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    Engine::Application::OpenURL(Corvane::Core::Links::CustomerSupport());
    return true;
}

void ContactUsAction::RegisterContentType() {
    Engine::ContentType<ContactUsAction>("Vitrel.UI.Actions.ContactUsAction").Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
