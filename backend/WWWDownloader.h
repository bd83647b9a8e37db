#pragma once
// Fetches the downloadable payloads that remote-configuration resources
// and messages point to, passing the caller's context through. A URL that
// ends with the bundle file extension is an asset bundle: it goes through
// the bundle cache, kept per version and checked against the CRC, so a
// version once downloaded opens without the network. Other URLs are
// fetched as they are.
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "backend/PayloadDescription.h"
#include "backend/PayloadDownload.h"
#include "base/Task.h"
#include "engine/content/Hash128.h"
#include "engine/net/IWebTransport.h"

namespace Corvane::Zephron {

class WWWDownloader {
public:
    // Compared without regard to case.
    static constexpr std::string_view AssetBundleFileExtension = ".bundle";

    struct DownloadResult {
        std::any Context;
        // The ended download, or null when nothing was sent.
        std::shared_ptr<PayloadDownload> Download;
    };

    explicit WWWDownloader(Engine::IWebTransport& transport) : m_transport(transport) {}

    // Without a URL: a warning and a result without download. A failed
    // download ends the task normally: read its error text.
    Base::Task<DownloadResult> DownloadPayload(const PayloadDescription& payloadDescription, std::any context);

    static bool IsAssetBundleURL(std::string_view url);
    // The cache's key for a bundle URL: a name from its file name (empty
    // when that is no valid bundle name, which leaves it uncached) and a
    // version hash from the whole URL and the description's version.
    static std::string CacheName(std::string_view url);
    static Engine::Hash128 CacheVersion(std::string_view url, int32_t version);

private:
    Engine::IWebTransport& m_transport;
};

}  // namespace Corvane::Zephron
