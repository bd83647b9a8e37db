#pragma once
// A template: a scene-object tree read from content (components, children,
// local references), loaded by path like any asset:
//   {"$type": "Template", "root": { ...object, see ContentTree.h... }}
// Instantiating clones the tree as Object::Instantiate does: every local
// reference of the copy is re-pointed into the copy before its hooks run.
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

    static void Register();

private:
    std::unique_ptr<GameObject> m_root;
};

}  // namespace Engine
