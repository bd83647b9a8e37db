#pragma once
// Scene objects kept or removed by platform: a marker of the platforms an
// object belongs to, a component that removes its object on the other
// platforms (or only itself on the running one), and the one-time maker of
// the platform's own objects.
#include <memory>

#include "core/PlatformUtility.h"
#include "engine/content/Template.h"
#include "engine/runtime/Component.h"

namespace VT {

using Platform = Corvane::Core::PlatformUtility::Platform;

// A marker: which platforms the object is for.
class PlatformSceneObject : public Engine::Component {
public:
    Platform m_platforms = Platform::Everything;
};

// On the running platform only this component is removed; elsewhere the
// whole object, at once (m_destroyImmediate: before any of it runs a frame)
// or at the end of the frame.
class RuntimePlatformSceneObject : public Engine::Component {
public:
    void Awake() override;
    bool IsActive() const { return Corvane::Core::PlatformUtility::IsValidForActivePlatform(m_platforms); }

    Platform m_platforms = Platform::Everything;
    bool m_destroyImmediate = true;
};

// The first one in a run instantiates its template, kept across scene
// loads; every one then removes its own object.
class LumoraSceneObjectHandler : public Engine::Component {
public:
    void Awake() override;
    static void ResetStaticVariables() { s_initialised = false; }

    std::shared_ptr<Engine::Template> m_prefab;
    static bool s_initialised;
};

}  // namespace VT
