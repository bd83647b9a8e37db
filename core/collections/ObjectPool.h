#pragma once
// A pool of plain objects with optional callbacks on hand-out and return.
// Free objects sit on a stack (most recently returned on top); a Get with no
// free object makes a new default-constructed one. Nothing is ever
// discarded: the pool grows to the largest number of objects out at once.
//
// Objects are shared_ptr so that a borrower that never gives one back simply
// lets it go. Giving back an object that is already free is refused with an
// error: accepting it would later hand the same object to two borrowers.
// Main thread only.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "base/Assert.h"
#include "core/Log.h"

namespace Corvane::Core {

template <typename T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {
        m_Stack.reserve(4);
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    std::shared_ptr<T> Get() {
        std::shared_ptr<T> element;
        if (!m_Stack.empty()) {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        } else {
            element = std::make_shared<T>();
            ++m_countAll;
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    void Release(std::shared_ptr<T> element) {
        if (!VITREL_CHECK(element != nullptr)) return;
        if (IsFree(element.get())) {
            Log::Error(LogID::CORE(), "Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(std::move(element));
    }

    // Objects this pool has created.
    int countAll() const { return m_countAll; }
    // Objects out with borrowers; negative when foreign objects were given back.
    int countActive() const { return m_countAll - countInactive(); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }

private:
    // A scan of the free stack: it only holds what is idle right now, and
    // the scan needs no bookkeeping that would allocate.
    bool IsFree(const T* element) const {
        return std::any_of(m_Stack.rbegin(), m_Stack.rend(), [&](const auto& free) { return free.get() == element; });
    }

    std::vector<std::shared_ptr<T>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int m_countAll = 0;
};

}  // namespace Corvane::Core
