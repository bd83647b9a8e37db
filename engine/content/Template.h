#pragma once
// A template: a scene-object tree read from content (components, children,
// local references), loaded by path like any asset:
//   {"$type": "Template", "root": { ...object, see ContentTree.h... }}
// Instantiating clones the tree and re-points every local reference of the
// copy's registered components into the copy, before the copy's hooks run.
#include <memory>

#include "engine/content/Asset.h"
#include "engine/runtime/GameObject.h"

namespace Engine {

class Template : public Asset {
public:
    Template();
    ~Template() override;

    // The inert original; null only for a template that failed to load.
    GameObject* root() const { return m_root.get(); }

    // A copy under `parent` keeping local values (null: a root of the active scene).
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // A copy placed at a world pose.
    GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;

    // Re-points local references of `copy` (a clone of `original`) that
    // point into `original` at their counterparts in `copy`.
    static void RemapClone(const GameObject& original, GameObject& copy);

    static void Register();

private:
    template <typename Place>
    GameObject* Clone(Place place) const;

    std::unique_ptr<GameObject> m_root;
};

}  // namespace Engine
