#pragma once
// An engine operation that finishes on the main thread and then raises its
// `completed` event once (a scene load or unload, an asynchronous resource
// load) as a task continued on the main loop, so flow code awaits it instead
// of wrapping the callback by hand:
//
//   auto op = co_await Engine::ToTask(scenes.LoadSceneAdditive("Entry"));
//   if (op->succeeded()) ...
//
// The task's value is the finished operation. It resumes the awaiting
// coroutine in the frame the operation completes (operations complete before
// the frame pumps awaited tasks). An operation dropped unfinished (its
// manager shut down) leaves the task Canceled.
#include <concepts>
#include <memory>
#include <optional>
#include <utility>

#include "base/Exceptions.h"
#include "base/Task.h"

namespace Engine {

template <typename Op>
concept CompletingOperation = requires(Op& op) {
    { op.isDone() } -> std::convertible_to<bool>;
    op.completed.Add([](Op&) {});
};

template <CompletingOperation Op>
Base::Task<std::shared_ptr<Op>> ToTask(std::shared_ptr<Op> operation) {
    if (!operation) throw Base::ArgumentNullException("Value cannot be null. (Parameter 'operation')");
    if (operation->isDone()) return Base::Task<std::shared_ptr<Op>>::FromResult(std::move(operation));
    // The handler lives in the operation and the finished task holds the
    // operation, so the handler holds the operation weakly and lets go of
    // the task's source once it has run.
    using Source = Base::TaskCompletionSource<std::shared_ptr<Op>>;
    auto source = std::make_shared<std::optional<Source>>(Source());
    Base::Task<std::shared_ptr<Op>> task = (*source)->Task();
    std::weak_ptr<Op> weak = operation;
    operation->completed.Add([source, weak](Op&) {
        if (!*source) return;
        if (std::shared_ptr<Op> finished = weak.lock()) (*source)->TrySetResult(std::move(finished));
        source->reset();
    });
    return task;
}

}  // namespace Engine
