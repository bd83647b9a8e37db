#pragma once
// A multicast delegate. Invocation walks the handler list as it stood when
// the invocation began (the list is copied on write, so invoking allocates
// nothing); handlers added or removed meanwhile take effect next time.
// An exception from a handler propagates and stops that invocation.
#include <algorithm>
#include <memory>
#include <vector>

#include "base/Delegate.h"

namespace Base {

template <typename... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        if (!handler) return;
        auto next = std::make_shared<List>(m_list ? *m_list : List{});
        next->push_back(std::move(handler));
        m_list = std::move(next);
    }

    // Removes the last entry equal to `handler`; absent handlers are ignored.
    void Remove(const Handler& handler) {
        if (!m_list) return;
        auto it = std::find(m_list->rbegin(), m_list->rend(), handler);
        if (it == m_list->rend()) return;
        auto next = std::make_shared<List>(*m_list);
        next->erase(next->begin() + (std::distance(it, m_list->rend()) - 1));
        m_list = next->empty() ? nullptr : std::move(next);
    }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = m_list;
        if (!snapshot) return;
        for (const Handler& h : *snapshot) {
            if (h.IsTargetDestroyed()) continue;
            h(args...);
        }
    }

    void operator()(Args... args) const { Invoke(args...); }
    void operator+=(Handler h) { Add(std::move(h)); }
    void operator-=(const Handler& h) { Remove(h); }

    void Clear() { m_list.reset(); }
    bool HasHandlers() const { return m_list && !m_list->empty(); }
    size_t Count() const { return m_list ? m_list->size() : 0; }

private:
    using List = std::vector<Handler>;
    std::shared_ptr<const List> m_list;
};

}  // namespace Base
