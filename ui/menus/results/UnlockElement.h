#pragma once
// One notice card of the results screen: what kind of thing was unlocked
// (a world or a mode), its name and its icon.
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/menus/widgets/VitrelLocaliseTextBase.h"
#include "ui/screens/framework/IconType.h"

namespace Engine::UI {
class Image;
}
namespace Vitrel::Resources {
class UIResourcesProvider;
}

namespace Vitrel::UI {

class UnlockElement final : public Engine::Cloneable<UnlockElement> {
public:
    // A world icon (60 to 69) or a mode icon (51 to 56); any other icon
    // leaves the texts as they are. The picture follows the icon always.
    void Populate(Data::IconType icon);

    // Authored.
    Engine::Ref<VitrelLocaliseTextBase> m_unlockType;
    Engine::Ref<VitrelLocaliseTextBase> m_unlockName;
    Engine::Ref<Engine::UI::Image> m_image;
    std::shared_ptr<Resources::UIResourcesProvider> m_uiResources;
};

}  // namespace Vitrel::UI
