#pragma once
// A pool of lists that any thread may borrow from and give back to, keeping
// at most `capacity` free lists. A list is a unique_ptr, so one list cannot
// be given back twice; a list given back to a full pool is simply let go.
#include <memory>
#include <vector>

#include "core/threading/ConcurrentRingBuffer.h"

namespace Corvane::Core::Threading {

template <typename T>
class ConcurrentListPool {
public:
    using List = std::unique_ptr<std::vector<T>>;

    explicit ConcurrentListPool(int capacity) : m_pool(capacity) {}

    // A free list (empty, with its earlier capacity), or a new one.
    List Get() {
        List list;
        if (m_pool.TryDequeue(list) && list) return list;
        return std::make_unique<std::vector<T>>();
    }

    void Release(List list) {
        if (!list) return;
        list->clear();
        m_pool.TryEnqueue(std::move(list));
    }

private:
    ConcurrentRingBuffer<List> m_pool;
};

}  // namespace Corvane::Core::Threading
