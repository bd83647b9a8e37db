#pragma once
// A dictionary that authored data can store: the stored form is a list of
// key-value pairs, the run-time form an insertion-ordered hash map. Loading
// (OnAfterDeserialize, or Load from parallel key and value lists) moves the
// pairs into the map, a repeated key keeping its first place and its last
// value; OnBeforeSerialize rebuilds the pair list only when the map may have
// changed since.
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "core/collections/InsertionOrderedMap.h"

namespace Corvane::Core::Collections {

template <typename K, typename V>
class SerializableDictionary {
public:
    struct KeyValueTuple {
        K Key;
        V Value;
        bool operator==(const KeyValueTuple&) const = default;
    };
    using Pair = std::pair<K, V>;

    // Called before the stored form is written.
    void OnBeforeSerialize() {
        if (!m_keyValueListDirty) return;
        m_keyValueList.clear();
        for (const auto& [key, value] : m_dict) m_keyValueList.push_back({key, value});
        m_keyValueListDirty = false;
    }

    // Called after the stored form has been read.
    void OnAfterDeserialize() {
        m_dict.Clear();
        for (const auto& entry : m_keyValueList) m_dict.Set(entry.Key, entry.Value);
        m_keyValueList.clear();
        m_keyValueList.shrink_to_fit();
        m_keyValueListDirty = true;
    }

    // Fills the dictionary from authored pairs, as a load does.
    void Load(std::vector<KeyValueTuple> pairs) {
        m_keyValueList = std::move(pairs);
        OnAfterDeserialize();
    }
    // The same from parallel key and value lists, which must be as long as
    // each other; otherwise ArgumentException and nothing changes.
    void Load(std::span<const K> keys, std::span<const V> values) {
        if (keys.size() != values.size()) {
            throw Base::ArgumentException("The key and value lists of a dictionary differ in length.");
        }
        std::vector<KeyValueTuple> pairs;
        pairs.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) pairs.push_back({keys[i], values[i]});
        Load(std::move(pairs));
    }

    // The stored form as the last OnBeforeSerialize wrote it.
    const std::vector<KeyValueTuple>& KeyValueList() const { return m_keyValueList; }
    bool KeyValueListDirty() const { return m_keyValueListDirty; }

    // Reads.
    const V& operator[](const K& key) const {
        const V* value = m_dict.Find(key);
        if (value == nullptr) throw Base::KeyNotFoundException();
        return *value;
    }
    bool ContainsKey(const K& key) const { return m_dict.Find(key) != nullptr; }
    bool TryGetValue(const K& key, V& value) const {
        const V* found = m_dict.Find(key);
        value = found ? *found : V{};
        return found != nullptr;
    }
    int Count() const { return static_cast<int>(m_dict.size()); }
    bool IsReadOnly() const { return false; }
    // Copies in entry order (clang 14 cannot compile libstdc++ 12's key and
    // value views over this map).
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(m_dict.size());
        for (const auto& entry : m_dict.Entries()) keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(m_dict.size());
        for (const auto& entry : m_dict.Entries()) values.push_back(entry.second);
        return values;
    }
    bool Contains(const Pair& pair) const {
        const V* value = m_dict.Find(pair.first);
        return value != nullptr && *value == pair.second;
    }
    void CopyTo(std::span<Pair> array, int index) const {
        if (index < 0 || static_cast<size_t>(index) > array.size() || array.size() - index < m_dict.size()) {
            throw Base::ArgumentException(
                "Destination array is not long enough to copy all the items in the collection.");
        }
        std::copy(m_dict.begin(), m_dict.end(), array.begin() + index);
    }
    auto begin() const { return m_dict.begin(); }
    auto end() const { return m_dict.end(); }

    // Changes.
    void Set(const K& key, V value) {
        m_dict.Set(key, std::move(value));
        m_keyValueListDirty = true;
    }
    void Add(const K& key, V value) {
        if (!m_dict.TryAdd(key, std::move(value))) {
            throw Base::ArgumentException("An item with the same key has already been added.");
        }
        m_keyValueListDirty = true;
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    bool Remove(const K& key) {
        bool removed = m_dict.Remove(key);
        if (removed) m_keyValueListDirty = true;
        return removed;
    }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear() {
        m_dict.Clear();
        m_keyValueListDirty = true;
    }

private:
    std::vector<KeyValueTuple> m_keyValueList;
    InsertionOrderedMap<K, V> m_dict;
    bool m_keyValueListDirty = false;
};

}  // namespace Corvane::Core::Collections
