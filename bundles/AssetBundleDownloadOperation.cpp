#include "bundles/AssetBundleDownloadOperation.h"

#include <exception>

#include "base/Exceptions.h"
#include "bundles/AwaitRequest.h"

namespace Corvane::AssetBundleManager {

int AssetBundleDownloadOperation::s_downloadingAssetBundlesCount = 0;

std::shared_ptr<AssetBundleDownloadOperation> AssetBundleDownloadOperation::Create(
    const std::string& assetBundleName, const std::string& url, const Engine::Hash128& /*hash*/, uint32_t crc,
    bool isLocal, bool /*loadInMemory*/) {
    // Only local files are read in this build: the in-memory and web kinds
    // fall back to opening the local file.
    (void)isLocal;
    return std::make_shared<AssetBundleDownloadOperationLocal>(assetBundleName, url, crc);
}

Base::Task<void> AssetBundleDownloadOperation::EnterGate(int limit) {
    while (s_downloadingAssetBundlesCount >= limit) co_await Base::Task<void>::NextFrame();
    ++s_downloadingAssetBundlesCount;
}

void AssetBundleDownloadOperation::Finish(const std::string& name) {
    std::exception_ptr failure;
    try {
        if (Callback) Callback(name, *this);
    } catch (...) {
        failure = std::current_exception();
    }
    m_processing = false;
    --s_downloadingAssetBundlesCount;
    if (failure) std::rethrow_exception(failure);
}

AssetBundleDownloadOperationLocal::AssetBundleDownloadOperationLocal(std::string assetBundleName, std::string url,
                                                                     uint32_t crc)
    : m_assetBundleName(std::move(assetBundleName)), m_crc(crc) {
    URL = std::move(url);
}

std::shared_ptr<Engine::AssetBundle> AssetBundleDownloadOperationLocal::AssetBundle() const {
    return m_request && m_request->isDone() ? m_request->assetBundle() : nullptr;
}

Base::Task<void> AssetBundleDownloadOperationLocal::BeginAsync() {
    auto self = shared_from_this();
    co_await EnterGate(MAX_CONCURRENT_DOWNLOAD_COUNT);
    // A request that throws ends the download with no bundle; the slot is
    // given back either way.
    try {
        m_request = Engine::AssetBundle::LoadFromFileAsync(URL, m_crc);
        co_await AwaitRequest(m_request);
    } catch (...) {
        m_request.reset();
    }
    Finish(m_assetBundleName);
}

}  // namespace Corvane::AssetBundleManager
