/*
 * Drives a chain of coroutine frames linked through their promises. Yielding a routine hangs its
 * frame below the current one; Step() resumes the innermost frame and climbs back through parent
 * as frames end. Ownership runs downward only: the Routine owns the outermost frame, and a promise
 * owns the one nested in it.
 */
#include "base/Routine.h"

#include <utility>

namespace Base {

std::suspend_always Routine::promise_type::yield_value(Routine&& nested) {
    if (nested.Done()) {
        resumeNow = true;
        return {};
    }
    // Empties the source, whose destructor would otherwise destroy the frame now owned here.
    this->nested = std::exchange(nested.m_handle, {});
    this->nested.promise().parent = Handle::from_promise(*this);
    return {};
}

Routine::promise_type::~promise_type() {
    if (nested) nested.destroy();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
        m_failed = other.m_failed;
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

Routine::Handle Routine::Innermost() const {
    Handle h = m_handle;
    while (h.promise().nested) h = h.promise().nested;
    return h;
}

void Routine::Step() {
    if (Done()) return;
    Handle h = Innermost();
    for (;;) {
        h.resume();
        promise_type& p = h.promise();
        if (p.exception) {
            // Enclosing routines cannot catch this: the whole chain counts as done, though its
            // frames live until the Routine lets go.
            m_failed = true;
            std::rethrow_exception(std::exchange(p.exception, nullptr));
        }
        if (h.done()) {
            if (h == m_handle) return;
            // The nested part ended: drop it and continue its parent.
            Handle parent = p.parent;
            // Unlinked before the destroy, or the parent's destructor would free the same frame
            // again.
            parent.promise().nested = {};
            h.destroy();
            h = parent;
            continue;
        }
        if (p.resumeNow) {
            p.resumeNow = false;
            continue;
        }
        if (p.nested) {
            // A nested routine starts at once, up to its own first wait.
            h = p.nested;
            continue;
        }
        return;
    }
}

const Routine::Wait& Routine::CurrentWait() const {
    static const Wait s_none{};
    if (!m_handle) return s_none;
    return Innermost().promise().wait;
}

}  // namespace Base
