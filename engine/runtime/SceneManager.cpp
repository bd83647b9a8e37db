/*
 * Owns the scenes through m_allScenes, while m_loaded, m_active and m_building point into it. Load
 * and unload requests are queued with an operation for the caller; ProcessPending later runs them
 * through Load and Unload, finishes their operations and lets go of unloaded scenes. Load fills a
 * scene while it is still marked not loaded, then lists it, refreshes its objects and raises the
 * events.
 */
#include "engine/runtime/SceneManager.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Engine {

void SceneOperation::Finish(bool ok, std::shared_ptr<Scene> scene) {
    // The result is stored before the event is raised, so handlers can read it from the operation.
    // An exception from a handler is logged and doesn't stop the rest of the batch.
    m_done = true;
    m_succeeded = ok;
    m_scene = std::move(scene);
    try {
        completed.Invoke(*this);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

SceneManager::SceneManager() {
    m_dontDestroyOnLoad = NewScene("DontDestroyOnLoad");
    // This scene is never added to m_loaded, which keeps it out of sceneCount and out of the
    // unloading done by a single load.
    m_dontDestroyOnLoad->m_loaded = true;
    // The application starts in an empty scene, so objects always have a home.
    Scene* initial = NewScene("Untitled");
    initial->m_loaded = true;
    m_loaded.push_back(initial);
    m_active = initial;
}

SceneManager::~SceneManager() { UnloadAll(); }

SceneManager& SceneManager::Current() {
    Application* app = Application::Current();
    VITREL_CHECK(app != nullptr);
    return app->scenes();
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    for (auto& [n, b] : m_builders)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    m_builders.emplace_back(name, std::move(builder));
}

bool SceneManager::HasScene(const std::string& name) const {
    return std::any_of(m_builders.begin(), m_builders.end(), [&](const auto& b) { return b.first == name; });
}

std::shared_ptr<SceneOperation> SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneOperation>();
    m_pending.push_back({false, name, nullptr, mode, op});
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<SceneOperation>();
    if (!scene || !scene->m_loaded || scene == m_dontDestroyOnLoad) {
        Debug::LogError("UnloadSceneAsync: the scene is not a loaded scene that can be unloaded");
        // This finishes before the caller holds the operation, so callers must check isDone() and
        // not rely on completed alone.
        op->Finish(false, Shared(scene));
        return op;
    }
    m_pending.push_back({true, scene->m_name, Shared(scene), LoadSceneMode::Single, op});
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) Debug::LogError(Base::Format("UnloadSceneAsync: no loaded scene named '{0}'", name));
    // A null scene goes on to the pointer overload, which returns an operation already finished as
    // failed.
    return UnloadSceneAsync(scene);
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->m_loaded || scene == m_dontDestroyOnLoad) return false;
    SetActive(scene);
    return true;
}

void SceneManager::SetActive(Scene* scene) {
    if (scene == m_active) return;
    Scene* previous = m_active;
    // Updated before the event, so a handler calling GetActiveScene already gets the new scene.
    m_active = scene;
    activeSceneChanged.Invoke(previous, scene);
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return m_loaded[static_cast<size_t>(index)];
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (Scene* s : m_loaded)
        if (s->m_name == name) return s;
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> all = m_loaded;
    all.push_back(m_dontDestroyOnLoad);
    return all;
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
    if (!object || !scene || !scene->m_loaded || object->m_scene == scene || object->IsDestroyed()) return;
    if (object->m_parent || !object->m_scene) {
        Debug::LogError("Only root objects can be moved to another scene");
        return;
    }
    // Ownership passes through self into the new scene's list; the object stays at the same
    // address, so the raw pointer is still good afterwards.
    std::unique_ptr<GameObject> self = object->TakeFromOwner();
    if (!self) return;
    scene->m_roots.push_back(std::move(self));
    object->SetSceneRecursive(scene);
}

Scene* SceneManager::NewScene(const std::string& name) {
    m_allScenes.push_back(std::shared_ptr<Scene>(new Scene(name, m_nextHandle++)));
    return m_allScenes.back().get();
}

std::shared_ptr<Scene> SceneManager::Shared(Scene* scene) const {
    for (const auto& s : m_allScenes)
        if (s.get() == scene) return s;
    return nullptr;
}

