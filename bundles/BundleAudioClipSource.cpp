/*
 * Supplies audio libraries with the clips of their asset bundles. One preload scope holds the
 * three audio bundles: the first LoadClips starts loading all of them, and each call then waits on
 * the scope's state before reading its own bundle. UseForAudioLibraries installs a loader that
 * gives every library it loads a source, and so a scope, of its own.
 */
#include "bundles/BundleAudioClipSource.h"

#include "bundles/AssetBundleManager.h"
#include "bundles/AwaitRequest.h"
#include "bundles/LogID.h"
#include "core/StopwatchLog.h"
#include "engine/audio/AudioClip.h"
#include "base/Format.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Debug.h"
#include "shell/audio/AudioContentTypes.h"
#include "shell/audio/AudioController.h"
#include "shell/audio/AudioLibrary.h"

namespace Corvane::AssetBundleManager {

namespace {

using ScopeState = AssetBundlePreloadScope::State;

// Holding the scope by value keeps it alive while the load runs, even when the source is destroyed
// first.
Base::Task<void> Preload(std::shared_ptr<AssetBundlePreloadScope> scope) {
    Core::StopwatchLog timing(BundleAudioClipSource::TIMING_SCOPE_NAME, LogID::ASSET_MANAGER());
    co_await scope->LoadAssetBundles();
}

// Answers once the scope has loaded, or as not found when it was let go
// meanwhile or the bundle failed.
Base::Task<void> Answer(std::shared_ptr<AssetBundlePreloadScope> scope, std::string bundleName,
                        Vitrel::Audio::IAudioClipSource::Done done) {
    while (scope->ScopeState == ScopeState::Loading) co_await Base::Task<void>::NextFrame();
    const auto& manager = AssetBundleManager::Instance();
    // Loaded alone does not prove that this bundle came, since a scope with failed bundles also
    // ends Loaded; the record decides.
    LoadedAssetBundle* record =
        manager && scope->ScopeState == ScopeState::Loaded ? manager->GetLoadedAssetBundle(bundleName) : nullptr;
    if (!record || !record->AssetBundle) {
        done(false, {});
        co_return;
    }
    auto request = record->AssetBundle->LoadAllAssetsAsync<Engine::AudioClip>();
    co_await AwaitRequest(request);
    done(true, request->GetAll<Engine::AudioClip>());
}

}  // namespace

BundleAudioClipSource::BundleAudioClipSource() : m_scope(std::make_shared<AssetBundlePreloadScope>(SCOPE_NAME)) {
    for (const char* bundle : {Vitrel::Audio::AudioLibrary::kSyncBundle, Vitrel::Audio::AudioLibrary::kAsyncBundle,
                               Vitrel::Audio::AudioLibrary::kLogoBundle})
        m_scope->AddAssetBundle(bundle);
}

BundleAudioClipSource::~BundleAudioClipSource() { UnloadAssetBundles(); }

void BundleAudioClipSource::LoadClips(const std::string& bundleName, Done done) {
    // Preload comes first because Answer reads the state at once and would take None for not
    // found. Calls made while the scope is loading or loaded share that load; after a failed
    // initialisation the state is None again, so the next call retries.
    if (m_scope->ScopeState == ScopeState::None) Preload(m_scope);
    Answer(m_scope, bundleName, std::move(done));
}

void BundleAudioClipSource::UseForAudioLibraries() {
    Vitrel::Audio::AudioController::SetLibraryLoader(
        [](const std::string& path, std::function<void(std::shared_ptr<Vitrel::Audio::AudioLibrary>)> done) {
            Vitrel::Audio::RegisterContentTypes();
            auto request = Engine::Resources::LoadAsync<Vitrel::Audio::AudioLibrary>(path);
            request->completed += [done](Engine::ResourceRequest& r) {
                auto library = r.Get<Vitrel::Audio::AudioLibrary>();
                if (library) library->SetClipSource(std::make_shared<BundleAudioClipSource>());
                else Engine::Debug::LogError(Base::Format("Audio library {0} could not be loaded", r.path()));
                // Runs on failure too, handing the caller a null library.
                done(std::move(library));
            };
        });
}

void BundleAudioClipSource::UnloadAssetBundles() {
    // A scope in None holds no references, so unloading it would give back ones it never took.
    if (m_scope->ScopeState != ScopeState::None) m_scope->UnloadAssetBundles();
}

}  // namespace Corvane::AssetBundleManager
