#pragma once
// A read-mostly table from integer index to value for sparse index ranges
// with long runs (per-character properties). Only indices with a value are
// stored, as runs over one packed array; a look-up is a binary search over
// the runs. The table is filled once through a PopulatorScope, in strictly
// rising index order, and then only read.
//
//   StaticCompactGapArray<uint8_t> classes;
//   {
//       auto populator = classes.GetPopulatorScope();
//       populator.AddItem(0x41, 1);
//       populator.Dispose();  // installs what was added
//   }
#include <cstdint>
#include <vector>

#include "base/Assert.h"
#include "base/Exceptions.h"

namespace Corvane::Core {

struct StaticCompactArraySpan {
    int32_t Start = 0;
    int32_t Count = 0;
    int32_t BufferIndex = 0;  // position in the packed array of the value for Start

    bool operator==(const StaticCompactArraySpan&) const = default;
};

template <typename T>
class StaticCompactGapArray {
public:
    // Collects runs and values; Dispose installs them in the table, replacing
    // what it held. A populator dropped without Dispose (say, by an
    // exception while reading the data) leaves the table unchanged.
    template <typename R = T>
    class PopulatorScope {
    public:
        explicit PopulatorScope(StaticCompactGapArray& table) : m_staticCompactGapArray(&table) {}

        void AddItem(int32_t index, R item) {
            // Out-of-order indices would give runs that look-ups cannot find.
            if (!VITREL_CHECK(index >= 0 && (m_tmpItemList.empty() || index >= m_validIndexStart))) return;
            m_tmpItemList.push_back(std::move(item));
            if (m_validIndexStart > 0 && index == m_validIndexStart) {
                ++m_tmpCompactArraySpans.back().Count;
            } else {
                m_tmpCompactArraySpans.push_back({index, 1, static_cast<int32_t>(m_tmpItemList.size()) - 1});
            }
            m_validIndexStart = index + 1;
        }

        void Dispose() {
            if (m_staticCompactGapArray == nullptr) return;
            m_staticCompactGapArray->m_arraySpans = m_tmpCompactArraySpans;
            m_staticCompactGapArray->m_array = m_tmpItemList;
            m_staticCompactGapArray = nullptr;
        }

    private:
        StaticCompactGapArray* m_staticCompactGapArray;
        std::vector<StaticCompactArraySpan> m_tmpCompactArraySpans;
        std::vector<R> m_tmpItemList;
        int32_t m_validIndexStart = 0;
    };

    StaticCompactGapArray() = default;

    PopulatorScope<T> GetPopulatorScope() { return PopulatorScope<T>(*this); }

    // The value of an index; IndexOutOfRangeException when it has none.
    const T& operator[](int32_t index) const {
        const T* value = Find(index);
        if (value == nullptr) throw Base::IndexOutOfRangeException();
        return *value;
    }

    bool TryGetValue(int32_t index, T& item) const {
        const T* value = Find(index);
        item = value ? *value : T{};
        return value != nullptr;
    }

    const std::vector<StaticCompactArraySpan>& Spans() const { return m_arraySpans; }

private:
    const T* Find(int32_t index) const {
        if (m_arraySpans.empty()) return nullptr;
        // The last run starting at or before index (or the first run).
        int32_t lo = 0;
        int32_t hi = static_cast<int32_t>(m_arraySpans.size()) - 1;
        while (hi != lo) {
            int32_t mid = lo + (hi - lo + 1) / 2;
            if (index < m_arraySpans[static_cast<size_t>(mid)].Start) {
                hi = mid - 1;
            } else {
                lo = mid;
            }
        }
        const StaticCompactArraySpan& span = m_arraySpans[static_cast<size_t>(hi)];
        if (index < span.Start || index - span.Start >= span.Count) return nullptr;
        return &m_array[static_cast<size_t>(span.BufferIndex + (index - span.Start))];
    }

    std::vector<StaticCompactArraySpan> m_arraySpans;
    std::vector<T> m_array;
};

}  // namespace Corvane::Core
