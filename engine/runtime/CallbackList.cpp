/*
 * Keeps entries sorted so that inserts and removals find their place by binary search. During a
 * walk m_entries keeps its size: additions wait in m_added, removals blank the entry, and Settle
 * applies both once the outermost walk ends.
 */
#include "engine/runtime/CallbackList.h"

#include <algorithm>

namespace Engine {
namespace {
// Compares order first, then sequence: (-100, 9) sorts before (0, 2).
struct ByKey {
    template <typename E>
    bool operator()(const E& e, std::pair<int, uint64_t> key) const {
        return std::pair(e.order, e.sequence) < key;
    }
};
}  // namespace

void CallbackList::Add(Component* component, int order, uint64_t sequence) {
    Entry e{order, sequence, component};
    if (m_walking > 0) {
        m_added.push_back(e);
        return;
    }
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), std::pair(order, sequence), ByKey{});
    m_entries.insert(it, e);
}

void CallbackList::Remove(Component* component, int order, uint64_t sequence) {
    // A component added during this walk is not in m_entries yet, so the waiting list is searched
    // first.
    auto added = std::find_if(m_added.begin(), m_added.end(), [&](const Entry& e) { return e.component == component; });
    if (added != m_added.end()) {
        m_added.erase(added);
        return;
    }
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), std::pair(order, sequence), ByKey{});
    if (it == m_entries.end() || it->component != component) return;
    if (m_walking > 0) {
        // Erasing here would shift later entries under the walk's index and skip one.
        it->component = nullptr;
        m_holes = true;
    } else {
        m_entries.erase(it);
    }
}

void CallbackList::Settle() {
    if (m_holes) {
        std::erase_if(m_entries, [](const Entry& e) { return e.component == nullptr; });
        m_holes = false;
    }
    for (const Entry& e : m_added) {
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), std::pair(e.order, e.sequence), ByKey{});
        m_entries.insert(it, e);
    }
    m_added.clear();
}

}  // namespace Engine
