/*
 * Completes queued bundle requests and turns bundle entries into assets. Enqueue puts a request in
 * one process-wide queue; PumpAll takes out those that answer Ready, runs Complete and then raises
 * completed, while WaitForAll blocks on the requests before pumping. The queue has no lock, so
 * these calls belong on one thread. AssetBundleLoadRequest::Complete reports its outcome through
 * m_asset, m_allAssets and m_error.
 */
#include "engine/content/AssetBundleRequest.h"

#include <exception>
#include <utility>

#include "engine/content/AssetBundle.h"

namespace Engine {
namespace {

struct Queue {
    std::deque<std::shared_ptr<AssetBundleRequest>> pending;
    bool pumping = false;
};

Queue& Q() {
    static Queue s_queue;
    return s_queue;
}

}  // namespace

// The request must already be owned by a shared_ptr, or shared_from_this throws, so a constructor
// cannot call this. The queue's reference keeps the request alive if its caller drops it.
void AssetBundleRequest::Enqueue() { Q().pending.push_back(shared_from_this()); }

void AssetBundleRequest::PumpAll() {
    Queue& q = Q();
    if (q.pumping) return;  // a completion handler pumping again
    q.pumping = true;
    std::exception_ptr first;
    // Requests made by completion handlers join this same pass.
    for (size_t i = 0; i < q.pending.size();) {
        if (!q.pending[i]->Ready()) {
            ++i;
            continue;
        }
        // The request leaves the queue before its handlers run, and this local pointer keeps it
        // alive meanwhile. Erasing slides the next request into slot i, so i stays: with A waiting
        // and B and C ready, i is 1 for both B and C.
        std::shared_ptr<AssetBundleRequest> request = std::move(q.pending[i]);
        q.pending.erase(q.pending.begin() + static_cast<std::ptrdiff_t>(i));
        // A throwing handler must not strand the requests after it.
        try {
            request->Complete();
            request->m_done = true;
            request->completed.Invoke(*request);
        } catch (...) {
            request->m_done = true;
            if (!first) first = std::current_exception();
        }
    }
    q.pumping = false;
    if (first) std::rethrow_exception(first);
}

void AssetBundleRequest::WaitForAll() {
    Queue& q = Q();
    if (q.pumping) return;
    // Walks a copy, so a change to the queue during a wait cannot upset the loop.
    for (const auto& request : std::deque(q.pending)) request->WaitUntilReady();
    PumpAll();
}

size_t AssetBundleRequest::pendingCount() { return Q().pending.size(); }

AssetBundleLoadRequest::AssetBundleLoadRequest(std::shared_ptr<AssetBundle> bundle, std::string name, Mode mode,
                                               Accepts accepts)
    : m_bundleRef(std::move(bundle)), m_name(std::move(name)), m_mode(mode), m_accepts(accepts) {}

void AssetBundleLoadRequest::Complete() {
    // Moved out so that the finished request no longer holds the bundle; Complete can therefore
    // run only once.
    std::shared_ptr<AssetBundle> bundle = std::move(m_bundleRef);
    if (!bundle->isLoaded()) {
        m_error = "the bundle '" + bundle->name() + "' was unloaded before the load completed";
        return;
    }
    std::string problem;
    if (m_mode == Mode::All) {
        for (const AssetBundleEntry& entry : bundle->m_entries) {
            if (entry.kind == AssetBundleEntryKind::Scene) continue;
            std::shared_ptr<Asset> asset = bundle->Build(entry, problem);
            // An entry that cannot be built is skipped and the load goes on with the rest.
            if (!asset) continue;
            if (m_accepts(asset)) m_allAssets.push_back(asset);
            std::vector<std::shared_ptr<Asset>> subAssets;
            asset->CollectSubAssets(subAssets);
            for (auto& sub : subAssets)
                if (sub && m_accepts(sub)) m_allAssets.push_back(std::move(sub));
        }
        if (!m_allAssets.empty()) m_asset = m_allAssets.front();
        return;
    }
    const AssetBundleEntry* entry = bundle->FindEntry(m_name, false);
    if (!entry) {
        m_error = "the bundle '" + bundle->name() + "' has no asset '" + m_name + "'";
        return;
    }
    std::shared_ptr<Asset> asset = bundle->Build(*entry, problem);
    if (!asset) {
        m_error = "'" + m_name + "' of the bundle '" + bundle->name() + "' cannot be loaded: " + problem;
        return;
    }
    std::vector<std::shared_ptr<Asset>> subAssets;
    asset->CollectSubAssets(subAssets);
    if (m_accepts(asset)) m_asset = asset;
    if (m_mode == Mode::WithSubAssets) {
        if (m_asset) m_allAssets.push_back(asset);
        for (auto& sub : subAssets)
            if (sub && m_accepts(sub)) m_allAssets.push_back(sub);
        // With a rejected main asset and accepted sub-assets a and b, allAssets is [a, b] and
        // asset is a.
        if (!m_asset && !m_allAssets.empty()) m_asset = m_allAssets.front();
    } else if (!m_asset) {
        // A sheet named like its sprite answers a load of the sprite.
        for (auto& sub : subAssets)
            if (sub && sub->name() == m_name && m_accepts(sub)) {
                m_asset = sub;
                break;
            }
    }
    if (!m_asset) m_error = "'" + m_name + "' of the bundle '" + bundle->name() + "' is not of the type asked for";
}

}  // namespace Engine
