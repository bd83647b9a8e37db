#pragma once
// Scene-object trees read from content, shared by templates and scenes.
// An object is authored as
//   {"name": "Bat", "$id": 1, "active": true, "layer": 0, "tag": "Untagged",
//    "transform": {"$id": 2, "localPosition": {"x": 0, "y": -4, "z": 0}},
//    or "rectTransform": {"anchorMin": ..., "sizeDelta": ...} (canvas objects),
//    "components": [{"$type": "BatMono", "$id": 3, "m_speed": 4}],
//    "children": [ ...objects... ]}
// Every member is optional. "$id"s name objects, transforms and components
// for {"$local": id} references anywhere in the same tree.
#include <memory>
#include <vector>

namespace Engine {

class ContentNode;
class ContentReader;
class GameObject;
class Scene;

namespace ContentTree {

// Builds a template tree: an inert root owned by the caller.
std::unique_ptr<GameObject> BuildTemplate(const ContentNode& object, ContentReader& reader);
// Builds root objects into a scene being loaded.
void BuildScene(const ContentNode& objects, Scene& scene, ContentReader& reader);

}  // namespace ContentTree
}  // namespace Engine
