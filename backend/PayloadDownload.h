#pragma once
// One payload download, under way or ended: a plain web request, or a
// bundle download through the bundle cache. Its error text is empty while
// it runs and when it succeeded.
#include <memory>
#include <string>

#include "engine/content/AssetBundleDownload.h"
#include "engine/net/WebRequest.h"

namespace Engine {
class AssetBundle;
}

namespace Corvane::Zephron {

class PayloadDownload {
public:
    explicit PayloadDownload(std::shared_ptr<Engine::WebRequest> webRequest) : m_webRequest(std::move(webRequest)) {}
    explicit PayloadDownload(std::shared_ptr<Engine::AssetBundleDownloadRequest> bundleRequest)
        : m_bundleRequest(std::move(bundleRequest)) {}
    // Closes the bundle it opened, so a later version of it can open.
    ~PayloadDownload();
    PayloadDownload(const PayloadDownload&) = delete;
    PayloadDownload& operator=(const PayloadDownload&) = delete;

    bool IsDone() const;
    std::string Error() const;
    bool IsBundle() const { return m_bundleRequest != nullptr; }
    // The plain download's request (null for a bundle).
    const std::shared_ptr<Engine::WebRequest>& WebRequest() const { return m_webRequest; }
    // The bundle a bundle download opened (null otherwise, or when it failed).
    std::shared_ptr<Engine::AssetBundle> AssetBundle() const;

private:
    std::shared_ptr<Engine::WebRequest> m_webRequest;
    std::shared_ptr<Engine::AssetBundleDownloadRequest> m_bundleRequest;
};

}  // namespace Corvane::Zephron
