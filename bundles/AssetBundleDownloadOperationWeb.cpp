/*
 * Runs a web download as one coroutine: wait for a gate slot, start the engine's request, await
 * it, then keep the bundle or record an error. The prefetch flag is read twice, once when the
 * request starts and again when it ends, because the manager may clear it in between.
 */
#include "bundles/AssetBundleDownloadOperationWeb.h"

#include <exception>

#include "bundles/AwaitRequest.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Caching.h"

namespace Corvane::AssetBundleManager {

AssetBundleDownloadOperationWeb::AssetBundleDownloadOperationWeb(std::string assetBundleName, std::string url,
                                                                 const Engine::Hash128& hash, uint32_t crc)
    : m_assetBundleName(std::move(assetBundleName)), m_hash(hash), m_crc(crc) {
    URL = std::move(url);
}

Base::Task<void> AssetBundleDownloadOperationWeb::BeginAsync() {
    // Holds the operation for the whole coroutine, since the manager's table may drop it before
    // the end.
    auto self = shared_from_this();
    GateSlot slot(*this);
    while (!slot.TryTake(MAX_CONCURRENT_DOWNLOAD_COUNT)) co_await Base::Task<void>::NextFrame();
    try {
        Engine::Caching::ClearOtherCachedVersions(m_assetBundleName, m_hash);
        m_request = Engine::AssetBundleDownloadRequest::Start(
            {.url = URL, .name = m_assetBundleName, .hash = m_hash, .crc = m_crc, .cacheOnly = _Prefetch});
        co_await AwaitRequest(m_request);
        if (m_request->result() != Engine::WebRequestResult::Success) {
            Error = OpenFailure(*m_request);
        } else if (!_Prefetch) {
            m_assetBundle = m_request->assetBundle();
            // A prefetch turned into a load while it ran: open the cached copy.
            if (!m_assetBundle) {
                std::string error;
                m_assetBundle = Engine::AssetBundle::LoadFromFile(Engine::Caching::VersionFile(m_assetBundleName, m_hash),
                                                                  m_crc, error);
                if (!m_assetBundle) Error = error.empty() ? "the bundle could not be opened" : error;
            }
        }
    } catch (const std::exception& e) {
        // Caught here so that a throwing engine call still reaches Finish with Error set.
        Error = e.what();
    }
    // The opened bundle has its own reference in m_assetBundle, so the request can go.
    m_request.reset();
    Finish(m_assetBundleName, slot);
}

}  // namespace Corvane::AssetBundleManager