void SceneManager::ReleaseUnloaded() {
    std::erase_if(m_allScenes, [this](const std::shared_ptr<Scene>& s) {
        // A scene being built isn't marked loaded yet, so it is exempted by name.
        return !s->m_loaded && s.get() != m_dontDestroyOnLoad && s.get() != m_building;
    });
}

void SceneManager::ProcessPending() {
    std::vector<Request> batch;
    // Requests made by hooks and handlers during the batch go into the emptied m_pending and wait
    // for the next call.
    batch.swap(m_pending);
    for (Request& r : batch) {
        if (!r.unload) {
            Load(r);
            continue;
        }
        // Checked now, not when requested, because earlier requests change the answer: with A and
        // B loaded and both asked to unload, A goes and B, now the last, fails.
        bool last = m_loaded.size() == 1 && m_loaded.front() == r.scene.get();
        if (!r.scene->m_loaded || last) {
            Debug::LogError(last ? "Unloading the last loaded scene is not supported"
                                 : "UnloadSceneAsync: the scene is no longer loaded");
            r.operation->Finish(false, r.scene);
            continue;
        }
        Unload(r.scene.get());
        r.operation->Finish(true, r.scene);
    }
    ReleaseUnloaded();
}

void SceneManager::Load(Request& r) {
    auto builder = std::find_if(m_builders.begin(), m_builders.end(), [&](const auto& b) { return b.first == r.name; });
    if (builder == m_builders.end()) {
        Debug::LogError(Base::Format("Scene '{0}' couldn't be loaded because it has not been registered", r.name));
        r.operation->Finish(false, nullptr);
        return;
    }
    // The scene fills while not yet loaded, so no hook runs before its
    // objects are complete. Objects made by hooks of the scenes going away
    // land in it too.
    Scene* scene = NewScene(r.name);
    // Copied because a hook or the builder itself may call RegisterScene, which can replace this
    // function or reallocate m_builders.
    Builder build = builder->second;
    m_building = scene;
    if (r.mode == LoadSceneMode::Single) {
        // Iterates over a copy, since Unload erases from m_loaded.
        std::vector<Scene*> old = m_loaded;
        for (Scene* s : old) Unload(s);
    }
    try {
        build(*scene);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    m_building = nullptr;
    scene->m_loaded = true;
    m_loaded.push_back(scene);
    if (r.mode == LoadSceneMode::Single || !m_active) SetActive(scene);
    // Refreshing one root may run hooks that destroy another; its Ref then reads null and it is
    // skipped.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : scene->GetRootGameObjects()) roots.emplace_back(root);
    for (auto& root : roots)
        if (GameObject* go = root.get()) go->RefreshActive();
    sceneLoaded.Invoke(scene, r.mode);
    r.operation->Finish(true, Shared(scene));
}

void SceneManager::Unload(Scene* scene) {
    // Hooks run while objects go may create more objects in this scene:
    // repeat a few times, then drop what is left without hooks.
    for (int round = 0; round < 8 && !scene->m_roots.empty(); ++round) {
        std::vector<Ref<GameObject>> roots;
        for (GameObject* root : scene->GetRootGameObjects()) roots.emplace_back(root);
        for (auto& root : roots)
            if (GameObject* go = root.get()) go->DestroyNow();
    }
    scene->m_roots.clear();
    scene->m_loaded = false;
    std::erase(m_loaded, scene);
    // The scene has already left m_loaded, so front() is a different one. In a single load
    // replacing A (active) and B, the active scene goes from A to B, then to null, until Load sets
    // the new one.
    if (m_active == scene) SetActive(m_loaded.empty() ? nullptr : m_loaded.front());
    sceneUnloaded.Invoke(scene);
}

void SceneManager::UnloadAll() {
    // Operations of dropped requests stay unfinished, so their completed event is not raised.
    m_pending.clear();
    std::vector<Scene*> all = m_loaded;
    for (Scene* s : all) Unload(s);
    // Unloaded last, so hooks of ordinary scenes still find the kept objects' scene loaded.
    if (m_dontDestroyOnLoad && m_dontDestroyOnLoad->m_loaded) Unload(m_dontDestroyOnLoad);
}

}  // namespace Engine
