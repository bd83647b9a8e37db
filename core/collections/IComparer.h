#pragma once
// An ordering of two elements: negative, zero or positive as x sorts before,
// with or after y.

namespace Corvane::Core {

template <typename T>
class IComparer {
public:
    virtual ~IComparer() = default;
    virtual int Compare(const T& x, const T& y) const = 0;
};

}  // namespace Corvane::Core
