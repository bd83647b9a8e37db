#include "bundles/AssetBundleLoadOperation.h"

namespace Corvane::AssetBundleManager {

Base::Task<void> AssetBundleLoadOperation::WaitForCompletion() {
    auto self = shared_from_this();
    while (m_processing) co_await Base::Task<void>::NextFrame();
}

}  // namespace Corvane::AssetBundleManager
