#include "backend/WWWDownloader.h"

#include "backend/ZephronLogID.h"
#include "core/Log.h"

namespace Corvane::Zephron {

Base::Task<WWWDownloader::DownloadResult> WWWDownloader::DownloadPayload(const PayloadDescription& payloadDescription,
                                                                         std::any context) {
    if (payloadDescription.URL.empty()) {
        Core::Log::Warning(LogID::ZEPHRON(), "[DownloadPayload]: No URL found in payloadDescription for {0}",
                           payloadDescription.Alias);
        return Base::Task<DownloadResult>::FromResult(DownloadResult{std::move(context), nullptr});
    }
    // Asset bundles and plain payloads are both fetched as plain downloads:
    // there is no bundle cache in this build to hand versioned bundles to.
    auto web = std::make_shared<Engine::WebRequest>(payloadDescription.URL, std::string(Engine::WebRequest::kHttpVerbGET));
    Base::TaskCompletionSource<DownloadResult> done;
    auto shared = std::make_shared<DownloadResult>(DownloadResult{std::move(context), web});
    // The handler holds the web request until it ends, which keeps it alive
    // while under way; the handler is dropped once it has run.
    web->Send(m_transport, [done, shared](Engine::WebRequest&) { done.TrySetResult(*shared); });
    return done.Task();
}

}  // namespace Corvane::Zephron
