#pragma once
// A read-only view of a dictionary: reads go to the wrapped dictionary (which
// its owner may still change, and the view shows that); every change throws
// NotSupportedException "This dictionary is read-only" and changes nothing.
#include <algorithm>
#include <memory>
#include <ranges>
#include <span>
#include <unordered_map>
#include <utility>

#include "base/Exceptions.h"

namespace Corvane::Core::Collections {

template <typename TKey, typename TValue, typename Map = std::unordered_map<TKey, TValue>>
class ReadOnlyDictionary {
public:
    using Pair = std::pair<const TKey, TValue>;

    ReadOnlyDictionary() : m_dictionary(std::make_shared<Map>()) {}
    explicit ReadOnlyDictionary(std::shared_ptr<const Map> dictionary) : m_dictionary(std::move(dictionary)) {}

    static Base::NotSupportedException ReadOnlyException() {
        return Base::NotSupportedException("This dictionary is read-only");
    }

    const TValue& operator[](const TKey& key) const {
        auto it = m_dictionary->find(key);
        if (it == m_dictionary->end()) throw Base::KeyNotFoundException();
        return it->second;
    }
    bool ContainsKey(const TKey& key) const { return m_dictionary->find(key) != m_dictionary->end(); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = m_dictionary->find(key);
        value = it == m_dictionary->end() ? TValue{} : it->second;
        return it != m_dictionary->end();
    }
    int Count() const { return static_cast<int>(m_dictionary->size()); }
    bool IsReadOnly() const { return true; }
    auto Keys() const { return std::views::keys(*m_dictionary); }
    auto Values() const { return std::views::values(*m_dictionary); }
    bool Contains(const std::pair<TKey, TValue>& pair) const {
        auto it = m_dictionary->find(pair.first);
        return it != m_dictionary->end() && it->second == pair.second;
    }
    void CopyTo(std::span<std::pair<TKey, TValue>> array, int index) const {
        if (index < 0 || static_cast<size_t>(index) > array.size() || array.size() - index < m_dictionary->size()) {
            throw Base::ArgumentException(
                "Destination array is not long enough to copy all the items in the collection.");
        }
        std::copy(m_dictionary->begin(), m_dictionary->end(), array.begin() + index);
    }
    auto begin() const { return m_dictionary->begin(); }
    auto end() const { return m_dictionary->end(); }

    // Every change is refused.
    [[noreturn]] void Set(const TKey&, const TValue&) { throw ReadOnlyException(); }
    [[noreturn]] void Add(const TKey&, const TValue&) { throw ReadOnlyException(); }
    [[noreturn]] void Add(const std::pair<TKey, TValue>&) { throw ReadOnlyException(); }
    [[noreturn]] bool Remove(const TKey&) { throw ReadOnlyException(); }
    [[noreturn]] bool Remove(const std::pair<TKey, TValue>&) { throw ReadOnlyException(); }
    [[noreturn]] void Clear() { throw ReadOnlyException(); }

private:
    std::shared_ptr<const Map> m_dictionary;
};

}  // namespace Corvane::Core::Collections
