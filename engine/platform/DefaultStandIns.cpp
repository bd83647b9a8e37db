/*
 * Registers the four groups of hosted Java classes with one bridge; until this has run, using one
 * of those classes by name throws ClassNotFoundException.
 */
#include "engine/platform/DefaultStandIns.h"

#include "engine/platform/CorvaneDialogsStandIn.h"
#include "engine/platform/CorvaneUtilitiesStandIn.h"
#include "engine/platform/EnginePlayerStandIn.h"
#include "engine/platform/PlatformSdkStandIn.h"

namespace Engine {

void InstallDefaultStandIns(InProcessJavaBridge& bridge) {
    EnginePlayerStandIn::Install(bridge);
    PlatformSdkStandIn::Install(bridge);
    CorvaneUtilitiesStandIn::Install(bridge);
    CorvaneDialogsStandIn::Install(bridge);
}

}  // namespace Engine
