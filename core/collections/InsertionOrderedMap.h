#pragma once
// A hash map that enumerates in insertion order; replacing a value keeps
// the key's place and removing a key keeps the order of the others.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Corvane::Core::Collections {

template <typename K, typename V>
class InsertionOrderedMap {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    size_t size() const { return m_entries.size(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    const std::vector<value_type>& Entries() const { return m_entries; }

    const V* Find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }

    // Inserts or replaces; true when the key was new.
    bool Set(const K& key, V value) {
        auto [it, inserted] = m_index.try_emplace(key, m_entries.size());
        if (inserted) {
            m_entries.emplace_back(key, std::move(value));
        } else {
            m_entries[it->second].second = std::move(value);
        }
        return inserted;
    }

    // Inserts only a new key; false (and nothing changed) when it is present.
    bool TryAdd(const K& key, V value) {
        auto [it, inserted] = m_index.try_emplace(key, m_entries.size());
        if (inserted) m_entries.emplace_back(key, std::move(value));
        return inserted;
    }

    bool Remove(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        size_t position = it->second;
        m_index.erase(it);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [k, index] : m_index) {
            if (index > position) --index;
        }
        return true;
    }

    void Clear() {
        m_entries.clear();
        m_index.clear();
    }

private:
    std::vector<value_type> m_entries;
    std::unordered_map<K, size_t> m_index;
};

}  // namespace Corvane::Core::Collections
