#pragma once
// A bundle fetched from a remote address through the engine's bundle cache:
// other cached versions of the bundle are dropped first, so only the
// version asked for stays. A connection failure, an HTTP error status and
// data that does not open or fails its CRC all set Error. A prefetch only
// fills the cache and keeps no bundle.
#include <cstdint>
#include <memory>
#include <string>

#include "bundles/AssetBundleDownloadOperation.h"
#include "engine/content/AssetBundleDownload.h"

namespace Corvane::AssetBundleManager {

class AssetBundleDownloadOperationWeb final : public AssetBundleDownloadOperation {
public:
    AssetBundleDownloadOperationWeb(std::string assetBundleName, std::string url, const Engine::Hash128& hash,
                                    uint32_t crc);

    Base::Task<void> BeginAsync() override;
    std::shared_ptr<Engine::AssetBundle> AssetBundle() const override { return m_assetBundle; }

private:
    std::shared_ptr<Engine::AssetBundleDownloadRequest> m_request;
    std::shared_ptr<Engine::AssetBundle> m_assetBundle;
    std::string m_assetBundleName;
    Engine::Hash128 m_hash;
    uint32_t m_crc = 0;
};

}  // namespace Corvane::AssetBundleManager
