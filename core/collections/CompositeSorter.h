#pragma once
// Chains comparers: the first one that tells two elements apart decides;
// with none (or none that differ) the elements compare equal.
#include <memory>
#include <utility>
#include <vector>

#include "core/collections/IComparer.h"

namespace Corvane::Core {

template <typename T>
class CompositeSorter : public IComparer<T> {
public:
    explicit CompositeSorter(std::vector<std::shared_ptr<const IComparer<T>>> comparers)
        : m_comparers(std::move(comparers)) {}

    int Compare(const T& x, const T& y) const override {
        for (const auto& comparer : m_comparers) {
            int r = comparer->Compare(x, y);
            if (r != 0) return r;
        }
        return 0;
    }

private:
    std::vector<std::shared_ptr<const IComparer<T>>> m_comparers;
};

}  // namespace Corvane::Core
