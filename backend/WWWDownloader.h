#pragma once
// Fetches the downloadable payloads that remote-configuration resources
// point to, passing the caller's context through.
#include <any>
#include <memory>
#include <string>

#include "base/Task.h"
#include "engine/net/IWebTransport.h"
#include "engine/net/WebRequest.h"

namespace Corvane::Zephron {

// What the downloader reads of a payload's description.
struct PayloadDescription {
    std::string URL;
    std::string Alias;
    int64_t Version = 0;
    uint32_t CRC = 0;
};

class WWWDownloader {
public:
    struct DownloadResult {
        std::any Context;
        // The ended web request, or null when nothing was sent.
        std::shared_ptr<Engine::WebRequest> WebRequest;
    };

    explicit WWWDownloader(Engine::IWebTransport& transport) : m_transport(transport) {}

    // Without a URL: a warning and a result without web request.
    Base::Task<DownloadResult> DownloadPayload(const PayloadDescription& payloadDescription, std::any context);

private:
    Engine::IWebTransport& m_transport;
};

}  // namespace Corvane::Zephron
