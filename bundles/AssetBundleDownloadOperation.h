#pragma once
// A bundle download: opened from a local file, or (later kinds) read into
// memory or fetched from the web. Every kind passes the same gate, a count
// of running downloads of every kind, which lets at most three run at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bundles/AssetBundleLoadOperation.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Hash128.h"

namespace Corvane::AssetBundleManager {

class AssetBundleDownloadOperation : public AssetBundleLoadOperation {
public:
    static constexpr int MAX_CONCURRENT_DOWNLOAD_COUNT = 3;
    using AssetBundleDownloadCompleted = std::function<void(const std::string&, AssetBundleDownloadOperation&)>;

    static std::shared_ptr<AssetBundleDownloadOperation> Create(const std::string& assetBundleName,
                                                                const std::string& url, const Engine::Hash128& hash,
                                                                uint32_t crc, bool isLocal, bool loadInMemory);

    // The loaded bundle; null until done or when it could not be opened.
    virtual std::shared_ptr<Engine::AssetBundle> AssetBundle() const = 0;

    std::string URL;
    std::string Error;
    AssetBundleDownloadCompleted Callback;
    bool _Prefetch = false;
    std::shared_ptr<std::vector<const void*>> _DebugScopes;

    // Running downloads of every kind.
    static int s_downloadingAssetBundlesCount;

protected:
    // Waits one frame at a time until the download may run, then counts it.
    static Base::Task<void> EnterGate(int limit);
    // Runs the callback, clears processing and gives the slot back, also
    // when the callback throws (rethrown afterwards).
    void Finish(const std::string& name);
};

// Opens the bundle from its file in the streaming-assets folder.
class AssetBundleDownloadOperationLocal final : public AssetBundleDownloadOperation {
public:
    AssetBundleDownloadOperationLocal(std::string assetBundleName, std::string url, uint32_t crc);

    Base::Task<void> BeginAsync() override;
    std::shared_ptr<Engine::AssetBundle> AssetBundle() const override;

private:
    std::shared_ptr<Engine::AssetBundleCreateRequest> m_request;
    std::string m_assetBundleName;
    uint32_t m_crc = 0;
};

}  // namespace Corvane::AssetBundleManager
