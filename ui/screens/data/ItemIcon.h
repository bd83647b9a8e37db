#pragma once
// The sprite of an item's icon from the icon table its asset names. An
// asset naming no table is an authoring gap: logged, and no picture.
#include <memory>
#include <string>

#include "ui/screens/framework/IconType.h"

namespace Engine {
class Sprite;
}
namespace Vitrel::Resources {
class UIResourcesProvider;
}

namespace Vitrel::UI::Data {

std::shared_ptr<Engine::Sprite> ItemIcon(Resources::UIResourcesProvider* resources, IconType icon,
                                         const std::string& owner);

}  // namespace Vitrel::UI::Data
