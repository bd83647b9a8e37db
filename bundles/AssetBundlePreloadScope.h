#pragma once
// A named set of bundles one owner loads together, with their
// dependencies, and later releases together. The scope is the requester
// of every reference it takes.
//
//   AssetBundlePreloadScope audio("Audio");
//   audio.AddAssetBundle("audiobundle");
//   co_await audio.LoadAssetBundles();   // waits for the manager first
//   ...
//   audio.UnloadAssetBundles();
//
// Failed bundles do not change the outcome: the scope still ends Loaded and
// the failures show through the manager's GetLoadedAssetBundle. When the
// manager's initialisation fails, the scope stops waiting for it and ends
// in None, holding nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Lifetime.h"
#include "base/Task.h"
#include "bundles/AssetBundleDownloadOperation.h"

namespace Corvane::AssetBundleManager {

class AssetBundlePreloadScope {
public:
    enum class State : int32_t { None = 0, Loading = 1, Loaded = 2 };
    using Downloads = std::vector<std::shared_ptr<AssetBundleDownloadOperation>>;

    explicit AssetBundlePreloadScope(std::string scopeName) : m_scopeName(std::move(scopeName)) {}

    // Lists the name once; refused (logged) once the scope has started.
    void AddAssetBundle(const std::string& assetBundleName);
    // Takes a reference of every listed bundle and its dependencies, then
    // awaits every distinct download among them. The scope may go while
    // this runs; the task then ends.
    Base::Task<void> LoadAssetBundles();
    // Releases what LoadAssetBundles took; the list stays, so the scope can
    // load again. A load still running ends, and the bundles it was waiting
    // for are unloaded as they arrive.
    void UnloadAssetBundles();

    const std::string& ToString() const { return m_scopeName; }
    const std::vector<std::string>& UsedAssetBundles() const { return m_usedAssetBundles; }
    // The distinct downloads being awaited; null unless loading.
    const Downloads* UniqueDownloads() const { return m_uniqueDownloads.get(); }

    State ScopeState = State::None;

private:
    std::string m_scopeName;
    std::vector<std::string> m_usedAssetBundles;
    std::shared_ptr<Downloads> m_uniqueDownloads;
    // Counts loads and unloads: a load that sees another number has been
    // overtaken by an unload.
    uint64_t m_loads = 0;
    Base::Lifetime m_lifetime;
};

}  // namespace Corvane::AssetBundleManager
