#pragma once
// One program-wide pool of lists per element type. Lists come out empty and
// keep the capacity they had when they were given back; clearing on return
// drops the elements, so a pooled list never keeps borrowed objects alive.
// Main thread only (ConcurrentListPool is the thread-safe counterpart).
//
//   auto points = ListPool<Vector2>::Get();
//   ... fill and use *points ...
//   ListPool<Vector2>::Release(std::move(points));
#include <memory>
#include <vector>

#include "core/collections/ObjectPool.h"

namespace Corvane::Core {

template <typename T>
class ListPool {
public:
    static std::shared_ptr<std::vector<T>> Get() { return Pool().Get(); }
    static void Release(std::shared_ptr<std::vector<T>> list) { Pool().Release(std::move(list)); }

private:
    static ObjectPool<std::vector<T>>& Pool() {
        static ObjectPool<std::vector<T>> s_ListPool({}, [](std::vector<T>& list) { list.clear(); });
        return s_ListPool;
    }
};

}  // namespace Corvane::Core
