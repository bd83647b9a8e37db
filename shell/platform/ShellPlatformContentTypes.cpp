/*
 * Pairs name strings with C++ types, enum values and member pointers, so that the engine's content
 * system knows the light-bar settings, the platform scene objects and two further platform types
 * by name. One function makes all the registrations in a single pass, and the process-wide flag
 * inside it is the only state. The light-bar types nest: LightbarData holds LightbarInfo, which
 * holds the colours.
 */
#include "shell/platform/ShellPlatformContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "shell/platform/InertPlatformMembers.h"
#include "shell/platform/LightbarController.h"
#include "shell/platform/NetworkStateTest.h"
#include "shell/platform/PlatformSceneObject.h"

namespace Vitrel {

void RegisterPlatformContentTypes() {
    // A repeated call does nothing, and a call from a second thread waits until the first has
    // finished registering. If the lambda throws, the flag stays unset and the next call runs it
    // again from the top.
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        Engine::ContentEnum<LightbarColor>("Vitrel.LightbarColor", {{"DefaultMenu", LightbarColor::DefaultMenu},
                                                                    {"DefaultGameplay", LightbarColor::DefaultGameplay},
                                                                    {"FullyCharged", LightbarColor::FullyCharged},
                                                                    {"Damage", LightbarColor::Damage}});
        // The compiler checks the member pointer but not the string beside it, so renaming a C++
        // field leaves the content name as it was.
        Engine::ContentType<LightbarInfo>("Vitrel.LightbarInfo")
            .Field("m_lightbarName", &LightbarInfo::m_lightbarName)
            .Field("m_lightbarColors", &LightbarInfo::m_lightbarColors);
        Engine::ContentType<LightbarData>("Vitrel.LightbarData").Field("m_lightbarInfo", &LightbarData::m_lightbarInfo);
        Engine::ContentType<VT::PlatformSceneObject>("VT.PlatformSceneObject")
            .Field("m_platforms", &VT::PlatformSceneObject::m_platforms);
        Engine::ContentType<VT::RuntimePlatformSceneObject>("VT.RuntimePlatformSceneObject")
            .Field("m_platforms", &VT::RuntimePlatformSceneObject::m_platforms)
            .Field("m_destroyImmediate", &VT::RuntimePlatformSceneObject::m_destroyImmediate);
        // Only the template is a content field; s_initialised is static, one flag shared by all
        // handlers.
        Engine::ContentType<VT::LumoraSceneObjectHandler>("VT.LumoraSceneObjectHandler")
            .Field("m_prefab", &VT::LumoraSceneObjectHandler::m_prefab);
        Engine::ContentType<NetworkStateTest>("Vitrel.NetworkStateTest").Field("m_image", &NetworkStateTest::m_image);
        Engine::ContentType<PopupHelperXboxOne>("Vitrel.PopupHelperXboxOne")
            .Field("m_xboxSupportedDevices", &PopupHelperXboxOne::m_xboxSupportedDevices);
    });
}

}  // namespace Vitrel
