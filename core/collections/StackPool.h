#pragma once
// One program-wide pool of stacks per element type; a stack comes out empty
// and keeps the capacity it had when it was given back. Main thread only.
#include <memory>
#include <stack>
#include <vector>

#include "core/collections/ObjectPool.h"

namespace Corvane::Core {

// Vector-backed, so clearing keeps the storage.
template <typename T>
using PooledStack = std::stack<T, std::vector<T>>;

template <typename T>
class StackPool {
public:
    static std::shared_ptr<PooledStack<T>> Get() { return Pool().Get(); }
    static void Release(std::shared_ptr<PooledStack<T>> stack) { Pool().Release(std::move(stack)); }

private:
    // std::stack has no clear(); its container is a protected member.
    struct Access : PooledStack<T> {
        static void Clear(PooledStack<T>& stack) { (stack.*&Access::c).clear(); }
    };

    static ObjectPool<PooledStack<T>>& Pool() {
        static ObjectPool<PooledStack<T>> s_StackPool({}, [](PooledStack<T>& stack) { Access::Clear(stack); });
        return s_StackPool;
    }
};

}  // namespace Corvane::Core
