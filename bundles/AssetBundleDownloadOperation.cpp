/*
 * Picks the kind of download for a bundle and runs the local-file kind from start to finish.
 * BeginAsync waits frame by frame for a place in the shared count, opens the file, records an
 * error if no bundle came, and ends in Finish. Finish reports through the callback and then gives
 * the place back.
 */
#include "bundles/AssetBundleDownloadOperation.h"

#include <exception>

#include "base/Exceptions.h"
#include "bundles/AssetBundleDownloadOperationLocaMemory.h"
#include "bundles/AssetBundleDownloadOperationWeb.h"
#include "bundles/AwaitRequest.h"

namespace Corvane::AssetBundleManager {

int AssetBundleDownloadOperation::s_downloadingAssetBundlesCount = 0;

std::string AssetBundleDownloadOperation::OpenFailure(const Engine::AssetBundleRequest& request) {
    return request.error().empty() ? std::string("the bundle could not be opened") : request.error();
}

std::shared_ptr<AssetBundleDownloadOperation> AssetBundleDownloadOperation::Create(
    const std::string& assetBundleName, const std::string& url, const Engine::Hash128& hash, uint32_t crc,
    bool isLocal, bool loadInMemory) {
    // The hash matters only to the web kind, and loadInMemory only to local bundles.
    if (!isLocal) return std::make_shared<AssetBundleDownloadOperationWeb>(assetBundleName, url, hash, crc);
    if (loadInMemory) return std::make_shared<AssetBundleDownloadOperationLocaMemory>(assetBundleName, url, crc);
    return std::make_shared<AssetBundleDownloadOperationLocal>(assetBundleName, url, crc);
}

bool AssetBundleDownloadOperation::GateSlot::TryTake(int limit) {
    // A second call on a held slot succeeds without counting twice. With a limit of 3, a count of
    // 2 becomes 3 and the next caller is refused.
    if (m_held) return true;
    if (s_downloadingAssetBundlesCount >= limit) return false;
    ++s_downloadingAssetBundlesCount;
    m_held = true;
    return true;
}

void AssetBundleDownloadOperation::GateSlot::Release() {
    // Finish and the destructor both end up here, and this check keeps the count from dropping
    // twice.
    if (!m_held) return;
    m_held = false;
    --s_downloadingAssetBundlesCount;
    m_operation.m_processing = false;
}

void AssetBundleDownloadOperation::Finish(const std::string& name, GateSlot& slot) {
    // The callback runs while the slot is still counted. Its exception is held back until the slot
    // is free, or the count would stay too high while it travelled up.
    std::exception_ptr failure;
    try {
        if (Callback) Callback(name, *this);
    } catch (...) {
        failure = std::current_exception();
    }
    m_processing = false;
    slot.Release();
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
    // Keeps the operation alive across the waits. The slot refers to the operation and is declared
    // after this, so it is destroyed first.
    auto self = shared_from_this();
    GateSlot slot(*this);
    while (!slot.TryTake(MAX_CONCURRENT_DOWNLOAD_COUNT)) co_await Base::Task<void>::NextFrame();
    // A request that throws ends the download with no bundle; the slot is
    // given back either way.
    try {
        m_request = Engine::AssetBundle::LoadFromFileAsync(URL, m_crc);
        co_await AwaitRequest(m_request);
        if (!AssetBundle()) Error = OpenFailure(*m_request);
    } catch (const std::exception& e) {
        // Dropping the request makes AssetBundle() return null.
        m_request.reset();
        Error = e.what();
    } catch (...) {
        m_request.reset();
        Error = "the bundle could not be opened";
    }
    // Outside the try block, so an exception from the callback is not recorded as a failed open.
    Finish(m_assetBundleName, slot);
}

}  // namespace Corvane::AssetBundleManager
