#pragma once
// Members of the console and desktop builds that exist here for the shapes
// their authored data and callers expect; none reaches a device or service.
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/BaseSingleton.h"
#include "engine/content/Asset.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Vitrel {

// Shows the console player's name; on this platform its object hides itself.
class XboxUserName : public Engine::Component {
public:
    void Start() override;
    Engine::Ref<Engine::Component> m_label;
};

// Authored UI actions for a controller that disconnects or comes back.
class PopupHelperStandalonePlaystationPC : public Engine::Component {
public:
    std::shared_ptr<Engine::DataAsset> m_controllerDisconnectedAction;
};

class PopupHelperXboxOne : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::DataAsset>> m_controllerDisconnectedActions;
    std::vector<std::shared_ptr<Engine::DataAsset>> m_controllerDisconnectedCoopActions;
    std::shared_ptr<Engine::DataAsset> m_controllerReconnectedAction;
    std::vector<std::string> m_xboxSupportedDevices{"GXDKGamepad"};
};

// A console's boot intent; nothing raises it here.
class SonyGameIntent : public Corvane::Core::SceneSingleton<SonyGameIntent> {
public:
    bool NeedToGotoStoryModeOnBoot = false;
    Base::Event<> OnGotoStoryMode;
};

}  // namespace Vitrel
