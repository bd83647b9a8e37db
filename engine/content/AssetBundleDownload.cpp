/*
 * Answers a bundle request from the cache or from the web, in two stages. Start picks the source
 * and sends the GET if one is needed, then queues the request; Ready holds it back while the web
 * request runs, and Complete turns the outcome into a result, an error text and perhaps an open
 * bundle. The stages share m_web and m_noTransport: a null m_web means a cache hit unless
 * m_noTransport is set. Downloaded bytes go through OpenBytes, which checks, stores and opens them
 * in that order.
 */
#include "engine/content/AssetBundleDownload.h"

#include <utility>

#include "base/Format.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Caching.h"
#include "engine/net/WebRequestSystem.h"

namespace Engine {

std::shared_ptr<AssetBundleDownloadRequest> AssetBundleDownloadRequest::Start(Options options,
                                                                              IWebTransport* transport) {
    std::shared_ptr<AssetBundleDownloadRequest> request(new AssetBundleDownloadRequest(std::move(options)));
    const Options& o = request->m_options;
    // Without a valid hash there is no version to look up, so the cache is skipped and the request
    // goes to the web.
    if (!(o.hash.isValid() && Caching::IsVersionCached(o.name, o.hash))) {
        // A transport passed by the caller wins; the running system's is only the fallback.
        if (!transport && WebRequestSystem::Current()) transport = &WebRequestSystem::Current()->transport();
        if (transport) {
            request->m_web = std::make_unique<WebRequest>(o.url, std::string(WebRequest::kHttpVerbGET));
            request->m_web->SetTimeout(o.timeoutSeconds);
            request->m_web->Send(*transport);
        } else {
            // Only noted here, so that this failure is reported from Complete like the others.
            request->m_noTransport = true;
        }
    }
    request->Enqueue();
    return request;
}

AssetBundleDownloadRequest::~AssetBundleDownloadRequest() = default;

bool AssetBundleDownloadRequest::Ready() { return !m_web || m_web->IsDone(); }

void AssetBundleDownloadRequest::Complete() {
    const Options& o = m_options;
    // Must come before the m_web test: m_web is null here too, and the request would pass for a
    // cache hit.
    if (m_noTransport) {
        m_result = WebRequestResult::ConnectionError;
        m_error = "Cannot download asset bundle '" + o.name + "': no web transport is running";
        return;
    }
    if (!m_web) {  // the cache has this version
        m_fromCache = true;
        m_result = WebRequestResult::Success;
        // A cacheOnly request succeeds with a null bundle.
        if (o.cacheOnly) return;
        m_bundle = AssetBundle::LoadFromFile(Caching::VersionFile(o.name, o.hash), o.crc, m_error);
        if (!m_bundle) m_result = WebRequestResult::DataProcessingError;
        return;
    }
    // Taken out of the member, so the web request is freed on whichever path leaves this method.
    std::unique_ptr<WebRequest> web = std::move(m_web);
    m_responseCode = web->ResponseCode();
    switch (web->Result()) {
        case WebRequestResult::Success: break;
        case WebRequestResult::ProtocolError:
            m_result = WebRequestResult::ProtocolError;
            m_error = Base::Format("Cannot download asset bundle '{0}' from {1}: HTTP status {2}", o.name, o.url,
                                   m_responseCode);
            return;
        default:
            m_result = WebRequestResult::ConnectionError;
            m_error = Base::Format("Cannot download asset bundle '{0}' from {1}: {2}", o.name, o.url, web->Error());
            return;
    }
    std::vector<uint8_t> bytes = web->DownloadedData();
    OpenBytes(std::move(bytes), o.hash.isValid());
}

void AssetBundleDownloadRequest::OpenBytes(std::vector<uint8_t> bytes, bool store) {
    const Options& o = m_options;
    // Only bytes that pass the checks reach the cache.
    AssetBundleTable table;
    std::string reason;
    if (!AssetBundleFormat::Read(bytes, o.crc, table, reason)) {
        m_result = WebRequestResult::DataProcessingError;
        m_error = Base::Format("The asset bundle '{0}' downloaded from {1} does not open: {2}", o.name, o.url, reason);
        return;
    }
    // Store runs before the open and before bytes is moved from, so a bundle that then fails to
    // open, say because its name is already open, is cached all the same.
    if (store && !Caching::Store(o.name, o.hash, bytes, reason)) {
        m_result = WebRequestResult::DataProcessingError;
        m_error = Base::Format("The asset bundle '{0}' cannot be cached: {1}", o.name, reason);
        return;
    }
    m_result = WebRequestResult::Success;
    if (o.cacheOnly) return;
    // Passes 0 because Read has already compared o.crc with these same bytes.
    m_bundle = AssetBundle::LoadFromMemory(std::move(bytes), 0, m_error);
    if (!m_bundle) m_result = WebRequestResult::DataProcessingError;
}

}  // namespace Engine
