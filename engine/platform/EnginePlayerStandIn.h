#pragma once
// The engine's Java player class: its static field "currentActivity" holds
// the running activity, whose "getApplicationContext" answers the
// application context (what the platform SDK is initialised with).
#include "engine/platform/JavaValue.h"

namespace Engine {

class InProcessJavaBridge;

class EnginePlayerStandIn {
public:
    static constexpr const char* ClassName = "com.vitrel.engine.EnginePlayer";
    static constexpr const char* ActivityClassName = "com.vitrel.engine.EngineActivity";
    static constexpr const char* ContextClassName = "com.vitrel.engine.ApplicationContext";

    static void Install(InProcessJavaBridge& bridge);
};

}  // namespace Engine
