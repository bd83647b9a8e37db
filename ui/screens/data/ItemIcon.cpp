#include "ui/screens/data/ItemIcon.h"

#include "core/Log.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace Vitrel::UI::Data {

std::shared_ptr<Engine::Sprite> ItemIcon(Resources::UIResourcesProvider* resources, IconType icon,
                                         const std::string& owner) {
    if (!resources) {
        Corvane::Core::Log::Error(LogID::UI(), "No UI resources for the icon of {0}", owner);
        return nullptr;
    }
    return resources->GetIcon(icon);
}

}  // namespace Vitrel::UI::Data
