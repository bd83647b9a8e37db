#pragma once
// Scenes read from content: content/Scenes/<Name>.json holds
//   {"$type": "Scene", "objects": [ ...root objects, see ContentTree.h... ]}
// and is read each time the scene loads. Problems are logged naming the
// file; what could be read is still built.
#include <string>
#include <string_view>

namespace Engine {

class Application;
class Scene;
class SceneManager;

namespace ContentScenes {

// Builds a scene from the text of a scene file; `label` names the file in
// messages (scenes of asset bundles come through here too).
void BuildFromText(Scene& scene, std::string_view text, const std::string& name, const std::string& label);

// Registers the scene of that name with the scene manager.
void Register(SceneManager& scenes, const std::string& name);
// Registers every scene file under the content root; returns how many.
int RegisterAll(SceneManager& scenes);

// Connects content to a running application: its scenes, and the per-frame
// completion of asynchronous loads and asset-bundle requests (at the start
// of every frame).
void Attach(Application& app);

}  // namespace ContentScenes
}  // namespace Engine
