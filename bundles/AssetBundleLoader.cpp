/*
 * Holds a reference to every registered in-memory load, so teardown can still reach its worker's
 * stop flag and event.
 */
#include "bundles/AssetBundleLoader.h"

#include "core/collections/ListUtils.h"

namespace Corvane::AssetBundleManager {

void AssetBundleLoader::AddThreadedPendingLoadOperation(std::shared_ptr<AssetBundleLoadOperation> operation) {
    m_threadedPendingLoadOperations.push_back(std::move(operation));
}

void AssetBundleLoader::RemoveThreadedPendingLoadOperation(const std::shared_ptr<AssetBundleLoadOperation>& operation) {
    Core::ListUtils::FastErase(m_threadedPendingLoadOperations, operation);
}

void AssetBundleLoader::OnDestroy() {
    SingletonBehaviour<AssetBundleLoader>::OnDestroy();
    // All workers are told to stop before the first wait, so they wind down side by side; stopping
    // and waiting one by one would add their delays together.
    std::vector<std::shared_ptr<ManualResetEvent>> handles;
    for (const auto& operation : m_threadedPendingLoadOperations)
        if (auto handle = operation->TerminateThread()) handles.push_back(std::move(handle));
    // The workers stop after their current chunk; nothing they touch may go
    // before they have.
    for (const auto& handle : handles) handle->Wait();
    m_threadedPendingLoadOperations.clear();
}

}  // namespace Corvane::AssetBundleManager
