#pragma once
// Awaits an engine bundle request: the task ends when the request completes
// (at once when it already has).
#include <memory>

#include "base/Task.h"
#include "engine/content/AssetBundleRequest.h"

namespace Corvane::AssetBundleManager {

inline Base::Task<void> AwaitRequest(const std::shared_ptr<Engine::AssetBundleRequest>& request) {
    if (!request || request->isDone()) return Base::Task<void>::CompletedTask();
    Base::TaskCompletionSource<void> done;
    request->completed += [done](Engine::AssetBundleRequest&) { done.TrySetResult(); };
    return done.Task();
}

}  // namespace Corvane::AssetBundleManager
