#pragma once
// A multicast event without arguments that any thread may subscribe to or
// leave; it is raised on the main thread. Raising walks the handler list as
// it stood when the raise began.
#include <mutex>

#include "base/Event.h"

namespace Corvane::Localisation {

class GuardedEvent {
public:
    using Handler = Base::Event<>::Handler;

    void Add(Handler handler) {
        std::lock_guard lock(m_mutex);
        m_event.Add(std::move(handler));
    }
    void Remove(const Handler& handler) {
        std::lock_guard lock(m_mutex);
        m_event.Remove(handler);
    }
    void operator+=(Handler handler) { Add(std::move(handler)); }
    void operator-=(const Handler& handler) { Remove(handler); }

    bool HasHandlers() const {
        std::lock_guard lock(m_mutex);
        return m_event.HasHandlers();
    }
    void Invoke() const {
        Base::Event<> snapshot;
        {
            std::lock_guard lock(m_mutex);
            snapshot = m_event;  // shares the copy-on-write list
        }
        snapshot.Invoke();
    }
    void Clear() {
        std::lock_guard lock(m_mutex);
        m_event.Clear();
    }

private:
    mutable std::mutex m_mutex;
    Base::Event<> m_event;
};

}  // namespace Corvane::Localisation
