#pragma once
// Holds one pool scope open while it is enabled (and prewarms it when asked):
// placed on screens and scene parts whose pooled objects live in a scope of
// their own.
#include <cstdint>
#include <memory>

#include "core/pool/ObjectPoolScope.h"
#include "engine/runtime/Component.h"

namespace Corvane::Core {

class ObjectPoolPrewarmerProfile;

class ObjectPoolScopeHandler : public Engine::Cloneable<ObjectPoolScopeHandler> {
public:
    int m_scopeID = ObjectPoolScope::GenericScopeID;
    std::shared_ptr<ObjectPoolPrewarmerProfile> m_profile;
    bool m_autoPrewarm = false;
    uint32_t m_targetPrewarmRateLimitFPS = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane::Core
