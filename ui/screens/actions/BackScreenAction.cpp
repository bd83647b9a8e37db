/*
 * Pops one screen from the manager's stack; where the action is not enabled on the platform it
 * returns false before the manager is even asked for.
 */
#include "ui/screens/actions/BackScreenAction.h"

#include "engine/content/ContentType.h"
#include "ui/screens/actions/ContextServices.h"

namespace Vitrel::UI::Actions {

bool BackScreenAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    RequireManager(*this, "BackScreenAction").Pop();
    return true;
}

void BackScreenAction::RegisterContentType() {
    Engine::ContentType<BackScreenAction>("Vitrel.UI.Actions.BackScreenAction").Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
