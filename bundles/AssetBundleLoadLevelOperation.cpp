/*
 * Waits for the bundle that holds a scene, starts the scene load and awaits its completion event
 * through a task.
 */
#include "bundles/AssetBundleLoadLevelOperation.h"

namespace Corvane::AssetBundleManager {

namespace {

Base::Task<void> AwaitScene(const std::shared_ptr<Engine::SceneOperation>& operation) {
    // A missing or finished operation needs no handler, and the caller's await goes on at once.
    if (!operation || operation->isDone()) return Base::Task<void>::CompletedTask();
    Base::TaskCompletionSource<void> done;
    // The handler captures the completion source by value, because the local one is gone when the
    // event fires.
    operation->completed += [done](Engine::SceneOperation&) { done.TrySetResult(); };
    return done.Task();
}

}  // namespace

AssetBundleLoadLevelOperationFull::AssetBundleLoadLevelOperationFull(std::string assetBundleName,
                                                                     std::string levelName, Engine::LoadSceneMode mode)
    : m_assetBundleName(std::move(assetBundleName)), m_levelName(std::move(levelName)), m_mode(mode) {}

Base::Task<void> AssetBundleLoadLevelOperationFull::BeginAsync() {
    auto self = shared_from_this();
    std::shared_ptr<Engine::AssetBundle> bundle;
    if (co_await WaitForLoadedBundle(m_assetBundleName, bundle) && bundle) {
        // The bundle registered its scenes with the scene manager when it opened.
        m_request = Engine::SceneManager::Current().LoadScene(m_levelName, m_mode);
        co_await AwaitScene(m_request);
    }
    // Cleared whether or not a scene was loaded, so callers tell the cases apart through Request.
    m_processing = false;
}

}  // namespace Corvane::AssetBundleManager
