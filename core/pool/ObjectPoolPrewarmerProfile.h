#pragma once
// Prewarm profiles: authored lists of template sources and how many idle
// instances a pool scope should hold of each, filled ahead of play by a
// routine that keeps within a per-frame time budget.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Routine.h"
#include "core/pool/ObjectPoolScope.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"

namespace Corvane::Core {

class AObjectPoolPrewarmerProfile : public Engine::DataAsset {
public:
    // The scope that bound this profile, InvalidScopeID when none has.
    int ActiveScopeID = ObjectPoolScope::InvalidScopeID;

    virtual Base::Routine Prewarm(std::shared_ptr<ObjectPoolScope> scope, uint32_t fpsTarget) = 0;
};

// One source and its count. In code the source is set directly; content
// names a template, whose root (or the root's T component) is the source.
template <typename T>
struct PrewarmData {
    Engine::Ref<T> Prefab;
    std::shared_ptr<Engine::Template> PrefabTemplate;
    uint32_t Count = 0;

    T* Source() const {
        if (T* direct = Prefab.get()) return direct;
        Engine::GameObject* root = PrefabTemplate ? PrefabTemplate->root() : nullptr;
        if (!root) return nullptr;
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return root;
        } else if constexpr (std::is_same_v<T, Engine::Component>) {
            return nullptr;  // content cannot name one component of a template yet
        } else {
            return root->GetComponent<T>();
        }
    }
};

using SceneObjectPrewarmData = PrewarmData<Engine::GameObject>;
using ComponentPrewarmData = PrewarmData<Engine::Component>;
using PoolablePrewarmData = PrewarmData<Poolable>;

class ObjectPoolPrewarmerProfile : public AObjectPoolPrewarmerProfile {
public:
    std::vector<SceneObjectPrewarmData> m_sceneObjectPrewarmData;
    std::vector<ComponentPrewarmData> m_componentPrewarmData;
    std::vector<PoolablePrewarmData> m_poolablePrewarmData;

    // Poolables first, then components, then scene objects, each list in
    // order; entries without a source or with a zero count are skipped.
    Base::Routine Prewarm(std::shared_ptr<ObjectPoolScope> scope, uint32_t fpsTarget) override;
};

}  // namespace Corvane::Core
