#include "backend/WWWDownloader.h"

#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "backend/ZephronLogID.h"
#include "core/Log.h"
#include "engine/content/AssetBundleFormat.h"

namespace Corvane::Zephron {

bool WWWDownloader::IsAssetBundleURL(std::string_view url) {
    const std::string_view extension = AssetBundleFileExtension;
    if (url.size() < extension.size()) return false;
    return std::equal(extension.begin(), extension.end(), url.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                      });
}

std::string WWWDownloader::CacheName(std::string_view url) {
    std::string_view file = url.substr(url.find_last_of('/') == std::string_view::npos ? 0 : url.find_last_of('/') + 1);
    file = file.substr(0, file.size() - std::min(file.size(), AssetBundleFileExtension.size()));
    std::string name(file);
    return Engine::AssetBundleFormat::IsValidBundleName(name) ? name : std::string();
}

Engine::Hash128 WWWDownloader::CacheVersion(std::string_view url, int32_t version) {
    const std::string key = std::string(url) + "\n" + std::to_string(version);
    uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const uint8_t*>(key.data()), key.size(), digest);
    std::array<uint8_t, 16> bytes{};
    std::copy_n(digest, bytes.size(), bytes.begin());
    return Engine::Hash128(bytes);
}

Base::Task<WWWDownloader::DownloadResult> WWWDownloader::DownloadPayload(const PayloadDescription& payloadDescription,
                                                                         std::any context) {
    if (payloadDescription.URL.empty()) {
        Core::Log::Warning(LogID::ZEPHRON(), "[DownloadPayload]: No URL found in payloadDescription for {0}",
                           payloadDescription.Alias);
        return Base::Task<DownloadResult>::FromResult(DownloadResult{std::move(context), nullptr});
    }
    Base::TaskCompletionSource<DownloadResult> done;
    const std::string& url = payloadDescription.URL;
    if (IsAssetBundleURL(url)) {
        const std::string name = CacheName(url);
        auto bundle = Engine::AssetBundleDownloadRequest::Start(
            {.url = url,
             .name = name,
             // No valid name: downloaded and checked, but not cached.
             .hash = name.empty() ? Engine::Hash128() : CacheVersion(url, payloadDescription.Version),
             .crc = payloadDescription.CRC},
            &m_transport);
        auto shared = std::make_shared<DownloadResult>(DownloadResult{std::move(context), std::make_shared<PayloadDownload>(bundle)});
        if (bundle->isDone()) return Base::Task<DownloadResult>::FromResult(*shared);
        // The handler holds the download, which holds the handler: dropping
        // the handlers once it has run breaks that circle.
        bundle->completed += [done, shared](Engine::AssetBundleRequest& request) {
            done.TrySetResult(*shared);
            request.completed.Clear();
        };
        return done.Task();
    }
    auto web = std::make_shared<Engine::WebRequest>(url, std::string(Engine::WebRequest::kHttpVerbGET));
    auto shared = std::make_shared<DownloadResult>(DownloadResult{std::move(context), std::make_shared<PayloadDownload>(web)});
    // The handler holds the download until it ends, which keeps it alive
    // while under way; the handler is dropped once it has run.
    web->Send(m_transport, [done, shared](Engine::WebRequest&) { done.TrySetResult(*shared); });
    return done.Task();
}

}  // namespace Corvane::Zephron
