#pragma once
// A scene: a named set of root objects, loaded and unloaded as a whole.
// A Scene pointer is valid while the scene is loaded; once unloaded the
// scene leaves the scene manager at the end of that frame's loads, and only
// the SceneOperation that unloaded it keeps it readable (isLoaded() false).
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    int handle() const { return m_handle; }
    bool isLoaded() const { return m_loaded; }
    size_t rootCount() const { return m_roots.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Application;

    Scene(std::string name, int handle) : m_name(std::move(name)), m_handle(handle) {}

    std::string m_name;
    int m_handle;
    bool m_loaded = false;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

}  // namespace Engine
