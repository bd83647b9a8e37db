#pragma once
// The engine's Java player class: its static field "currentActivity" holds
// the running activity, whose "getApplicationContext" answers the
// application context (what the platform SDK is initialised with; its
// "getPackageName" is the application's identifier). The activity's
// "registerDeepLinkReceiver" names the scene object that hears "OnOpenURL"
// with each URL that opens the app; OpenURL plays such a link here.
#include <mutex>
#include <string>

#include "engine/platform/JavaValue.h"

namespace Engine {

class InProcessJavaBridge;

class EnginePlayerStandIn {
public:
    static constexpr const char* ClassName = "com.vitrel.engine.EnginePlayer";
    static constexpr const char* ActivityClassName = "com.vitrel.engine.EngineActivity";
    static constexpr const char* ContextClassName = "com.vitrel.engine.ApplicationContext";
    static constexpr const char* OpenURLMessage = "OnOpenURL";

    static void Install(InProcessJavaBridge& bridge);
    static EnginePlayerStandIn* Find(InProcessJavaBridge& bridge);

    std::string DeepLinkReceiverName() const;
    // Delivers the URL to the registered receiver in the next frame, as the
    // activity does when a link opens the app; false when none is registered
    // or no application runs.
    bool OpenURL(const std::string& url) const;

private:
    mutable std::mutex m_mutex;
    std::string m_deepLinkReceiver;
};

}  // namespace Engine
