/*
 * Registers the content types of the screen framework with one call. Each type supplies its own
 * registration, and the screen data types follow as a group through their own function, so a new
 * framework type needs its line added here.
 */
#include "ui/screens/framework/FrameworkContentTypes.h"

#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/GlobalDarkenator.h"
#include "ui/screens/framework/MainUICanvas.h"
#include "ui/screens/framework/ScreenDataContentTypes.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIResources.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace Vitrel::UI {

void RegisterFrameworkContentTypes() {
    Actions::UIActionsContext::RegisterContentType();
    Actions::AbstractUIAction::RegisterContentType();
    Resources::UIResources::RegisterContentType();
    Resources::UIResourcesProvider::RegisterContentType();
    MainUICanvas::RegisterContentType();
    GlobalDarkenator::RegisterContentType();
    RegisterScreenDataContentTypes();
}

}  // namespace Vitrel::UI
