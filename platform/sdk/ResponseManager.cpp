#include "platform/sdk/ResponseManager.h"

#include <deque>
#include <mutex>
#include <optional>

namespace Lumora::Games {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<ResponseDispatcher> responseQueue;
};

Queue& S() {
    static Queue s_queue;
    return s_queue;
}

std::optional<ResponseDispatcher> TakeFirst() {
    Queue& q = S();
    std::lock_guard lock(q.mutex);
    if (q.responseQueue.empty()) return std::nullopt;
    ResponseDispatcher first = std::move(q.responseQueue.front());
    q.responseQueue.pop_front();
    return first;
}

}  // namespace

void ResponseManager::AddNewResponseFromAnyThread(ResponseDispatcher responseDispatcher) {
    Queue& q = S();
    std::lock_guard lock(q.mutex);
    q.responseQueue.push_back(std::move(responseDispatcher));
}

void ResponseManager::DispatchResponseOnUiThread() {
    // The entry runs outside the lock, so it may add entries of its own.
    while (std::optional<ResponseDispatcher> entry = TakeFirst()) entry->DispatchResponse();
}

}  // namespace Lumora::Games
