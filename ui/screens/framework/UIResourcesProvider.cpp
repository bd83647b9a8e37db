/*
 * Passes icon requests on to a table that is supplied at run time. SetResources checks that the
 * object offers the icon interface and hands it to Initialize, after which GetIcon forwards to it.
 */
#include "ui/screens/framework/UIResourcesProvider.h"

#include <mutex>
#include <typeinfo>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::Resources {

std::shared_ptr<Engine::Sprite> UIResourcesProvider::GetIcon(UI::Data::IconType icon) {
    if (!_uiResources) {
        Corvane::Core::Log::Error(UI::LogID::UI(), "UI resources asked for icon {0} before they were loaded", icon);
        return nullptr;
    }
    // From here the table decides, including whether a missing sprite is logged.
    return _uiResources->GetIcon(icon);
}

void UIResourcesProvider::SetResources(std::shared_ptr<::Vitrel::IUIResources> resources) {
    // The cast shares ownership with the argument, so the provider keeps the table alive.
    std::shared_ptr<IUIResources> icons = std::dynamic_pointer_cast<IUIResources>(resources);
    if (resources && !icons) {
        const ::Vitrel::IUIResources& given = *resources;
        throw Base::ArgumentException(
            Base::Format("The UI resources provider needs an icon table, not {0}", typeid(given).name()));
    }
    // Reached with null as well, which clears the table and makes GetIcon log and answer null
    // again; a refused object never gets here, so the earlier table stays.
    Initialize(std::move(icons));
}

void UIResourcesProvider::RegisterContentType() {
    static std::once_flag s_once;
    // The table is set at run time, never authored.
    std::call_once(s_once, [] { Engine::ContentType<UIResourcesProvider>("Vitrel.Resources.UIResourcesProvider"); });
}

}  // namespace Vitrel::Resources
