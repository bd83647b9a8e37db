/*
 * Answers for whichever of the two requests the download holds, asking the bundle request first.
 */
#include "backend/PayloadDownload.h"

#include "engine/content/AssetBundle.h"

namespace Corvane::Zephron {

PayloadDownload::~PayloadDownload() {
    if (m_bundleRequest && m_bundleRequest->isDone() && m_bundleRequest->assetBundle())
        m_bundleRequest->assetBundle()->Unload(false);
}

bool PayloadDownload::IsDone() const {
    if (m_bundleRequest) return m_bundleRequest->isDone();
    // With no request at all this stays false.
    return m_webRequest && m_webRequest->IsDone();
}

std::string PayloadDownload::Error() const {
    if (!IsDone()) return std::string();
    // IsDone was true, so without a bundle request m_webRequest cannot be null here.
    return m_bundleRequest ? m_bundleRequest->error() : m_webRequest->Error();
}

std::shared_ptr<Engine::AssetBundle> PayloadDownload::AssetBundle() const {
    return m_bundleRequest && m_bundleRequest->isDone() ? m_bundleRequest->assetBundle() : nullptr;
}

}  // namespace Corvane::Zephron
