#pragma once
// The authored table from icon to sprite ("UI/Data/UIResources").
#include <map>
#include <memory>

#include "engine/content/Asset.h"
#include "ui/screens/framework/IUIResources.h"

namespace Vitrel::Resources {

class UIResources final : public Engine::DataAsset, public IUIResources {
public:
    // An icon without a sprite is an authoring gap, logged; `None` asks for
    // no picture and is answered quietly.
    std::shared_ptr<Engine::Sprite> GetIcon(UI::Data::IconType icon) override;

    static void RegisterContentType();

private:
    std::map<UI::Data::IconType, std::shared_ptr<Engine::Sprite>> _icons;
};

}  // namespace Vitrel::Resources
