/*
 * Hosts the Java player, activity and context classes and turns an opened link into a scene
 * message. The objects are built from the inside out, since each lambda captures the object it
 * answers with. The receiver name is written by a Java call and read by OpenURL, under a mutex.
 */
#include "engine/platform/EnginePlayerStandIn.h"

#include <memory>

#include "engine/platform/InProcessJavaBridge.h"
#include "engine/runtime/Application.h"

namespace Engine {

void EnginePlayerStandIn::Install(InProcessJavaBridge& bridge) {
    EnginePlayerStandIn* self = &bridge.AddService(std::make_shared<EnginePlayerStandIn>());

    // One activity and one application context for the run, as on a device.
    auto contextClass = std::make_shared<JavaStandInClass>(ContextClassName);
    contextClass->Method("getPackageName", 0, [](JavaStandInCall&) { return JavaValue(Application::identifier()); });
    JavaObject context = JavaStandInObject::Make(contextClass);
    auto activityClass = std::make_shared<JavaStandInClass>(ActivityClassName);
    activityClass->Method("getApplicationContext", 0, [context](JavaStandInCall&) { return JavaValue(context); });
    activityClass->Method("registerDeepLinkReceiver", 1, [self](JavaStandInCall& call) {
        std::lock_guard lock(self->m_mutex);
        // A later registration replaces the earlier one, and a null name clears it, after which
        // OpenURL returns false.
        self->m_deepLinkReceiver = call.String(0).value_or("");
        return JavaValue();
    });
    JavaObject activity = JavaStandInObject::Make(activityClass);

    auto player = std::make_shared<JavaStandInClass>(ClassName);
    // The getter holds the one activity made above, so every read yields the same object.
    player->StaticField("currentActivity", [activity] { return JavaValue(activity); });
    bridge.RegisterClass(contextClass);
    bridge.RegisterClass(activityClass);
    bridge.RegisterClass(player);
}

EnginePlayerStandIn* EnginePlayerStandIn::Find(InProcessJavaBridge& bridge) {
    return bridge.FindService<EnginePlayerStandIn>();
}

std::string EnginePlayerStandIn::DeepLinkReceiverName() const {
    std::lock_guard lock(m_mutex);
    return m_deepLinkReceiver;
}

bool EnginePlayerStandIn::OpenURL(const std::string& url) const {
    // Works on a copy, so the mutex is already free when SendMessage runs.
    const std::string receiver = DeepLinkReceiverName();
    Application* app = Application::Current();
    if (receiver.empty() || app == nullptr) return false;
    app->SendMessage(receiver, OpenURLMessage, url);
    return true;
}

}  // namespace Engine
