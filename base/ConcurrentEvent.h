#pragma once
// A multicast delegate that any thread may add to, remove from and raise
// without a lock of its own: the handler list is immutable, and a change builds the
// combined (or reduced) list from the one read and publishes it with a
// compare-and-swap against it, retrying until no other change came between.
// Raising reads the list once and runs that snapshot, so a handler added or
// removed meanwhile takes effect at the next raise. An exception from a
// handler propagates and stops that raise.
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "base/Delegate.h"

namespace Base {

template <typename... Args>
class ConcurrentEvent {
public:
    using Handler = Base::Delegate<void(Args...)>;

    void Add(Handler handler) {
        if (!handler) return;
        Change([&](const List* current) {
            auto next = std::make_shared<List>(current ? *current : List{});
            next->push_back(handler);
            return next;
        });
    }

    // Removes the last entry equal to `handler`; absent handlers are ignored.
    void Remove(const Handler& handler) {
        Change([&](const List* current) -> std::shared_ptr<const List> {
            if (!current) return nullptr;
            auto it = std::find(current->rbegin(), current->rend(), handler);
            if (it == current->rend()) return nullptr;  // nothing to change
            auto next = std::make_shared<List>(*current);
            next->erase(next->begin() + (std::distance(it, current->rend()) - 1));
            return next;
        });
    }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = Load();
        if (!snapshot) return;
        for (const Handler& h : *snapshot) {
            if (h.IsTargetDestroyed()) continue;
            h(args...);
        }
    }

    bool HasHandlers() const { return Count() > 0; }
    size_t Count() const {
        std::shared_ptr<const List> snapshot = Load();
        return snapshot ? snapshot->size() : 0;
    }

private:
    using List = std::vector<Handler>;

    // `build` answers the list to publish, or null when nothing changes.
    template <class Build>
    void Change(Build build) {
        std::shared_ptr<const List> current = Load();
        for (;;) {
            std::shared_ptr<const List> next = build(current.get());
            if (!next) return;
            // On failure `current` is reloaded with the list another change published.
            if (std::atomic_compare_exchange_weak_explicit(&m_list, &current, next, std::memory_order_acq_rel,
                                                           std::memory_order_acquire))
                return;
        }
    }
    std::shared_ptr<const List> Load() const { return std::atomic_load_explicit(&m_list, std::memory_order_acquire); }

    // Read and replaced only through the atomic shared_ptr operations above
    // (std::atomic<std::shared_ptr> of this standard library is not seen
    // through by ThreadSanitizer).
    std::shared_ptr<const List> m_list;
};

}  // namespace Base
