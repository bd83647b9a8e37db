#pragma once
// A growable array that hands out its storage, so that the text generator
// can write records in place. Clearing keeps the storage and the old
// elements; new slots are not reset, so callers write every field.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

#include "base/Assert.h"

namespace Corvane::UI {

template <typename T>
class SimpleDynamicArray {
public:
    static constexpr int DEFAULT_CAPACITY = 128;

    SimpleDynamicArray() : SimpleDynamicArray(DEFAULT_CAPACITY) {}
    explicit SimpleDynamicArray(int capacity) : m_items(static_cast<size_t>(std::max(capacity, 0))) {}

    T* Items() { return m_items.data(); }
    const T* Items() const { return m_items.data(); }
    int Length() const { return m_length; }
    // Changes the count only; the storage must already hold it.
    void SetLength(int length) {
        if (!VITREL_CHECK(length >= 0 && length <= Capacity())) return;
        m_length = length;
    }
    int Capacity() const { return static_cast<int>(m_items.size()); }

    T& operator[](int index) { return m_items[static_cast<size_t>(index)]; }
    const T& operator[](int index) const { return m_items[static_cast<size_t>(index)]; }
    const T* begin() const { return m_items.data(); }
    const T* end() const { return m_items.data() + m_length; }

    void EnsureCapacity(int size) {
        if (size <= Capacity()) return;
        const auto grown = std::max<size_t>(DEFAULT_CAPACITY, std::bit_ceil(static_cast<size_t>(size)));
        std::vector<T> items(grown);
        std::copy(m_items.begin(), m_items.begin() + m_length, items.begin());
        m_items.swap(items);
    }

    // Slots past the old length keep whatever they held.
    void Resize(int size) {
        EnsureCapacity(size);
        m_length = size;
    }

    void Clear() { m_length = 0; }

    // The new slot's index; the slot is not reset.
    int AddEmptyElement() {
        EnsureCapacity(m_length + 1);
        return m_length++;
    }

    void Add(const T& item) { m_items[static_cast<size_t>(AddEmptyElement())] = item; }

    void AddRange(const SimpleDynamicArray& other) { AddRange(other, 0, other.m_length); }
    void AddRange(const SimpleDynamicArray& other, int start, int length) {
        if (!VITREL_CHECK(start >= 0 && length >= 0 && start + length <= other.m_length)) return;
        EnsureCapacity(m_length + length);
        std::copy(other.m_items.begin() + start, other.m_items.begin() + start + length, m_items.begin() + m_length);
        m_length += length;
    }

    // Drops the last element.
    void RemoveLast() {
        if (VITREL_CHECK(m_length > 0)) --m_length;
    }

private:
    std::vector<T> m_items;
    int m_length = 0;
};

}  // namespace Corvane::UI
