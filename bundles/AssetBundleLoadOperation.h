#pragma once
// The operations the asset-bundle manager hands out. Each is begun once and
// ends with its processing flag cleared; WaitForCompletion polls that flag
// once per frame.
#include <memory>
#include <string>

#include "base/Task.h"
#include "bundles/ManualResetEvent.h"

namespace Engine {
class AssetBundle;
}

namespace Corvane::AssetBundleManager {

class AssetBundleLoadOperation : public std::enable_shared_from_this<AssetBundleLoadOperation> {
public:
    virtual ~AssetBundleLoadOperation() = default;

    virtual Base::Task<void> BeginAsync() = 0;
    Base::Task<void> WaitForCompletion();
    // Asks a worker thread of the operation to stop; the event it sets when
    // it has ended, or none when the operation has no worker.
    virtual std::shared_ptr<ManualResetEvent> TerminateThread() { return nullptr; }
    // Begins the operation without awaiting it.
    std::shared_ptr<AssetBundleLoadOperation> StartOperation() {
        m_task = BeginAsync();
        return shared_from_this();
    }
    bool IsProcessing() const { return m_processing; }

protected:
    // Waits, testing at once and then once per frame, until the manager has
    // the bundle and every dependency: true with the bundle; false, with the
    // recorded error logged, when one of them failed.
    static Base::Task<bool> WaitForLoadedBundle(const std::string& assetBundleName,
                                                std::shared_ptr<Engine::AssetBundle>& bundle);

    bool m_processing = true;

private:
    Base::Task<void> m_task;
};

}  // namespace Corvane::AssetBundleManager
