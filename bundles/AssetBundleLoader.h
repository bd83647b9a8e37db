#pragma once
// Keeps track of the in-memory downloads whose worker thread is reading, so
// that teardown can stop them: when the loader goes (the application shuts
// down), each worker is asked to stop at its next chunk and the main thread
// waits until every one has closed its file and signalled.
#include <memory>
#include <vector>

#include "bundles/AssetBundleLoadOperation.h"
#include "core/BaseSingleton.h"

namespace Corvane::AssetBundleManager {

class AssetBundleLoader : public Core::SingletonBehaviour<AssetBundleLoader> {
public:
    static constexpr int MAX_CONCURRENT_DOWNLOAD_COUNT = 3;

    void AddThreadedPendingLoadOperation(std::shared_ptr<AssetBundleLoadOperation> operation);
    void RemoveThreadedPendingLoadOperation(const std::shared_ptr<AssetBundleLoadOperation>& operation);
    size_t PendingCount() const { return m_threadedPendingLoadOperations.size(); }

    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_threadedPendingLoadOperations;
};

}  // namespace Corvane::AssetBundleManager
