/*
 * Looks up sprites by icon and registers the table's content type once per process.
 */
#include "ui/screens/framework/UIResources.h"

#include <mutex>

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "engine/render/RenderContentValues.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::Resources {

std::shared_ptr<Engine::Sprite> UIResources::GetIcon(UI::Data::IconType icon) {
    auto it = _icons.find(icon);
    // The table is consulted before None is singled out, so a sprite authored for None would be
    // returned.
    if (it != _icons.end() && it->second) return it->second;
    if (icon != UI::Data::IconType::None) Corvane::Core::Log::Error(UI::LogID::UI(), "No sprite for icon {0}", icon);
    return nullptr;
}

void UIResources::RegisterContentType() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        // The icon names go in first, ahead of the type whose _icons field is keyed by them.
        UI::Data::RegisterIconTypeNames();
        Engine::ContentType<UIResources>("Vitrel.Resources.UIResources").Field("_icons", &UIResources::_icons);
    });
}

}  // namespace Vitrel::Resources
