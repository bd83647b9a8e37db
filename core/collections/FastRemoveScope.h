#pragma once
// A removal cursor over a growable list: hands the elements out from the last
// to the first, and a removed element's slot is taken by the last survivor.
// The list is trimmed once, when the scope is disposed (at the latest when it
// goes out of scope, so an early stop or an exception still trims it).
//
//   FastRemoveScope<Brick*> scope(bricks);
//   Brick* brick;
//   while (scope.GetNext(brick))
//       if (brick->IsDead()) scope.RemoveCurrent();
//
// Nothing else may add to, remove from or grow the list during the walk.
#include <cstddef>
#include <utility>
#include <vector>

#include "base/Assert.h"

namespace Corvane::Core {

template <typename T>
class FastRemoveScope {
public:
    explicit FastRemoveScope(std::vector<T>& list)
        : m_index(static_cast<int>(list.size())),
          m_finalCount(m_index),
          m_list(&list),
          m_backingArray(list.data()) {}

    FastRemoveScope(const FastRemoveScope&) = delete;
    FastRemoveScope& operator=(const FastRemoveScope&) = delete;
    ~FastRemoveScope() { Dispose(); }

    // The next element, walking backwards; false (and a default item) once
    // every element has been handed out.
    bool GetNext(T& item) {
        int p = m_index;
        if (p <= 0) {
            m_index = -1;
            item = T{};
            return false;
        }
        m_index = p - 1;
        item = m_backingArray[m_index];
        return true;
    }

    // Removes the element last handed out; at most once per element.
    void RemoveCurrent() {
        if (!VITREL_CHECK(m_list != nullptr && m_index >= 0 && m_index < m_finalCount)) return;
        --m_finalCount;
        if (m_index != m_finalCount) m_backingArray[m_index] = std::move(m_backingArray[m_finalCount]);
    }

    // Drops the removed elements from the end of the list; later calls do nothing.
    void Dispose() {
        if (m_list == nullptr) return;
        VITREL_CHECK(m_list->data() == m_backingArray && static_cast<int>(m_list->size()) >= m_finalCount);
        m_list->erase(m_list->begin() + m_finalCount, m_list->end());
        m_list = nullptr;
    }

private:
    int m_index;
    int m_finalCount;
    std::vector<T>* m_list;
    T* m_backingArray;
};

}  // namespace Corvane::Core
