#pragma once
// Static list operations. The growable list is std::vector; "indexable list"
// operations take any sequence with size(), operator[] and, where they add or
// remove, push_back/pop_back/erase.
//
// The "Fast" removals move the last element into the hole instead of shifting
// the tail, so they are constant time per element and change the order in a
// fixed way that callers rely on. The random operations draw from the
// game-wide generator in a fixed pattern (one Range call per draw).
#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Exceptions.h"
#include "base/Random.h"
#include "core/collections/FastRemoveScope.h"
#include "engine/runtime/GameObject.h"

namespace Corvane::Core {

namespace ListUtilsDetail {

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The object an element stands for: the pointee of a pointer, otherwise the
// element itself.
template <typename T>
const void* Identity(const T& item) {
    if constexpr (std::is_pointer_v<T>) {
        return static_cast<const void*>(item);
    } else if constexpr (requires { item.get(); }) {
        return static_cast<const void*>(item.get());
    } else {
        return static_cast<const void*>(std::addressof(item));
    }
}

template <typename C, typename T>
bool CollectionContains(const C& collection, const T& item) {
    if constexpr (requires { collection.contains(item); }) {
        return collection.contains(item);
    } else {
        return std::find(std::begin(collection), std::end(collection), item) != std::end(collection);
    }
}

[[noreturn]] inline void ThrowIndexOutOfRange() {
    throw Base::ArgumentOutOfRangeException(
        "Index was out of range. Must be non-negative and less than the size of the collection.");
}

// Compares with the earlier element as the first operand: a callable
// returning int, a comparer object with Compare, or (no comparer) the
// element's own CompareTo, else its ordering operators.
template <typename T, typename Cmp>
int Compare(const Cmp& cmp, const T& a, const T& b) {
    if constexpr (requires { cmp.Compare(a, b); }) {
        return cmp.Compare(a, b);
    } else if constexpr (requires { cmp->Compare(a, b); }) {
        return cmp->Compare(a, b);
    } else {
        return cmp(a, b);
    }
}

struct DefaultCompare {
    template <typename T>
    int operator()(const T& a, const T& b) const {
        if constexpr (requires { a.CompareTo(b); }) {
            return a.CompareTo(b);
        } else {
            return b < a ? 1 : (a < b ? -1 : 0);
        }
    }
};

// The scene object an element of a list of scene objects or components
// stands for; null for absent and destroyed elements. Raw pointers are read
// as long as the engine still holds the object; lists that outlive their
// objects hold Engine::Ref, which reads null once the object is gone.
template <typename T>
Engine::GameObject* SceneObjectOf(const T& element) {
    auto* raw = [&] {
        if constexpr (std::is_pointer_v<T>) return element;
        else return element.get();
    }();
    using P = std::remove_cv_t<std::remove_pointer_t<decltype(raw)>>;
    static_assert(std::is_base_of_v<Engine::GameObject, P> || std::is_base_of_v<Engine::Component, P>,
                  "SetActive takes lists of scene objects or components");
    if (!raw || raw->IsDestroyed()) return nullptr;
    if constexpr (std::is_base_of_v<Engine::GameObject, P>) {
        return const_cast<Engine::GameObject*>(static_cast<const Engine::GameObject*>(raw));
    } else {
        return raw->gameObject();
    }
}

}  // namespace ListUtilsDetail

class ListUtils {
public:
    // Appends the item `count` times; nothing when count <= 0.
    template <typename T>
    static void Add(std::vector<T>& list, const T& item, int count) {
        for (int i = 0; i < count; ++i) list.push_back(item);
    }

    template <typename L, typename T>
    static void AddIfNotExist(L& list, const T& item) {
        if (!ListUtilsDetail::CollectionContains(list, item)) list.push_back(item);
    }

    // Converts every element down to T; an element that is not a T throws
    // InvalidCastException and no array is returned. Absent elements stay absent.
    template <typename T, typename U>
    static std::vector<std::shared_ptr<T>> CastDownToArray(const std::vector<std::shared_ptr<U>>& list) {
        std::vector<std::shared_ptr<T>> result;
        result.reserve(list.size());
        for (const auto& element : list) {
            auto cast = std::dynamic_pointer_cast<T>(element);
            if (element && !cast) throw Base::InvalidCastException();
            result.push_back(std::move(cast));
        }
        return result;
    }
    template <typename T, typename U>
    static std::vector<T*> CastDownToArray(const std::vector<U*>& list) {
        std::vector<T*> result;
        result.reserve(list.size());
        for (U* element : list) {
            T* cast = dynamic_cast<T*>(element);
            if (element && !cast) throw Base::InvalidCastException();
            result.push_back(cast);
        }
        return result;
    }

