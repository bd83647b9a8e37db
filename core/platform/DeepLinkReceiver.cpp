#include "core/platform/DeepLinkReceiver.h"

#include "core/Log.h"
#include "engine/platform/EnginePlayerStandIn.h"
#include "engine/platform/JavaBridge.h"
#include "engine/runtime/GameObject.h"

namespace Corvane::Core {

void DeepLinkReceiver::Awake() {
    RegisterMessageHandler(OpenURLMessage, [this](const std::string& url) { OnOpenURL(url); });
    const auto activity =
        Engine::Java::GetStatic<Engine::JavaObject>(Engine::EnginePlayerStandIn::ClassName, "currentActivity");
    Engine::Java::Call(activity, RegisterMethod, gameObject()->name());
}

void DeepLinkReceiver::OnOpenURL(const std::string& url) {
    Log::Info(LogID::PLATFORM(), "Attempted to open URL: '{0}'", url);
    if (!url.empty()) ProcessURL(url);
}

}  // namespace Corvane::Core
