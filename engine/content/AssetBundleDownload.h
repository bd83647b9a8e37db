#pragma once
// A bundle fetched from the web into the bundle cache (Caching.h):
//
//   auto download = Engine::AssetBundleDownloadRequest::Start(
//       {.url = url, .name = "audiobundle", .hash = hash, .crc = crc});
//   download->completed += [](Engine::AssetBundleRequest& r) { ... };
//
// A version already cached opens from the cache without the network.
// Otherwise the bytes are fetched (GET) through the web request transport;
// the outcome tells a connection failure (no answer) from an HTTP error
// status and from data that does not open (bad CRC, not a bundle). Bytes
// that open are cached under (name, hash) when the hash is valid, then
// opened, unless only the cache was asked for.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/AssetBundleRequest.h"
#include "engine/content/Hash128.h"
#include "engine/net/WebRequest.h"

namespace Engine {

class IWebTransport;

class AssetBundleDownloadRequest final : public AssetBundleCreateRequest {
public:
    struct Options {
        std::string url;
        std::string name;   // the cache key's name
        Hash128 hash;       // the cache key's version; invalid: not cached
        uint32_t crc = 0;   // 0: no check
        bool cacheOnly = false;  // fill the cache, open nothing
        int timeoutSeconds = 0;
    };

    // Through `transport`, or the running WebRequestSystem's when null.
    static std::shared_ptr<AssetBundleDownloadRequest> Start(Options options, IWebTransport* transport = nullptr);
    ~AssetBundleDownloadRequest() override;

    // Success, ConnectionError (no answer), ProtocolError (an HTTP error
    // status) or DataProcessingError (bytes that do not open or cannot be cached).
    WebRequestResult result() const { return m_result; }
    // The HTTP status; 0 when none came (or the cache answered).
    int64_t responseCode() const { return m_responseCode; }
    // True when the cached copy answered.
    bool fromCache() const { return m_fromCache; }

private:
    explicit AssetBundleDownloadRequest(Options options) : m_options(std::move(options)) {}
    bool Ready() override;
    void Complete() override;
    void OpenBytes(std::vector<uint8_t> bytes, bool store);

    Options m_options;
    std::unique_ptr<WebRequest> m_web;
    WebRequestResult m_result = WebRequestResult::InProgress;
    int64_t m_responseCode = 0;
    bool m_fromCache = false;
    bool m_noTransport = false;
};

}  // namespace Engine