    // Identity: the same object (pointee for pointer elements).
    template <typename L, typename T>
    static int IndexOfReference(const L& list, const T& item) {
        const void* wanted = ListUtilsDetail::Identity(item);
        for (size_t i = 0; i < list.size(); ++i) {
            if (ListUtilsDetail::Identity(list[i]) == wanted) return static_cast<int>(i);
        }
        return -1;
    }
    template <typename L, typename T>
    static bool ContainsReference(const L& list, const T& item) {
        return IndexOfReference(list, item) != -1;
    }

    // Value equality (strings compare ordinally).
    template <typename L, typename T>
    static int IndexOfValue(const L& list, const T& item) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == item) return static_cast<int>(i);
        }
        return -1;
    }
    template <typename L, typename T>
    static bool ContainsValue(const L& list, const T& item) {
        return IndexOfValue(list, item) != -1;
    }

    template <typename L, typename Pred>
    static int CountIf(const L& list, Pred&& predicate) {
        int count = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (predicate(list[i])) ++count;
        }
        return count;
    }

    template <typename L>
    static bool Empty(const L& list) {
        return list.size() == 0;
    }
    template <typename L>
    static bool Empty(const L* list) {
        if (list == nullptr) throw Base::ArgumentNullException("Value cannot be null. (Parameter 'list')");
        return list->size() == 0;
    }
    template <typename L>
    static bool EmptyOrNull(const L* list) {
        return list == nullptr || list->size() == 0;
    }

    // Grows the capacity to max(2 * capacity, 4, minCapacity) when it is below minCapacity.
    template <typename T>
    static void EnsureCapacity(std::vector<T>& list, int minCapacity) {
        size_t capacity = list.capacity();
        if (minCapacity < 0 || capacity >= static_cast<size_t>(minCapacity)) return;
        list.reserve(std::max(std::max(2 * capacity, size_t{4}), static_cast<size_t>(minCapacity)));
    }

    // Removes every element the exclusion collection contains, keeping the order.
    template <typename T, typename C>
    static void Exclude(std::vector<T>& list, const C& exclusion) {
        std::erase_if(list, [&](const T& x) { return ListUtilsDetail::CollectionContains(exclusion, x); });
    }

    // The same removal through a backward FastRemoveScope walk; order not kept.
    template <typename T, typename C>
    static void FastExclude(std::vector<T>& list, const C& exclusion) {
        FastRemoveScope<T> scope(list);
        T x;
        while (scope.GetNext(x)) {
            if (ListUtilsDetail::CollectionContains(exclusion, x)) scope.RemoveCurrent();
        }
        scope.Dispose();
    }

    // Removes the first equal element; the last element takes its slot.
    template <typename L, typename T>
    static bool FastErase(L& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return false;
        FastEraseAt(list, static_cast<int>(it - list.begin()));
        return true;
    }

    template <typename L>
    static void FastEraseAt(L& list, int index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) ListUtilsDetail::ThrowIndexOutOfRange();
        size_t last = list.size() - 1;
        if (static_cast<size_t>(index) != last) list[index] = std::move(list[last]);
        list.pop_back();
    }

    // Tests every element once, last first; a match is replaced by the last
    // live element (already tested). One range removal at the end.
    template <typename T, typename Pred>
    static void FastRemoveAll(std::vector<T>& list, Pred&& predicate) {
        size_t live = list.size();
        for (size_t i = list.size(); i-- > 0;) {
            if (predicate(list[i])) {
                --live;
                if (i != live) list[i] = std::move(list[live]);
            }
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(live), list.end());
    }

    // Ensures capacity for `size`, then sets the count. A std::vector cannot
    // expose storage past its count, so growing value-initialises the new
    // elements (zeros for the plain data this is used with) and shrinking
    // drops the tail.
    template <typename T>
    static void FastResize(std::vector<T>& list, int size) {
        static_assert(std::is_trivially_copyable_v<T>, "FastResize is meant for plain data");
        if (size < 0) ListUtilsDetail::ThrowIndexOutOfRange();
        EnsureCapacity(list, size);
        list.resize(static_cast<size_t>(size));
    }

    // The list's own storage (not a copy), as far as the count reaches.
    template <typename T>
    static std::span<T> GetBackingArray(std::vector<T>& list) {
        return std::span<T>(list.data(), list.size());
    }

    template <typename L>
    static auto First(const L& list) -> typename L::value_type {
        if (list.size() == 0) return typename L::value_type{};
        return list[0];
    }

    // Element count - 1 - countBack, or default when countBack >= count.
    template <typename L>
    static auto Last(const L& list, int countBack = 0) -> typename L::value_type {
        if (countBack < 0) ListUtilsDetail::ThrowIndexOutOfRange();
        if (static_cast<size_t>(countBack) >= list.size()) return typename L::value_type{};
        return list[list.size() - 1 - static_cast<size_t>(countBack)];
    }

    template <typename L>
    static auto PopLast(L& list) -> typename L::value_type {
        if (list.size() == 0) ListUtilsDetail::ThrowIndexOutOfRange();
        auto item = std::move(list[list.size() - 1]);
        list.pop_back();
        return item;
    }

    // Stable ascending sort in place: only a comparison result above 0 moves
    // an element, so equal elements keep their relative order.
    template <typename L, typename Cmp = ListUtilsDetail::DefaultCompare>
    static void InsertionSort(L& list, const Cmp& compare = Cmp{}) {
        size_t count = list.size();
        if (count < 2) return;
        for (size_t i = 1; i < count; ++i) {
            auto x = std::move(list[i]);
            size_t j = i;
            while (j > 0 && ListUtilsDetail::Compare(compare, list[j - 1], x) > 0) {
                list[j] = std::move(list[j - 1]);
                --j;
            }
            list[j] = std::move(x);
        }
    }

    // One draw in [0, count); default and no draw when empty.
    template <typename L>
    static auto RandomItem(const L& list) -> typename L::value_type {
        if (list.size() < 1) return typename L::value_type{};
        return list[static_cast<size_t>(Base::Random::Range(0, static_cast<int>(list.size())))];
    }

    // One draw in [startIndex, length); absent and no draw when startIndex >= length.
    template <typename T>
    static std::optional<T> RandomItem(std::span<const T> array, int startIndex) {
        if (startIndex < 0) ListUtilsDetail::ThrowIndexOutOfRange();
        if (static_cast<size_t>(startIndex) >= array.size()) return std::nullopt;
        return array[static_cast<size_t>(Base::Random::Range(startIndex, static_cast<int>(array.size())))];
    }
    template <typename T>
    static std::optional<T> RandomItem(const std::vector<T>& array, int startIndex) {
        return RandomItem(std::span<const T>(array), startIndex);
    }

    // Removes a random element by FastEraseAt; default and no draw when empty.
    template <typename L>
    static auto RandomAndRemove(L& list) -> typename L::value_type {
        if (list.size() == 0) return typename L::value_type{};
        int r = Base::Random::Range(0, static_cast<int>(list.size()));
        auto item = std::move(list[static_cast<size_t>(r)]);
        FastEraseAt(list, r);
        return item;
    }

    // Trims from the end, then appends new elements; a shared_ptr element
    // type gets a new object per slot, not an empty pointer.
    template <typename T>
    static void Resize(std::vector<T>& list, int targetSize) {
        static_assert(!std::is_pointer_v<T>, "Resize cannot own the new objects of a raw-pointer list");
        while (static_cast<int>(list.size()) > targetSize) list.pop_back();
        while (static_cast<int>(list.size()) < targetSize) {
            if constexpr (ListUtilsDetail::IsSharedPtr<T>::value) {
                list.push_back(std::make_shared<typename T::element_type>());
            } else {
                list.push_back(T{});
            }
        }
    }

    // Activates or deactivates, in index order, the scene object of every
    // element (scene objects, or components whose objects are switched);
    // absent and destroyed elements are skipped.
    template <typename L>
    static void SetActive(const L& list, bool active) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (Engine::GameObject* object = ListUtilsDetail::SceneObjectOf(list[i])) object->SetActive(active);
        }
    }

    // n - 1 draws for n >= 2 elements, the first with maximum n.
    template <typename L>
    static void Shuffle(L& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int r = Base::Random::Range(0, n);
            auto t = std::move(list[static_cast<size_t>(r)]);
            --n;
            if (r != n) list[static_cast<size_t>(r)] = std::move(list[static_cast<size_t>(n)]);
            list[static_cast<size_t>(n)] = std::move(t);
        }
    }

    // A random selection of min(n, count) elements, in random order, at the front.
    template <typename L>
    static void ShuffleForN(L& list, int n) {
        int count = static_cast<int>(list.size());
        int k = std::min(n, count);
        for (int i = 0; i < k; ++i) {
            int r = Base::Random::Range(i, count);
            if (r != i) std::swap(list[static_cast<size_t>(r)], list[static_cast<size_t>(i)]);
        }
    }

    template <typename L>
    static void SwapIndex(L& list, int a, int b) {
        if (a < 0 || b < 0 || static_cast<size_t>(a) >= list.size() || static_cast<size_t>(b) >= list.size()) {
            ListUtilsDetail::ThrowIndexOutOfRange();
        }
        if (a != b) std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
    }
};

}  // namespace Corvane::Core
