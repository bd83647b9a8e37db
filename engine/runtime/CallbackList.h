#pragma once
// The components that receive one per-frame hook, ordered by execution order
// then creation order. Components may be added or removed while the list is
// being walked: removals take effect at once (the entry is skipped), additions
// join after the walk, so a component enabled during Update first updates on
// the next frame.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

class CallbackList {
public:
    void Add(Component* component, int order, uint64_t sequence);
    void Remove(Component* component, int order, uint64_t sequence);
    size_t size() const { return m_entries.size() + m_added.size(); }

    template <typename F>
    void ForEach(F&& fn) {
        ++m_walking;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            Component* c = m_entries[i].component;
            if (c) fn(c);
        }
        if (--m_walking == 0) Settle();
    }

private:
    struct Entry {
        int order;
        uint64_t sequence;
        Component* component;
    };
    void Settle();

    std::vector<Entry> m_entries;
    std::vector<Entry> m_added;
    int m_walking = 0;
    bool m_holes = false;
};

}  // namespace Engine
