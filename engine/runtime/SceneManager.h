#pragma once
// The scenes of the running application. Loads and unloads are requested at
// any time and carried out at the start of the next frame, in request order:
//  - LoadScene (single) unloads every loaded scene except the one of objects
//    kept across loads, then loads the new scene and makes it active;
//  - LoadSceneAdditive loads a scene beside the others;
//  - UnloadSceneAsync unloads one scene (never the last ordinary one).
// A scene's content comes from the builder registered for its name; a
// builder creates the scene's objects, whose hooks run once it has finished.
// Loading a name with no builder logs an error and changes nothing.
// Engine::ToTask (OperationTask.h) turns an operation into an awaited task.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/runtime/Scene.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

// The progress of a requested load or unload.
class SceneOperation {
public:
    bool isDone() const { return m_done; }
    // False when the scene could not be loaded or unloaded.
    bool succeeded() const { return m_succeeded; }
    // The scene loaded or unloaded (null for a failed load). The operation
    // keeps an unloaded scene readable (isLoaded() false) while it is held.
    Scene* scene() const { return m_scene.get(); }
    Base::Event<SceneOperation&> completed;

private:
    friend class SceneManager;
    void Finish(bool ok, std::shared_ptr<Scene> scene);

    bool m_done = false;
    bool m_succeeded = false;
    std::shared_ptr<Scene> m_scene;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The scene manager of the current application.
    static SceneManager& Current();

    // Registers (or replaces) what fills the scene of this name.
    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const;

    std::shared_ptr<SceneOperation> LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> LoadSceneAdditive(const std::string& name) {
        return LoadScene(name, LoadSceneMode::Additive);
    }
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene* scene);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);

    Scene* GetActiveScene() const { return m_active; }
    // Only a loaded ordinary scene can become active; false otherwise.
    bool SetActiveScene(Scene* scene);
    // Loaded scenes in load order (the kept-across-loads scene excluded).
    int sceneCount() const { return static_cast<int>(m_loaded.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(const std::string& name) const;
    // Where objects kept across loads live; always loaded.
    Scene& dontDestroyOnLoadScene() const { return *m_dontDestroyOnLoad; }
    // Moves a root object into another loaded scene.
    void MoveGameObjectToScene(GameObject* object, Scene* scene);

    // The scene new root objects go into: the scene being built, else the active one.
    Scene* creationScene() const { return m_building ? m_building : m_active; }
    // The scene objects the manager holds: loaded ones and the kept-across-
    // loads one (unloaded scenes leave at the end of the frame's loads).
    size_t heldSceneCount() const { return m_allScenes.size(); }
    // Every loaded scene including the kept-across-loads one, in order.
    std::vector<Scene*> LoadedScenes() const;

    Base::Event<Scene*, LoadSceneMode> sceneLoaded;
    Base::Event<Scene*> sceneUnloaded;
    Base::Event<Scene*, Scene*> activeSceneChanged;

    // Carries out the requested loads and unloads (called by the frame).
    void ProcessPending();
    // Unloads everything (application shutdown).
    void UnloadAll();

private:
    struct Request {
        bool unload = false;
        std::string name;
        std::shared_ptr<Scene> scene;  // of an unload: kept until carried out
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<SceneOperation> operation;
    };

    Scene* NewScene(const std::string& name);
    std::shared_ptr<Scene> Shared(Scene* scene) const;
    // Unloaded scenes leave the manager; operations that name one keep it.
    void ReleaseUnloaded();
    void Load(Request& request);
    void Unload(Scene* scene);
    void SetActive(Scene* scene);

    std::vector<std::pair<std::string, Builder>> m_builders;
    std::vector<std::shared_ptr<Scene>> m_allScenes;
    std::vector<Scene*> m_loaded;
    std::vector<Request> m_pending;
    Scene* m_active = nullptr;
    Scene* m_building = nullptr;
    Scene* m_dontDestroyOnLoad = nullptr;
    int m_nextHandle = 1;
};

}  // namespace Engine
