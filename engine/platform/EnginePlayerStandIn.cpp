#include "engine/platform/EnginePlayerStandIn.h"

#include <memory>

#include "engine/platform/InProcessJavaBridge.h"

namespace Engine {

void EnginePlayerStandIn::Install(InProcessJavaBridge& bridge) {
    // One activity and one application context for the run, as on a device.
    JavaObject context = JavaStandInObject::Make(std::make_shared<JavaStandInClass>(ContextClassName));
    auto activityClass = std::make_shared<JavaStandInClass>(ActivityClassName);
    activityClass->Method("getApplicationContext", 0, [context](JavaStandInCall&) { return JavaValue(context); });
    JavaObject activity = JavaStandInObject::Make(activityClass);

    auto player = std::make_shared<JavaStandInClass>(ClassName);
    player->StaticField("currentActivity", [activity] { return JavaValue(activity); });
    bridge.RegisterClass(activityClass);
    bridge.RegisterClass(player);
}

}  // namespace Engine
