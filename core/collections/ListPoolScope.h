#pragma once
// Borrows a list from ListPool on first use and gives it back when disposed
// (at the latest when the scope goes out of scope).
//
//   ListPoolScope<int> scope;
//   scope.List().push_back(3);
#include <memory>
#include <utility>
#include <vector>

#include "core/collections/ListPool.h"

namespace Corvane::Core {

template <typename T>
class ListPoolScope {
public:
    ListPoolScope() = default;
    ListPoolScope(const ListPoolScope&) = delete;
    ListPoolScope& operator=(const ListPoolScope&) = delete;
    ListPoolScope(ListPoolScope&& other) noexcept : m_list(std::move(other.m_list)) {}
    ListPoolScope& operator=(ListPoolScope&& other) noexcept {
        if (this != &other) {
            Dispose();
            m_list = std::move(other.m_list);
        }
        return *this;
    }
    ~ListPoolScope() { Dispose(); }

    std::vector<T>& List() {
        if (!m_list) m_list = ListPool<T>::Get();
        return *m_list;
    }

    void Dispose() {
        if (m_list) ListPool<T>::Release(std::move(m_list));
        m_list = nullptr;
    }

private:
    std::shared_ptr<std::vector<T>> m_list;
};

}  // namespace Corvane::Core
