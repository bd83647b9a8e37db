#pragma once
// Asynchronous work on asset bundles. Every kind completes on the main
// thread when the frame pumps the requests (PumpAll, once per frame, beside
// the resources' asynchronous loads), raising `completed` once:
//  - AssetBundleCreateRequest: a bundle opened from a file or from memory;
//  - AssetBundleLoadRequest: assets loaded from an open bundle;
//  - AssetBundleDownloadRequest (AssetBundleDownload.h): a bundle fetched
//    over the web into the bundle cache.
// Ready requests complete in the order they were made; one still waiting
// (a file being read, a download) does not hold back the others.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/content/Asset.h"
#include "engine/content/ObjectAsset.h"

namespace Engine {

class AssetBundle;

class AssetBundleRequest : public std::enable_shared_from_this<AssetBundleRequest> {
public:
    virtual ~AssetBundleRequest() = default;

    bool isDone() const { return m_done; }
    // Why the request failed; empty when it succeeded.
    const std::string& error() const { return m_error; }
    Base::Event<AssetBundleRequest&> completed;

    // Completes every pending request whose work is done (the frame calls it).
    static void PumpAll();
    // Blocks until every pending request's worker has finished and completes
    // them (loading screens, shutdown, tests). Requests that wait on the
    // network stay pending until their transport answers.
    static void WaitForAll();
    static size_t pendingCount();

protected:
    AssetBundleRequest() = default;
    // Queues the request for the pump.
    void Enqueue();
    // Whether Complete can run now (main thread).
    virtual bool Ready() = 0;
    // Blocks until Ready would answer true, when that needs no main-thread work.
    virtual void WaitUntilReady() {}
    // Fills in the results on the main thread.
    virtual void Complete() = 0;

    std::string m_error;

private:
    bool m_done = false;
};

// A bundle being opened.
class AssetBundleCreateRequest : public AssetBundleRequest {
public:
    // The open bundle; null when it failed (see error()).
    const std::shared_ptr<AssetBundle>& assetBundle() const { return m_bundle; }

protected:
    std::shared_ptr<AssetBundle> m_bundle;
};

// Assets being loaded from a bundle.
class AssetBundleLoadRequest final : public AssetBundleRequest {
public:
    // The asset asked for; null when it is missing, failed or is not of the
    // type asked for.
    const std::shared_ptr<Asset>& asset() const { return m_asset; }
    // With sub-assets: the asset, then the objects made with it. For a load
    // of all assets: every asset of the type, in bundle order.
    const std::vector<std::shared_ptr<Asset>>& allAssets() const { return m_allAssets; }

    template <typename T>
    std::shared_ptr<T> Get() const {
        return AssetAs<T>(m_asset);
    }
    // Those of allAssets() that are a T, as T.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetAll() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& a : m_allAssets)
            if (auto t = AssetAs<T>(a)) out.push_back(std::move(t));
        return out;
    }

private:
    friend class AssetBundle;
    enum class Mode { One, WithSubAssets, All };
    using Accepts = bool (*)(const std::shared_ptr<Asset>&);

    AssetBundleLoadRequest(std::shared_ptr<AssetBundle> bundle, std::string name, Mode mode, Accepts accepts);
    bool Ready() override { return true; }
    void Complete() override;

    std::shared_ptr<AssetBundle> m_bundleRef;
    std::string m_name;
    Mode m_mode;
    Accepts m_accepts;
    std::shared_ptr<Asset> m_asset;
    std::vector<std::shared_ptr<Asset>> m_allAssets;
};

}  // namespace Engine
