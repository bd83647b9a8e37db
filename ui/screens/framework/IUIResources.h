#pragma once
// The sprite of each icon. It is the same service the start-up sequence
// loads and hands to the provider.
#include <memory>

#include "shell/startup/ServiceContracts.h"
#include "ui/screens/framework/IconType.h"

namespace Engine {
class Sprite;
}

namespace Vitrel::Resources {

class IUIResources : public ::Vitrel::IUIResources {
public:
    // Null when the icon has no sprite.
    virtual std::shared_ptr<Engine::Sprite> GetIcon(UI::Data::IconType icon) = 0;
};

}  // namespace Vitrel::Resources
