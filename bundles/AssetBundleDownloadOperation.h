#pragma once
// A bundle download: opened from a local file, read into memory on a worker
// thread, or fetched from the web. Every kind passes the same gate, a count
// of running downloads of every kind, which lets at most three run at once
// and an in-memory read only when nothing else downloads.
//
// A download that cannot produce its bundle (missing file, CRC mismatch,
// damaged data, HTTP error) sets Error; the manager records it.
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
    // A download's place at the gate. Taken once; given back once, by
    // Finish or, when the download's frame is destroyed midway (the
    // application went down), by the destructor, which also ends processing.
    class GateSlot {
    public:
        explicit GateSlot(AssetBundleDownloadOperation& operation) : m_operation(operation) {}
        ~GateSlot() { Release(); }
        GateSlot(const GateSlot&) = delete;
        GateSlot& operator=(const GateSlot&) = delete;

        // Takes a slot when fewer than `limit` downloads run.
        bool TryTake(int limit);
        void Release();

    private:
        AssetBundleDownloadOperation& m_operation;
        bool m_held = false;
    };

    // Runs the callback, clears processing and gives the slot back, also
    // when the callback throws (rethrown afterwards).
    void Finish(const std::string& name, GateSlot& slot);
    // The error text of an engine request that gave no bundle.
    static std::string OpenFailure(const Engine::AssetBundleRequest& request);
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
